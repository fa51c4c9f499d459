#pragma once
// Seeded generators for benchmark input: menu files shaped like the browser's
// own (definitions with submenus, includes of shared blocks, plugin blocks,
// shortcuts, plugin calls, comments) scaled to a size, the language files
// that go with them, and a hostile one-line menu file. The same seed always
// gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace glossmith::bench {

// A small, fast, portable generator: the standard distributions differ
// between libraries, and the files must not.
class TRandom {
 public:
  explicit TRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // 0 .. n-1
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  bool Percent(int p) { return Below(100) < p; }

 private:
  std::uint64_t state_;
};

struct TMenuFileShape {
  std::uint64_t Seed = 1;
  // Grow until the file holds at least this many bytes ...
  std::size_t TargetBytes = 0;
  // ... or until a refresh builds exactly this many preview items.
  int TargetItems = 0;
};

struct TGeneratedMenuFile {
  std::string Bytes;
  // Items a refresh builds: the expansion of "Main" and the twelve popups.
  int PreviewItems = 0;
  // Distinct captions of command and submenu entries, each with the
  // translation a translator might give it, in order of first use.
  std::vector<std::pair<std::string, std::string>> Captions;
  std::vector<std::string> Plugins;
};

TGeneratedMenuFile GenerateMenuFile(const TMenuFileShape& shape);

struct TLanguageFileShape {
  std::uint64_t Seed = 1;
  std::size_t TargetBytes = 0;  // stop at this size ...
  std::size_t TargetLines = 0;  // ... or at this many lines
  int CoveragePercent = 70;     // share of the menu's captions translated
};

// A language file for the given captions: translations for some of them,
// then translations of captions the menu file does not use, a few notes and
// blank lines, some lines with blanks around the '='. CR LF line breaks.
std::string GenerateLanguageFile(const TLanguageFileShape& shape,
                                 const std::vector<std::pair<std::string, std::string>>& captions);

// The release before `menuFile`, as a translator last saw it: every tenth
// command line has a caption reworded, every fiftieth is not there yet.
std::string PreviousRelease(const std::string& menuFile);

// One definition holding one line of `bytes` bytes: the head of a plugin call
// followed by ", " again and again, never closed.
std::string HostileMenuFile(std::size_t bytes);

}  // namespace glossmith::bench
