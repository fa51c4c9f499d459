// Writes the benchmark inputs into the folder given as argument:
//   menus-10mb.cfg     a realistic menu file of 10 MB
//   menus-hostile.cfg  one 10 MB line: an unclosed plugin call
//   language-5mb.cfg   a language file of 5 MB for the 10 MB menu file
//   menus-100k.cfg     a menu file whose previews hold 100,000 items
//   language-50k.cfg   a language file of 50,000 lines for it
//   menus-100k-previous.cfg  the release before menus-100k.cfg
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/menu_generator.h"

namespace {

constexpr std::size_t kMegabyte = 1000 * 1000;

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace glossmith::bench;
  const std::string dir = argc > 1 ? std::string(argv[1]) + "/" : std::string();

  const TGeneratedMenuFile large = GenerateMenuFile({.Seed = 1, .TargetBytes = 10 * kMegabyte});
  const TGeneratedMenuFile previews = GenerateMenuFile({.Seed = 2, .TargetItems = 100000});
  const bool written =
      WriteFile(dir + "menus-10mb.cfg", large.Bytes) &&
      WriteFile(dir + "menus-hostile.cfg", HostileMenuFile(10 * kMegabyte)) &&
      WriteFile(dir + "language-5mb.cfg",
                GenerateLanguageFile({.Seed = 3, .TargetBytes = 5 * kMegabyte}, large.Captions)) &&
      WriteFile(dir + "menus-100k.cfg", previews.Bytes) &&
      WriteFile(dir + "menus-100k-previous.cfg", PreviousRelease(previews.Bytes)) &&
      WriteFile(dir + "language-50k.cfg", GenerateLanguageFile({.Seed = 4, .TargetLines = 50000}, previews.Captions));
  if (!written) {
    std::fprintf(stderr, "cannot write the inputs into %s\n", dir.empty() ? "." : dir.c_str());
    return 1;
  }
  std::printf("inputs: menus-10mb.cfg %zu bytes, %zu captions; menus-100k.cfg %zu bytes, %d preview items\n",
              large.Bytes.size(), large.Captions.size(), previews.Bytes.size(), previews.PreviewItems);
  return 0;
}
