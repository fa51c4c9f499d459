// The table looks originals up through the string list's name index. These
// tests hold it against a plain first-match scan over every line while random
// edits, normalising and loading change the table under it.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/name_compare.h"
#include "platform/text.h"
#include "tests/support/file_sandbox.h"
#include "translations/translation_table.h"

namespace glossmith {
namespace {

using Lines = std::vector<std::string>;

// Originals that collide in every way the lookup must tell apart or join:
// letter case, outer blanks, inner blanks, '=' inside, the empty original.
const std::vector<std::string> kOriginals = {
    "",
    " ",
    "a",
    "A",
    " a",
    "a ",
    "\ta\t",
    "b",
    "B",
    "a b",
    "A B",
    " a b",
    "ab",
    "a=b",
    "=",
    "\x01"
    "b",
};
const std::vector<std::string> kTranslations = {"", "x", " y ", "z=w", "\t", "Q"};
const std::vector<std::string> kNotes = {"", "  ", "note", "a", "A b"};

// The table as a plain list, looked up by scanning from the first line.
struct ScanTable {
  Lines lines;

  int Find(std::string_view asked) const {
    for (size_t i = 0; i < lines.size(); ++i) {
      const size_t eq = lines[i].find('=');
      if (eq != std::string::npos && SameName(TrimView(std::string_view(lines[i]).substr(0, eq)), TrimView(asked))) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
  std::string Get(std::string_view asked) const {
    const int i = Find(asked);
    return i < 0 ? std::string() : lines[static_cast<size_t>(i)].substr(lines[static_cast<size_t>(i)].find('=') + 1);
  }
  void Set(const std::string& original, const std::string& translation) {
    if (translation.empty()) return Delete(original);
    const int i = Find(original);
    if (i < 0) {
      lines.push_back(original + "=" + translation);
    } else {
      lines[static_cast<size_t>(i)] = original + "=" + translation;
    }
  }
  void Delete(const std::string& original) {
    const int i = Find(original);
    if (i >= 0) lines.erase(lines.begin() + i);
  }
  void Normalize() {
    for (std::string& line : lines) {
      const size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string_view text(line);
      line = std::string(TrimView(text.substr(0, eq))) + "=" + std::string(TrimView(text.substr(eq + 1)));
    }
  }
};

class RandomEdits {
 public:
  explicit RandomEdits(unsigned seed) : random_(seed) {}

  const std::string& Pick(const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
  }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Line() { return Below(5) == 0 ? Pick(kNotes) : Pick(kOriginals) + "=" + Pick(kTranslations); }
  Lines Table() {
    Lines lines(static_cast<size_t>(Below(30)));
    for (std::string& line : lines) line = Line();
    return lines;
  }
  // One line break style per file, so that no CR and LF of two breaks meet.
  std::string FileText(const Lines& lines) {
    const char* const breaks[] = {"\r\n", "\n", "\r"};
    const std::string lineBreak = breaks[Below(3)];
    std::string text;
    for (const std::string& line : lines) text += line + lineBreak;
    return text;
  }

 private:
  std::mt19937 random_;
};

void ExpectSameLookups(const TTranslationTable& table, const ScanTable& scan) {
  ASSERT_EQ(table.Translations().Lines(), scan.lines);
  for (const std::string& original : kOriginals) {
    SCOPED_TRACE("original '" + original + "'");
    EXPECT_EQ(table.Translations().IndexOfName(original), scan.Find(original));
    EXPECT_EQ(table.GetTranslation(original), scan.Get(original));
  }
}

TEST(TranslationIndex, AgreesWithAFirstMatchScanThroughRandomEdits) {
  test::TFileSandbox sandbox;
  const std::string file = sandbox.Path("language.cfg");
  for (unsigned seed = 1; seed <= 30; ++seed) {
    RandomEdits random(seed);
    TTranslationTable table;
    ScanTable scan;
    for (int step = 0; step < 300; ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
      const int op = random.Below(24);
      if (op < 8) {
        const std::string original = random.Pick(kOriginals);
        const std::string translation = random.Pick(kTranslations);
        table.SetTranslation(original, translation);
        scan.Set(original, translation);
      } else if (op < 12) {
        const std::string original = random.Pick(kOriginals);
        table.DeleteTranslation(original);
        scan.Delete(original);
      } else if (op < 13) {
        table.NormalizeTranslations();
        scan.Normalize();
      } else if (op < 14) {
        scan.lines = random.Table();
        test::WriteBytes(file, random.FileText(scan.lines));
        ASSERT_TRUE(table.LoadTranslations(file));
      } else if (op < 16) {
        // Undo and redo add, replace and remove any line by its index.
        const std::string line = random.Line();
        table.ReapplyEdit({static_cast<int>(scan.lines.size()), std::nullopt, line});
        scan.lines.push_back(line);
      } else if (op < 18 && !scan.lines.empty()) {
        const int i = random.Below(static_cast<int>(scan.lines.size()));
        const std::string line = random.Line();
        table.ReapplyEdit({i, scan.lines[static_cast<size_t>(i)], line});
        scan.lines[static_cast<size_t>(i)] = line;
      } else if (op < 20 && !scan.lines.empty()) {
        const int i = random.Below(static_cast<int>(scan.lines.size()));
        table.RevertEdit({i, std::nullopt, scan.lines[static_cast<size_t>(i)]});
        scan.lines.erase(scan.lines.begin() + i);
      } else if (op < 22 && !scan.lines.empty()) {
        // An answer changed in place, and its trial taken back: the line keeps its name.
        const int i = random.Below(static_cast<int>(scan.lines.size()));
        std::string& line = scan.lines[static_cast<size_t>(i)];
        const size_t eq = line.find('=');
        const std::string changed =
            (eq == std::string::npos ? line : line.substr(0, eq + 1)) + random.Pick(kTranslations);
        table.ReapplyEdit({i, line, changed});
        line = changed;
      } else if (!scan.lines.empty()) {
        // The last line taken back, as undoing an appended answer does.
        const int last = static_cast<int>(scan.lines.size()) - 1;
        table.RevertEdit({last, std::nullopt, scan.lines.back()});
        scan.lines.pop_back();
      }
      // Skipping some checks lets edits pile up on a stale index.
      if (random.Below(2) == 0) ExpectSameLookups(table, scan);
      if (HasFailure()) return;
    }
    ExpectSameLookups(table, scan);
  }
}

}  // namespace
}  // namespace glossmith
