// The language file on any bytes: loading, normalising, editing, saving and
// loading again. What is saved and read back is exactly the normalised
// table, and the file on disk is the table's lines, each ending in LF when the
// file read had LF alone at its first line break, else in CR LF.
//
// Input: a few edits (chosen by FuzzedDataProvider from the end of the
// input), then the rest as the file's bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/string_list.h"
#include "platform/text.h"
#include "translations/translation_table.h"

namespace glossmith::fuzz {
namespace {

namespace fs = std::filesystem;

// A fixed name under the current folder, which fuzz/run makes for each run
// (in memory where the system offers it): every run meets the same paths, and
// a path's bytes reach the fuzzer's comparison tables, so a name holding the
// process ID would make runs differ. Removed when the fuzzer exits.
class ScratchFolder {
 public:
  ScratchFolder() : path_("glossmith-fuzz-scratch") { fs::create_directories(path_); }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& Folder() {
  static const ScratchFolder folder;
  return folder.Path();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A typed text: one line of the input box, without line breaks or NUL.
std::string TypedText(FuzzedDataProvider& input) {
  std::string text = input.ConsumeRandomLengthString(64);
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
  return text;
}

bool IsNormalised(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return true;
  const std::string_view text(line);
  return TrimView(text.substr(0, eq)) == text.substr(0, eq) && TrimView(text.substr(eq + 1)) == text.substr(eq + 1);
}

// The break that ends the first line of the text (a NUL ends the text), as a
// save should repeat it.
std::string FirstLineBreak(const std::string& bytes) {
  for (const char c : bytes) {
    if (c == '\0') break;
    if (c == '\r') return "\r\n";
    if (c == '\n') return "\n";
  }
  return "\r\n";
}

std::string Joined(const std::vector<std::string>& lines, const std::string& lineBreak) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(lineBreak);
  return text;
}

void Edit(FuzzedDataProvider& input, TTranslationTable& table) {
  const std::string original = TypedText(input);
  const std::string translation = TypedText(input);
  const int countBefore = table.Translations().Count();
  if (input.ConsumeBool()) {
    table.SetTranslation(original, translation);
    if (!translation.empty() && original.find('=') == std::string::npos) {
      Require(table.GetTranslation(original) == translation, "a stored translation is found again");
    }
    Require(table.Translations().Count() - countBefore <= 1, "setting adds at most one line");
  } else {
    table.DeleteTranslation(original);
    Require(countBefore - table.Translations().Count() <= 1, "deleting removes at most one line");
  }
}

}  // namespace
}  // namespace glossmith::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glossmith;
  using fuzz::Require;
  FuzzedDataProvider input(data, size);
  const std::string fileBytes = input.ConsumeRandomLengthString(size);
  const std::string inName = (fuzz::Folder() / "in.cfg").string();
  const std::string outName = (fuzz::Folder() / "out.cfg").string();
  fuzz::WriteFile(inName, fileBytes);

  TTranslationTable table;
  Require(table.LoadTranslations(inName), "an existing file loads");
  Require(table.Translations().Lines() == SplitLines(fileBytes), "the table holds the file's lines");
  for (const std::string& line : table.Translations().Lines()) {
    Require(!fuzz::HasLineBreakOrNul(line), "a line holds no line break or NUL");
  }

  const std::vector<std::string> loaded = table.Translations().Lines();
  table.NormalizeTranslations();
  const std::vector<std::string>& lines = table.Translations().Lines();
  Require(lines.size() == loaded.size(), "normalising keeps every line");
  for (size_t i = 0; i < lines.size(); ++i) {
    Require(fuzz::IsNormalised(lines[i]), "translation lines lose the blanks around both parts");
    if (loaded[i].find('=') == std::string::npos) Require(lines[i] == loaded[i], "other lines stay as they are");
  }
  const std::uint64_t tidy = table.Translations().Version();
  table.NormalizeTranslations();
  Require(table.Translations().Version() == tidy, "a normalised table is left alone");

  for (int edits = input.ConsumeIntegralInRange(0, 6); edits > 0; --edits) fuzz::Edit(input, table);

  table.SaveTranslations(outName);
  for (const std::string& line : table.Translations().Lines()) {
    Require(fuzz::IsNormalised(line), "saving normalises the table");
  }
  Require(fuzz::ReadFile(outName) == fuzz::Joined(table.Translations().Lines(), fuzz::FirstLineBreak(fileBytes)),
          "the file is the table's lines, each with the line break the file had");
  TTranslationTable reloaded;
  Require(reloaded.LoadTranslations(outName), "the saved file loads");
  Require(reloaded.Translations().Lines() == table.Translations().Lines(), "saving and reloading gives the table back");
  return 0;
}
