// A seeded random walk of user actions on the real window, checked after
// every action against a plain model of the language file: its lines, the
// undo history of answers and the bytes on disk. The program is also killed
// and started again (the journal restores or discards the unsaved answers),
// and another program writes the file meanwhile (Save merges, overwrites or
// cancels): no answer and no line written by the other program is lost, nor
// anything changed silently. A failing walk is shrunk to
// the fewest actions that still fail and printed with its seed, so it can be
// replayed with --seed S --steps N --only i,j,k.
//
//   random_walk                          the fixed walks of the test command
//   random_walk --seed S --steps N       one long walk (the fixture follows from S)
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/interface_language.h"
#include "app/main_form.h"
#include "app/message_box.h"
#include "app/translate_box.h"
#include "document/document_journal.h"
#include "preview/navigation.h"
#include "preview/popups.h"
#include "preview/preview_item.h"
#include "tests/support/window_fixture.h"

using namespace glossmith;

namespace {

// ------------------------------------------------------------------ fixtures

struct TFixture {
  const char* Name;
  std::string Menus;
  std::string Language;
  int CodePage;  // chosen by the user after the first load; 0: the window's guess
};

std::string ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The same texts in many menus, in letter cases of their own, and under plugins.
const char* const kSharedMenus =
    "Main {\n:File\n:Tools\n%ifplugin notes\n:Notes\n%endif\n}\n"
    "File {\nOpen\\tCtrl+O = file.open\nSave\nOPEN\n-\n%ifplugin mailer\nmailer(send, page, Open)\nSave\n%endif\n"
    ":Recent\n}\n"
    "Recent {\nOpen\nClear\n}\n"
    "Tools {\nOptions\nopen\n%ifplugin notes\nNotes\n%else\nSave\n%endif\n}\n"
    "Notes {\nOpen\nNotes\n}\n"
    "LinkPopup {\nOpen\nSave\n:Recent\n}\n"
    "ImagePopup {\nSave\nOptions\n%ifplugin mailer\nOpen\n%endif\n}\n";
const char* const kSharedLanguage =
    "# shared texts\r\n  Save = Sichern \r\nopen=Auf\r\nOpen=Zweite\r\nno equals sign\r\n=lonely\r\nNotes=\r\n";

// Originals in Shift_JIS, two of them differing only in a trail byte that is
// an ASCII letter elsewhere ("\x83\x41" and "\x83\x61").
// Definition names are ASCII by the file's rules; the entries are not.
const char* const kJapaneseMenus =
    "Main {\n:File\n:Edit\n}\n"
    "File {\n\x83\x41\x83\x43\nA\x83\x61\n\x83\x61\x83\x43\nOpen\n}\n"
    "Edit {\nUndo\n\x83\x41\x83\x43\n}\n"
    "LinkPopup {\n\x83\x61\x83\x43\nopen\n}\n";
const char* const kJapaneseLanguage =
    "\x83\x41\x83\x43=\x83\x74\x83\x40\r\nfile=\x83\x74\x83\x40\x83\x43\x83\x8B\r\nUNDO=\x83\x43\x83\x8B\r\n";

const char* const kLfMenus = "Main {\n:&File\n}\n&File {\n&New\n&Open\n-\n&Close\n}\nLinkPopup {\n&Open\n&Copy\n}\n";
const char* const kLfLanguage = "# kept LF\n&File=&Datei\n&open=&\xD6\x66\x66nen\n";

std::vector<TFixture> Fixtures() {
  const QString examples = QStringLiteral(GLOSSMITH_SOURCE_DIR "/examples/");
  return {
      {"examples", ReadBytes(examples + "menus.cfg"), ReadBytes(examples + "language.cfg"), 0},
      {"shared texts", kSharedMenus, kSharedLanguage, 0},
      {"Shift_JIS", kJapaneseMenus, kJapaneseLanguage, 932},
      {"LF", kLfMenus, kLfLanguage, 0},
  };
}

// ------------------------------------------------------------------ the model

bool IsLeadByte(int codePage, unsigned char c) {
  if (codePage == 932) return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
  if (codePage == 936 || codePage == 949 || codePage == 950) return c >= 0x81 && c <= 0xFE;
  return false;
}

std::string Trimmed(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
  return text.substr(begin, end - begin);
}

// ASCII letters fold, except a trail byte of a double-byte character.
std::string NameKey(const std::string& name, int codePage) {
  std::string key = Trimmed(name);
  for (size_t i = 0; i < key.size(); ++i) {
    const auto c = static_cast<unsigned char>(key[i]);
    if (IsLeadByte(codePage, c)) {
      ++i;
    } else if (c >= 'A' && c <= 'Z') {
      key[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
  return key;
}

// CR, LF and CR LF end a line; a break at the very end adds no empty line.
std::vector<std::string> SplitFileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += bytes[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool IsUtf8WithNonAscii(const std::string& bytes) {  // the guess both systems make
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return true;
  bool nonAscii = false;
  for (char c : bytes) nonAscii |= static_cast<unsigned char>(c) >= 0x80;
  if (!nonAscii) return false;
  QStringDecoder decoder(QStringDecoder::Utf8);
  (void)decoder.decode(QByteArray::fromStdString(bytes)).operator QString();
  return !decoder.hasError();
}

// One line of the table as it was and as it became; none: no line.
struct TLineEdit {
  std::optional<std::string> Before;
  std::optional<std::string> After;
};
using TEdits = std::vector<TLineEdit>;

TEdits Reversed(const TEdits& edits) {
  TEdits reversed;
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) reversed.push_back({edit->After, edit->Before});
  return reversed;
}

// The original a line translates (as spelled there), none for a line without one.
std::optional<std::string> OriginalOf(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos || eq == 0) return std::nullopt;
  return line.substr(0, eq);
}

int FindIn(const std::vector<std::string>& lines, const std::string& original, int codePage) {
  const std::string key = NameKey(original, codePage);
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t eq = lines[i].find('=');
    if (eq != std::string::npos && NameKey(lines[i].substr(0, eq), codePage) == key) return static_cast<int>(i);
  }
  return -1;
}

std::string LookupIn(const std::vector<std::string>& lines, const std::string& original, int codePage) {
  const int i = FindIn(lines, original, codePage);
  return i < 0 ? std::string() : lines[i].substr(lines[i].find('=') + 1);
}

// Empty removes the first matching line; the first matching line is written
// as original=translation unless it is exactly that already.
std::optional<TLineEdit> SetIn(std::vector<std::string>& lines, const std::string& original,
                               const std::string& translation, int codePage) {
  const int i = FindIn(lines, original, codePage);
  const std::string line = original + "=" + translation;
  if (translation.empty()) {
    if (i < 0) return std::nullopt;
    TLineEdit edit{lines[i], std::nullopt};
    lines.erase(lines.begin() + i);
    return edit;
  }
  if (i < 0) {
    lines.push_back(line);
    return TLineEdit{std::nullopt, line};
  }
  if (lines[i] == line) return std::nullopt;
  TLineEdit edit{lines[i], line};
  lines[i] = line;
  return edit;
}

std::vector<std::string> NormalizedLines(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) line = Trimmed(line.substr(0, eq)) + "=" + Trimmed(line.substr(eq + 1));
  }
  return lines;
}

// What the translator changed, original by original (each spelled as first
// met): the translation as it stands, empty for a removal.
using TNet = std::vector<std::pair<std::string, std::string>>;

// Between the lines as read and as they are, originals met in the order of
// the lines now, then of the lines as read.
TNet NetBetween(const std::vector<std::string>& read, const std::vector<std::string>& now, int codePage) {
  TNet net;
  std::set<std::string> seen;
  for (const auto* lines : {&now, &read}) {
    for (const std::string& line : *lines) {
      const auto original = OriginalOf(line);
      if (!original || !seen.insert(NameKey(*original, codePage)).second) continue;
      const std::string translation = LookupIn(now, *original, codePage);
      if (translation != LookupIn(read, *original, codePage)) net.emplace_back(*original, translation);
    }
  }
  return net;
}

// From a run of edits alone (the journal's): per original, the translation
// its first edit found against the one its last edit left.
TNet NetOfEdits(const TEdits& edits, int codePage) {
  struct TTouched {
    std::string Key, Original, First, Last;
  };
  std::vector<TTouched> touched;
  const auto note = [&](const std::optional<std::string>& line, bool before) {
    const auto original = line ? OriginalOf(*line) : std::nullopt;
    if (!original) return;
    const std::string translation = line->substr(original->size() + 1);
    const std::string key = NameKey(*original, codePage);
    for (TTouched& t : touched) {
      if (t.Key == key) {
        t.Last = before ? std::string() : translation;
        return;
      }
    }
    touched.push_back({key, *original, before ? translation : std::string(), before ? std::string() : translation});
  };
  for (const TLineEdit& edit : edits) {
    note(edit.Before, true);
    note(edit.After, false);
  }
  TNet net;
  for (const TTouched& t : touched) {
    if (t.First != t.Last) net.emplace_back(t.Original, t.Last);
  }
  return net;
}

TEdits Apply(std::vector<std::string>& lines, const TNet& net, int codePage) {
  TEdits edits;
  for (const auto& [original, translation] : net) {
    if (auto edit = SetIn(lines, original, translation, codePage)) edits.push_back(*edit);
  }
  return edits;
}

// One step in the history: the lines after it, the lines it changed, and
// what the items with exactly its original text showed before and show after it.
struct TStep {
  std::vector<std::string> Lines;
  std::string Original;
  std::string ShownBefore;
  std::string ShownAfter;
  bool Whole = false;  // changes many lines: every text shows as the table says
  TEdits Edits;
};

// A record of the recovery journal: one answer, undo or redo since the file
// was read or saved, and the lines after it.
struct TRecord {
  TEdits Edits;
  std::vector<std::string> Lines;
};

struct TModel {
  std::vector<std::string> Lines;
  std::string LineBreak = "\r\n";
  int CodePage = kWesternCodePage;
  std::vector<TStep> History{TStep{}};
  int Index = 0;
  int Clean = 0;                            // -1: the saved state was dropped from the history
  std::map<std::string, std::string> Disk;  // language files by name
  std::map<std::string, int> RememberedPages;
  std::string BoxFile = "language.cfg";  // the language file box
  std::string LoadedFile;
  std::string SavedText;  // the table's bytes at the last load or save
  // The file as last read or written: the base of a merge and of the journal.
  std::vector<std::string> AsReadLines;
  std::string AsReadBytes;
  bool AsReadExists = true;
  std::vector<TRecord> Journal;
  // The translation each text's items show ("" untranslated): an answer
  // updates the items of exactly its original, a refresh all of them.
  std::map<std::string, std::string> Showing;

  std::string Lookup(const std::string& original) const { return LookupIn(Lines, original, CodePage); }
  std::string ShowingFor(const std::string& text) const {
    const auto found = Showing.find(text);
    return found == Showing.end() ? std::string() : found->second;
  }
  std::string Caption(const std::string& text) const {
    const std::string translation = ShowingFor(text);
    return translation.empty() ? text : translation;
  }
  void ShowAll(const std::set<std::string>& texts) {
    Showing.clear();
    for (const std::string& text : texts) Showing[text] = Lookup(text);
  }
  void Set(const std::string& original, const std::string& translation) {
    std::vector<std::string> lines = Lines;
    const auto edit = SetIn(lines, original, translation, CodePage);
    if (!edit) return;
    TStep step{std::move(lines), original, Lookup(original), translation, false, {*edit}};
    History.resize(static_cast<size_t>(Index) + 1);
    if (Clean > Index) Clean = -1;
    Showing[original] = step.ShownAfter;
    Lines = step.Lines;
    History.push_back(std::move(step));
    ++Index;
    Record(History.back().Edits);
  }
  // Every change of a named file is journaled; back at the saved state, nothing is left to recover.
  void Record(const TEdits& edits) {
    if (!LoadedFile.empty()) Journal.push_back({edits, Lines});
    if (Index == Clean) Journal.clear();
  }
  // Both return whether the step changed many lines (ShowAll then).
  bool Undo() {
    if (Index == 0) return false;
    const TStep& undone = History[Index];
    const bool whole = undone.Whole;
    if (!whole) Showing[undone.Original] = undone.ShownBefore;
    const TEdits edits = Reversed(undone.Edits);
    Lines = History[--Index].Lines;
    Record(edits);
    return whole;
  }
  bool Redo() {
    if (Index + 1 >= static_cast<int>(History.size())) return false;
    Lines = History[++Index].Lines;
    Record(History[Index].Edits);
    if (History[Index].Whole) return true;
    Showing[History[Index].Original] = History[Index].ShownAfter;
    return false;
  }
  // The history begins at the lines as they are.
  void StartHistory(bool unsaved) {
    History = {TStep{Lines, {}, {}, {}, false, {}}};
    Index = 0;
    Clean = unsaved ? -1 : 0;
  }
  // The file as just read from `bytes` (none: missing).
  void Read(const std::optional<std::string>& bytes) {
    Lines = bytes ? NormalizedLines(SplitFileLines(*bytes)) : std::vector<std::string>{};
    const size_t first = bytes ? bytes->find_first_of("\r\n") : std::string::npos;
    LineBreak = first != std::string::npos && (*bytes)[first] == '\n' ? "\n" : "\r\n";
    AsReadLines = Lines;
    AsReadBytes = bytes.value_or("");
    AsReadExists = bytes.has_value();
    Journal.clear();
  }
  std::optional<std::string> OnDisk(const std::string& file) const {
    const auto found = Disk.find(file);
    return found == Disk.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  // Save's Merge: the file read again, what the translator changed since it was read put on top.
  void MergeWithDisk() {
    const TNet mine = NetBetween(AsReadLines, Lines, CodePage);
    Read(OnDisk(LoadedFile));
    StartHistory(!Apply(Lines, mine, CodePage).empty());
  }
  // What a run that ended unsaved left, restored by the window: the steps
  // again, or merged when the file changed since they were made.
  void Restore(const std::vector<TRecord>& journal, const std::string& base) {
    if (OnDisk(LoadedFile).value_or("") == base) {
      for (const TRecord& record : journal) History.push_back(TStep{record.Lines, {}, {}, {}, true, record.Edits});
      Index = static_cast<int>(journal.size());
      Lines = journal.back().Lines;
      Journal = journal;
      return;
    }
    // Merged original by original as one step, which Undo takes back; the
    // journal then starts from the file as it is with that step.
    const TEdits merged = Apply(Lines, NetOfEdits(AllEdits(journal), CodePage), CodePage);
    Journal.clear();
    if (merged.empty()) return;
    History.resize(Index + 1);
    History.push_back(TStep{Lines, {}, {}, {}, true, merged});
    ++Index;
    Journal.push_back({merged, Lines});
  }
  static TEdits AllEdits(const std::vector<TRecord>& journal) {
    TEdits all;
    for (const TRecord& record : journal) all.insert(all.end(), record.Edits.begin(), record.Edits.end());
    return all;
  }
  bool Unsaved() const { return Index != Clean; }
  void Normalize() {
    Lines = NormalizedLines(Lines);
    History[Index].Lines = Lines;
  }
  std::string Text() const {
    std::string text;
    for (const std::string& line : Lines) text += line + LineBreak;
    return text;
  }
  void Save(const std::string& file) {
    Normalize();
    Disk[file] = Text();
    Clean = Index;
    SavedText = Text();
    AsReadLines = Lines;
    AsReadBytes = Text();
    AsReadExists = true;
    Journal.clear();
  }
  int TranslationLines() const {
    int count = 0;
    for (const std::string& line : Lines) {
      const size_t eq = line.find('=');
      count += eq != std::string::npos && eq > 0 && eq + 1 < line.size();
    }
    return count;
  }
  int PageFor(const std::string& file) const {
    const auto remembered = RememberedPages.find(file);
    if (remembered != RememberedPages.end()) return remembered->second;
    // Else the system's ANSI page on Windows: Windows-1252 under the suite's English locale.
    const auto bytes = Disk.find(file);
    return bytes != Disk.end() && IsUtf8WithNonAscii(bytes->second) ? kUtf8CodePage : kWesternCodePage;
  }
};

// ------------------------------------------------------------------ answers

// What the user types, as each code page stores it; a page without an entry refuses it.
struct TTyped {
  QString Text;
  std::map<int, std::string> Bytes;
};

const std::vector<TTyped>& TypedTexts() {
  static const std::vector<TTyped> texts = {
      {QStringLiteral("Neu"), {{1252, "Neu"}, {1251, "Neu"}, {932, "Neu"}, {65001, "Neu"}}},
      {QStringLiteral("OPEN"), {{1252, "OPEN"}, {1251, "OPEN"}, {932, "OPEN"}, {65001, "OPEN"}}},
      {QStringLiteral("Sichern"), {{1252, "Sichern"}, {1251, "Sichern"}, {932, "Sichern"}, {65001, "Sichern"}}},
      {QStringLiteral("&Öffnen"),
       {{1252,
         "&\xD6"
         "ffnen"},
        {65001,
         "&\xC3\x96"
         "ffnen"}}},
      {QStringLiteral("&Файл"),
       {{1251, "&\xD4\xE0\xE9\xEB"},
        {932, "&\x84\x55\x84\x70\x84\x7A\x84\x7C"},
        {65001, "&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB"}}},
      {QStringLiteral("ファイル"),
       {{932, "\x83\x74\x83\x40\x83\x43\x83\x8B"}, {65001, "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB"}}},
      {QStringLiteral("Neu "), {}},
      {QStringLiteral("a\tb"), {}},
  };
  return texts;
}

const std::vector<int> kWalkedPages = {1252, 1251, 932, 65001};

enum class TAnswerKind { Cancel, Untouched, SameAsOriginal, Empty, Typed };

struct TPlan {
  TAnswerKind Kind = TAnswerKind::Cancel;
  size_t Typed = 0;  // into TypedTexts()
};

TPlan PlanOf(uint32_t r) {
  switch (r % 9) {
    case 0:
      return {TAnswerKind::Cancel};
    case 1:
      return {TAnswerKind::Untouched};
    case 2:
      return {TAnswerKind::SameAsOriginal};
    case 3:
      return {TAnswerKind::Empty};
    default:
      return {TAnswerKind::Typed, (r / 9) % TypedTexts().size()};
  }
}

// ------------------------------------------------------------------ actions

enum class TKind {
  Click,
  Next,
  Previous,
  Find,
  Undo,
  Redo,
  Plugin,
  Refresh,
  Save,
  Load,
  CodePage,
  Close,
  ChangeOnDisk,
  Kill,
  DiskFills,
  FileBecomesOther
};

struct TAction {
  TKind Kind;
  uint32_t A, B, C;
};

// The walks kept from before crashes and other programs were walked draw from
// the first mix; those from before the journal's disk and the file itself
// were attacked, from the second.
enum class TMix { Answers, WithCrashes, WithFaults };

TKind KindOf(uint32_t r, TMix mix) {
  static const std::vector<std::pair<TKind, int>> answers = {
      {TKind::Click, 22}, {TKind::Next, 10}, {TKind::Previous, 5}, {TKind::Find, 8},
      {TKind::Undo, 12},  {TKind::Redo, 8},  {TKind::Plugin, 6},   {TKind::Refresh, 3},
      {TKind::Save, 6},   {TKind::Load, 6},  {TKind::CodePage, 4}, {TKind::Close, 2}};
  static const std::vector<std::pair<TKind, int>> withCrashes = [] {
    auto all = answers;
    all.insert(all.end(), {{TKind::ChangeOnDisk, 5}, {TKind::Kill, 3}});
    return all;
  }();
  static const std::vector<std::pair<TKind, int>> withFaults = [] {
    auto all = withCrashes;
    all.insert(all.end(), {{TKind::DiskFills, 4}, {TKind::FileBecomesOther, 3}});
    return all;
  }();
  const auto& weights = mix == TMix::Answers ? answers : mix == TMix::WithCrashes ? withCrashes : withFaults;
  int total = 0;
  for (const auto& [kind, weight] : weights) total += weight;
  int pick = static_cast<int>(r % static_cast<uint32_t>(total));
  for (const auto& [kind, weight] : weights) {
    if (pick < weight) return kind;
    pick -= weight;
  }
  return TKind::Click;
}

std::vector<TAction> ActionsOf(uint32_t seed, int steps, TMix mix) {
  std::mt19937 random(seed);
  std::vector<TAction> actions;
  for (int i = 0; i < steps; ++i) {
    const auto kind = static_cast<uint32_t>(random());
    actions.push_back({KindOf(kind, mix), static_cast<uint32_t>(random()), static_cast<uint32_t>(random()),
                       static_cast<uint32_t>(random())});
  }
  return actions;
}

std::string Show(const std::string& bytes) {
  std::string shown;
  for (char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F && c != '\\') {
      shown += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      shown += hex;
    }
  }
  return shown;
}

// ------------------------------------------------------------------ the walk

struct TFailure {
  size_t Step;  // index into the actions run
  std::string Message;
};

class TWalk {
 public:
  TWalk(const TFixture& fixture) : fixture_(fixture) {}
  ~TWalk() {
    SetMessageBoxHook({});
    if (form_) form_->Document().Close();  // leaves no journal behind in the test's data folder
    form_.reset();
    QDir::setCurrent(oldCurrent_);
  }

  // Runs the actions, checking after each; the first failure ends the walk.
  std::optional<TFailure> Run(const std::vector<TAction>& actions, std::vector<std::string>* log) {
    Start();
    if (!error_.empty()) return TFailure{0, "at the start: " + error_};
    for (size_t i = 0; i < actions.size(); ++i) {
      note_.clear();
      Do(actions[i]);
      if (error_.empty()) Check();
      if (log) log->push_back(note_);
      if (!error_.empty()) return TFailure{i, error_};
    }
    return std::nullopt;
  }

 private:
  void Fail(const std::string& message) {
    if (error_.empty()) error_ = message;
  }
  void Note(const std::string& text) { note_ += (note_.empty() ? "" : "; ") + text; }

  void Write(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

  void Start() {
    QDir::setCurrent(dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + QStringLiteral("/settings"));
    ChooseInterfaceLanguage(QStringLiteral("en"));  // the sources' English, with its plural forms
    SetMessageBoxHook([this](const TMessageBox& box) { boxes_.push_back(box); });
    Write("menus.cfg", fixture_.Menus);
    Write("language.cfg", fixture_.Language);
    model_.Disk["language.cfg"] = fixture_.Language;
    OpenWindow();
    Part<QLineEdit>(Form(), "MenusFileEdit")->setText(QStringLiteral("menus.cfg"));
    Part<QLineEdit>(Form(), "LanguageFileEdit")->setText(QStringLiteral("language.cfg"));
    Form().LoadButtonClick();
    ModelLoad("language.cfg", false);
    CheckBoxes();
    if (fixture_.CodePage) ChooseCodePage(fixture_.CodePage);
    Check();
  }

  TMainForm& Form() { return *form_; }

  void OpenWindow() {
    form_ = std::make_unique<TMainForm>();
    // The model has every menu closed after an answer; staying in the menu
    // has tests of its own.
    Part<QAction>(Form(), "StayInMenuAction")->setChecked(false);
    Form().Questions().AskTranslation = [this](const std::string& prompt, const std::string& caption) {
      return Answer(prompt, caption);
    };
    // A file emptied by another program is merged into as any other here;
    // the walks make no NUL bytes and leave no journal for another file.
    Form().Questions().AskMergeIntoEmpty = [](const QString&) { return true; };
    Form().Questions().AskSaveDespiteNul = [this](const QString&, int, qulonglong) {
      Fail("asked about a NUL byte");
      return false;
    };
    Form().Questions().AskReplaceWaitingJournal = [this](const QString&, int) {
      Fail("asked about a waiting journal");
      return false;
    };
    Form().Questions().AskSaveBeforeLoad = [this] { return Question(asksBeforeLoad_); };
    Form().Questions().AskSaveOnClose = [this] { return Question(asksOnClose_); };
    Form().Questions().AskKeepTranslations = [this](const QString&, int count) {
      ++keepAsked_;
      keepCount_ = count;
      return keep_;
    };
    Form().Questions().AskChangedOnDisk = [this](const QString&) { return ++diskAsked_, diskChoice_; };
    Form().Questions().AskRestore = [this](const QString&, int count) {
      ++restoreAsked_;
      restoreCount_ = count;
      return restore_;
    };
    // Save goes to the loaded file and never asks for a name.
    Form().Questions().ChooseSaveFile = [this](const QString&) -> std::optional<QString> {
      Fail("Save asked for a file name");
      return std::nullopt;
    };
    Form().Questions().AskReplaceFile = [this](const QString&) { return Fail("Save asked to replace a file"), false; };
    Form().show();
    if (!QTest::qWaitForWindowActive(form_.get())) Fail("the window never became active");
  }

  QMessageBox::StandardButton Question(int& asked) {
    ++asked;
    return choice_;
  }

  // The translate box itself, driven by keys as a user would, without a modal loop.
  TAnswer Answer(const std::string& prompt, const std::string& caption) {
    ++boxesOpened_;
    asked_ = prompt;
    if (caption != model_.Caption(prompt))
      Fail("the box was filled with \"" + Show(caption) + "\" for \"" + Show(prompt) + "\"");
    TTranslateBox box(form_.get(), prompt, caption);
    box.show();
    QLineEdit* edit = box.Edit();
    switch (plan_.Kind) {
      case TAnswerKind::Cancel:
        QTest::keyClick(edit, Qt::Key_Escape);
        break;
      case TAnswerKind::Untouched:
        QTest::keyClick(edit, Qt::Key_Return);
        break;
      case TAnswerKind::SameAsOriginal:
        QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
        break;
      case TAnswerKind::Empty:
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Return);
        break;
      case TAnswerKind::Typed:
        edit->selectAll();
        edit->insert(TypedTexts()[plan_.Typed].Text);  // as a paste: the keyboard has no Japanese
        QTest::keyClick(edit, Qt::Key_Return);
        if (box.isVisible()) {
          refused_ = true;
          if (box.Refusal()->text().isEmpty() || box.Refusal()->isHidden()) Fail("a refused answer says nothing");
          QTest::keyClick(edit, Qt::Key_Escape);
        }
        break;
    }
    if (box.isVisible()) {
      Fail("the translate box stayed open");
      box.reject();
    }
    return box.result() == QDialog::Accepted ? box.Answer() : TAnswer(caption);
  }

  // What the answer planned does to the model, for the item the box was opened on.
  void ModelAnswer(const std::string& original) {
    const TPlan& plan = plan_;
    switch (plan.Kind) {
      case TAnswerKind::Cancel:
      case TAnswerKind::Untouched:
        Note("answered unchanged");
        return;
      case TAnswerKind::SameAsOriginal:
        Note("answered same as original");
        model_.Set(original, original);
        return;
      case TAnswerKind::Empty:
        Note("answered empty");
        model_.Set(original, "");
        return;
      case TAnswerKind::Typed: {
        const TTyped& typed = TypedTexts()[plan.Typed];
        Note("typed \"" + typed.Text.toStdString() + "\"");
        const auto bytes = typed.Bytes.find(model_.CodePage);
        if (bytes == typed.Bytes.end()) {
          if (!refused_) Fail("an answer the code page cannot hold was taken");
          return;
        }
        if (refused_) Fail("an answer the code page holds was refused");
        // The text as shown, or the original, changes nothing.
        if (bytes->second != original && bytes->second != model_.Caption(original)) model_.Set(original, bytes->second);
        return;
      }
    }
  }

  void BeginAnswer(uint32_t plan) {
    plan_ = PlanOf(plan);
    boxesOpened_ = 0;
    refused_ = false;
    asked_.clear();
  }
  // A box is expected exactly when the walk meant to open one.
  void EndAnswer(bool expected) {
    if (boxesOpened_ > 1) Fail("more than one translate box opened");
    if (expected && boxesOpened_ == 0) Fail("no translate box opened");
    if (!expected && boxesOpened_ > 0) Fail("a translate box opened unasked for \"" + Show(asked_) + "\"");
    if (boxesOpened_ == 1 && mustBeRed_ && !model_.Lookup(asked_).empty()) {
      Fail("next/previous untranslated opened \"" + Show(asked_) + "\", which is translated");
    }
    if (boxesOpened_ == 1) ModelAnswer(asked_);
  }

  void CloseMenus() {
    for (int guard = 0; guard < 20; ++guard) {
      QWidget* popup = QApplication::activePopupWidget();
      if (!popup) break;
      popup->close();
    }
    if (Part<QCompleter>(Form(), "FindResults")->popup()->isVisible())
      Part<QCompleter>(Form(), "FindResults")->popup()->hide();
    QCoreApplication::processEvents();
  }

  // The user clicks into the plugin list first, so the window's keys reach the window.
  void PressWindowKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Activate();
    Part<QListWidget>(Form(), "PluginCheckList")->setFocus();
    QTest::keyClick(form_.get(), key, modifiers);
  }

  // A closed translate box hands the activation back; the offscreen platform does it late.
  void Activate() {
    if (QApplication::activeWindow() == form_.get()) return;
    Form().activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) Fail("the window never became active again");
  }

  std::vector<TPreviewItem*> Reachable() { return ItemsInOrder(Form().Roots()); }

  void Do(const TAction& action) {
    switch (action.Kind) {
      case TKind::Click:
        return Click(action);
      case TKind::Next:
        return GoToUntranslated(action, true);
      case TKind::Previous:
        return GoToUntranslated(action, false);
      case TKind::Find:
        return FindAndChoose(action);
      case TKind::Undo:
        Note("undo");
        PressWindowKey(Qt::Key_Z, Qt::ControlModifier);
        if (model_.Undo()) model_.ShowAll(Texts());
        return;
      case TKind::Redo:
        Note("redo");
        if (action.A % 2) {
          PressWindowKey(Qt::Key_Y, Qt::ControlModifier);
        } else {
          PressWindowKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
        if (model_.Redo()) model_.ShowAll(Texts());
        return;
      case TKind::Plugin:
        return TogglePlugin(action);
      case TKind::Refresh:
        Note("refresh");
        PressWindowKey(Qt::Key_F5);
        model_.ShowAll(Texts());
        return;
      case TKind::Save:
        return Save(action);
      case TKind::ChangeOnDisk:
        return ChangeOnDisk(action);
      case TKind::Kill:
        return Kill(action);
      case TKind::Load:
        return Load(action);
      case TKind::CodePage:
        return ChooseCodePage(kWalkedPages[action.A % kWalkedPages.size()]);
      case TKind::Close:
        return Close(action);
      case TKind::DiskFills:
        return DiskFills(action);
      case TKind::FileBecomesOther:
        return FileBecomesOther(action);
    }
  }

  // The journal's disk fills for the next few writes and frees again; the
  // banner says so meanwhile, and the journal is whole again after.
  void DiskFills(const TAction& action) {
    const int writes = 1 + static_cast<int>(action.A % 3);
    Note("the journal's disk fills for " + std::to_string(writes) + " writes");
    Form().Document().FailJournalWritesForTesting(writes);
  }
  // Before a crash the retry timer has had its chance: the disk is free by then.
  void DiskFrees() {
    const bool failing = !Form().Document().JournalProblem().isEmpty();
    const bool shown = !Part<QLabel>(Form(), "JournalBanner")->isHidden();
    if (failing != shown) Fail(failing ? "answers not kept, and no banner" : "a banner while answers are kept");
    for (int i = 0; i < 4 && !Form().Document().JournalProblem().isEmpty(); ++i) Form().Document().RetryJournal();
    if (!Form().Document().JournalProblem().isEmpty()) Fail("the journal stayed broken once the disk was free");
    if (failing) Note("the disk frees");
  }

  // The loaded file becomes a folder (and Ctrl+S must refuse it, keeping the
  // work) or a link to the same bytes elsewhere (which Ctrl+S writes
  // through); then the file again.
  void FileBecomesOther(const TAction& action) {
    const std::string file = model_.LoadedFile;
    const auto bytes = model_.OnDisk(file);
    if (!bytes) return Note("no file to replace");
#ifdef _WIN32
    // Links need rights a Windows user rarely has, and the folder, which the
    // window then watches, cannot be removed again while it does.
    return Note("the file stays a file on Windows");
#endif
    const QString name = QString::fromStdString(file);
    const QString away = name + QStringLiteral(".away");
    const bool asLink = action.A % 2 == 1;
    QFile::remove(away);
    if (!QFile::rename(name, away)) return Fail("could not move " + file + " away");
    if (asLink) {
      Note(file + " becomes a link");
      if (!QFile::link(away, name)) return Fail("could not link " + file);
      Save(action);  // written through the link, into the file it names
      QFile::remove(name);
      if (!QFile::rename(away, name)) Fail("could not put " + file + " back");
      return;
    }
    Note(file + " becomes a folder; Ctrl+S");
    QDir().mkdir(name);
    const bool unsaved = Form().isWindowModified();
    boxes_.clear();
    PressWindowKey(Qt::Key_S, Qt::ControlModifier);
    diskAsked_ = 0;
    boxes_.clear();
    if (Form().isWindowModified() != unsaved) Fail("Ctrl+S onto a folder changed what is unsaved");
    if (QFileInfo(name).isDir() && !QDir(name).isEmpty()) Fail("something was written into the folder");
    QDir().rmdir(name);
    if (!QFile::rename(away, name)) Fail("could not put " + file + " back");
  }

  void Click(const TAction& action) {
    const auto items = Reachable();
    if (items.empty()) return Note("click: nothing to click");
    TPreviewItem* item = items[action.A % items.size()];
    BeginAnswer(action.B);
    // A submenu item or bar title is translated with F2, a command with a click.
    const bool expected = item->Tag && (item->menu() || item->ReportsClicks);
    Note(std::string(item->menu() ? "F2 on \"" : "click on \"") + Show(item->Caption()) + "\"");
    if (item->menu()) {
      Form().TranslateSubmenu(item);
    } else {
      item->trigger();
    }
    EndAnswer(expected);
    CloseMenus();
  }

  bool AnyUntranslated() {
    for (TPreviewItem* item : Reachable()) {
      if (item->Tag && model_.ShowingFor(item->Tag->Text).empty() && model_.Lookup(item->Tag->Text).empty())
        return true;
    }
    return false;
  }

  void EnterInOpenMenu(bool expected) {
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu) {
      if (expected)
        Fail("no menu opened (the status bar says \"" + Form().statusBar()->currentMessage().toStdString() + "\")");
      EndAnswer(false);
      return;
    }
    QTest::keyClick(menu, Qt::Key_Return);
    EndAnswer(expected);
  }

  void GoToUntranslated(const TAction& action, bool forward) {
    Note(forward ? "Ctrl+J, Enter" : "Ctrl+K, Enter");
    const bool expected = AnyUntranslated();
    BeginAnswer(action.B);
    PressWindowKey(forward ? Qt::Key_J : Qt::Key_K, Qt::ControlModifier);
    mustBeRed_ = true;
    EnterInOpenMenu(expected);
    mustBeRed_ = false;
    CloseMenus();
  }

  // Three letters of an item's original, typed into the find field; a result chosen with the keys.
  void FindAndChoose(const TAction& action) {
    const auto items = Reachable();
    if (items.empty()) return Note("find: nothing to find");
    const TPreviewItem* target = items[action.A % items.size()];
    // Three characters the keyboard types, never a trail byte of a double-byte character.
    std::string text;
    for (char c : target->Tag ? target->Tag->Text : std::string()) {
      if (c != '&') text += c;
    }
    std::vector<size_t> starts;
    for (size_t i = 0; i + 3 <= text.size(); ++i) {
      if (IsLeadByte(model_.CodePage, static_cast<unsigned char>(text[i]))) {
        ++i;
        continue;
      }
      const auto typable = [](char c) { return c > 0x20 && c < 0x7F; };
      if (typable(text[i]) && typable(text[i + 1]) && typable(text[i + 2])) starts.push_back(i);
    }
    if (starts.empty()) return Note("find: nothing to type for \"" + Show(target->Caption()) + "\"");
    const QString needle = QString::fromLatin1(text.substr(starts[action.C % starts.size()], 3));
    Note("find \"" + needle.toStdString() + "\"");
    PressWindowKey(Qt::Key_F, Qt::ControlModifier);
    if (QApplication::focusWidget() != Part<QLineEdit>(Form(), "FindEdit"))
      return Fail("Ctrl+F left the find field without focus");
    QTest::keyClicks(Part<QLineEdit>(Form(), "FindEdit"), needle);
    const int rows = Part<QCompleter>(Form(), "FindResults")->completionModel()->rowCount();
    const int expected = FoundByModel(needle);
    if (rows != expected) {
      return Fail("find \"" + needle.toStdString() + "\" listed " + std::to_string(rows) + ", the model finds " +
                  std::to_string(expected));
    }
    if (rows == 0) return Fail("find lists nothing for letters of a visible item");
    QAbstractItemView* popup = Part<QCompleter>(Form(), "FindResults")->popup();
    const int row = static_cast<int>(action.B % static_cast<uint32_t>(rows));
    for (int i = 0; i <= row; ++i) QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QCoreApplication::processEvents();
    if (Part<QLineEdit>(Form(), "FindEdit")->text() != needle) Fail("choosing a result replaced the search text");
    // Enter on the item opened translates it; it is a command or a submenu item.
    BeginAnswer(action.B / 7);
    if (action.C % 3 == 0) {
      Note("Esc");
      EndAnswer(false);
    } else {
      Note("Enter");
      EnterInOpenMenu(true);
    }
    CloseMenus();
  }

  int FoundByModel(const QString& needle) {
    int found = 0;
    for (TPreviewItem* item : Reachable()) {
      if (!item->Tag) continue;
      // The caption shown, the original, and the translation of a red item.
      const std::string& text = item->Tag->Text;
      std::vector<std::string> searched{model_.Caption(text), text};
      if (model_.ShowingFor(text).empty()) searched.push_back(model_.Lookup(text));
      bool matches = false;
      for (const std::string& bytes : searched) {
        matches |= ToDisplay(bytes).remove(QLatin1Char('&')).contains(needle, Qt::CaseInsensitive);
      }
      found += matches;
    }
    return found;
  }

  void TogglePlugin(const TAction& action) {
    QListWidget* list = Part<QListWidget>(Form(), "PluginCheckList");
    if (list->count() == 0) return Note("no plugins");
    QListWidgetItem* item = list->item(static_cast<int>(action.A % static_cast<uint32_t>(list->count())));
    const Qt::CheckState before = item->checkState();
    Note("Space on plugin " + item->text().toStdString());
    list->setFocus();
    list->setCurrentItem(item);
    QTest::keyClick(list, Qt::Key_Space);
    if (item->checkState() == before) Fail("Space did not toggle the plugin");
  }

  // Save writes the file the translation was loaded from, whatever the box says.
  void Save(const TAction& action) {
    BeginSave(action.A);
    Note("Ctrl+S into " + model_.LoadedFile);
    PressWindowKey(Qt::Key_S, Qt::ControlModifier);
    ModelSave();
  }

  static TDiskChoice DiskChoiceOf(uint32_t r) {
    static const TDiskChoice choices[] = {TDiskChoice::Merge, TDiskChoice::Merge,     TDiskChoice::Merge,
                                          TDiskChoice::Merge, TDiskChoice::Overwrite, TDiskChoice::Cancel};
    return choices[r % 6];
  }
  // The answer to a change on disk, should the save about to be made find one.
  void BeginSave(uint32_t r) {
    diskChoice_ = DiskChoiceOf(r);
    diskAsked_ = 0;
  }
  // What a save does: a file another program changed since it was read or
  // written asks first (a removed one is written again). False: not saved.
  bool ModelSave() {
    const std::string& file = model_.LoadedFile;
    const auto disk = model_.OnDisk(file);
    const bool changed = disk && (!model_.AsReadExists || *disk != model_.AsReadBytes);
    if (diskAsked_ != (changed ? 1 : 0))
      Fail("asked " + std::to_string(diskAsked_) + " times about the change on disk");
    diskAsked_ = 0;
    if (changed) {
      static const char* const names[] = {"Merge", "Overwrite", "Cancel"};
      Note(std::string("changed on disk: ") + names[static_cast<int>(diskChoice_)]);
      if (diskChoice_ == TDiskChoice::Cancel) return false;
      if (diskChoice_ == TDiskChoice::Merge) {
        model_.MergeWithDisk();
        model_.ShowAll(Texts());  // a merge may change any translation
      }
    }
    model_.Save(file);
    CheckDisk(file);
    return true;
  }

  // Another program writes the loaded file: a line added, changed or
  // removed, in the file's own line breaks, or the file deleted.
  void ChangeOnDisk(const TAction& action) {
    const std::string& file = model_.LoadedFile;
    const std::string marker = "EXTERN " + std::to_string(++externWrites_);
    const auto bytes = model_.OnDisk(file);
    std::vector<std::string> lines = bytes ? SplitFileLines(*bytes) : std::vector<std::string>{};
    const size_t first = bytes ? bytes->find_first_of("\r\n") : std::string::npos;
    const std::string lineBreak = first != std::string::npos && (*bytes)[first] == '\n' ? "\n" : "\r\n";
    std::vector<std::string> originals;
    for (const std::string& text : Texts()) {
      if (text.find_first_of("=\r\n") == std::string::npos && !Trimmed(text).empty()) originals.push_back(text);
    }
    std::vector<size_t> translating;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (OriginalOf(lines[i])) translating.push_back(i);
    }
    const uint32_t variant = action.A % 10;
    if (variant == 9 && bytes) {
      Note("another program deletes " + file);
      QFile::remove(QString::fromStdString(file));
      model_.Disk.erase(file);
      return;
    }
    if (variant >= 7 && !lines.empty()) {
      const size_t i = action.B % lines.size();
      Note("another program removes \"" + Show(lines[i]) + "\"");
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (variant >= 4 && !translating.empty()) {
      std::string& line = lines[translating[action.B % translating.size()]];
      Note("another program changes \"" + Show(line) + "\" to " + marker);
      line = *OriginalOf(line) + "=" + marker;
    } else if (!originals.empty()) {
      const std::string& original = originals[action.B % originals.size()];
      Note("another program adds \"" + Show(original) + "=" + marker + "\"");
      lines.push_back(original + "=" + marker);
    } else {
      return Note("another program finds nothing to change");
    }
    std::string text;
    for (const std::string& line : lines) text += line + lineBreak;
    Write(file, text);
    model_.Disk[file] = text;
  }

  // The window gone (closed or killed) and the program started anew, as a new
  // process, on the files it remembers: the file loaded last, by its full
  // name, not the box's text.
  void StartAgain() {
    form_.reset();
    OpenWindow();
    keepAsked_ = 0;
    restoreAsked_ = 0;
    Form().OpenAtStart({}, std::nullopt);
    if (Part<QLineEdit>(Form(), "LanguageFileEdit")->text().toStdString() != CanonicalFileName(model_.LoadedFile)) {
      Fail("the language file was not remembered");
    }
    model_.BoxFile = model_.LoadedFile;
    model_.Lines.clear();
    ModelLoad(model_.LoadedFile, false);
    CheckBoxes();
  }

  // The program ends without closing (a crash, a power cut) and is started
  // again; it opens the files of the last run and offers the unsaved answers
  // the journal kept.
  void Kill(const TAction& action) {
    DiskFrees();
    restore_ = action.A % 4 != 0;
    Note("killed, started again");
    const std::vector<TRecord> journal = model_.Journal;
    const std::string base = model_.AsReadBytes;
    const std::vector<std::string> linesBefore = model_.Lines;
    // A restore that merges names what it merged in a box.
    const bool changed = model_.OnDisk(model_.LoadedFile).value_or("") != base;
    mergeBoxes_ = restore_ && changed && !journal.empty() &&
                          !NetOfEdits(TModel::AllEdits(journal), model_.PageFor(model_.LoadedFile)).empty()
                      ? 1
                      : 0;
    StartAgain();
    mergeBoxes_ = 0;
    if (restoreAsked_ != (journal.empty() ? 0 : 1)) {
      return Fail("asked " + std::to_string(restoreAsked_) + " times to restore " + std::to_string(journal.size()) +
                  " journaled steps");
    }
    if (journal.empty()) return Note("nothing to restore");
    if (restoreCount_ != static_cast<int>(journal.size())) {
      Fail("offered " + std::to_string(restoreCount_) + " steps to restore, the model " +
           std::to_string(journal.size()));
    }
    if (!restore_) return Note(std::to_string(journal.size()) + " steps discarded");
    const bool sameFile = model_.OnDisk(model_.LoadedFile).value_or("") == base;
    Note(std::to_string(journal.size()) + (sameFile ? " steps restored" : " steps merged with the changed file"));
    model_.Restore(journal, base);
    if (sameFile && model_.Lines != linesBefore) Fail("the model restored other lines than it had");
    model_.ShowAll(Texts());
  }

  void CheckDisk(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (bytes != model_.Disk[file]) {
      Fail(file + " holds \"" + Show(bytes) + "\", the model \"" + Show(model_.Disk[file]) + "\"");
    }
  }

  static QMessageBox::StandardButton ChoiceOf(uint32_t r) {
    static const QMessageBox::StandardButton choices[] = {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel};
    return choices[r % 3];
  }
  static const char* ChoiceName(QMessageBox::StandardButton choice) {
    return choice == QMessageBox::Save ? "Save" : choice == QMessageBox::Discard ? "Discard" : "Cancel";
  }

  // Load files, another language file now and then (the second one new at first).
  void Load(const TAction& action) {
    const std::string file = action.A % 3 == 0 ? "other.cfg" : "language.cfg";
    choice_ = ChoiceOf(action.B);
    keep_ = action.C % 2 == 0;
    Note("Ctrl+O with " + file + " (" + ChoiceName(choice_) + (keep_ ? ", keep" : ", start empty") + ")");
    asksBeforeLoad_ = 0;
    keepAsked_ = 0;
    BeginSave(action.C / 2);
    Part<QLineEdit>(Form(), "LanguageFileEdit")->setText(QString::fromStdString(file));
    model_.BoxFile = file;
    PressWindowKey(Qt::Key_O, Qt::ControlModifier);
    const bool unsaved = model_.Unsaved();
    if (asksBeforeLoad_ != (unsaved ? 1 : 0))
      Fail("asked " + std::to_string(asksBeforeLoad_) + " times before loading");
    if (unsaved && choice_ == QMessageBox::Cancel) return;
    if (unsaved && choice_ == QMessageBox::Save && !ModelSave()) return;
    if (diskAsked_) Fail("asked about the change on disk without saving");
    ModelLoad(file, true);
    CheckBoxes();
  }

  void ModelLoad(const std::string& file, bool mayAsk) {
    model_.CodePage = model_.PageFor(file);
    expectedBoxes_ = 0;
    const auto bytes = model_.OnDisk(file);
    std::vector<std::string> before = model_.Lines;
    if (bytes) {
      if (keepAsked_) Fail("asked to keep translations for a file that exists");
    } else {
      const int kept = model_.TranslationLines();
      if (kept == 0) {
        expectedBoxes_ = 1;  // the file will be created on save
        before.clear();
      } else {
        if (!mayAsk || keepAsked_ != 1 || keepCount_ != kept) Fail("the question about keeping translations was off");
        if (!keep_) before.clear();
      }
    }
    model_.LoadedFile = file;
    model_.Read(bytes);
    model_.StartHistory(false);
    model_.SavedText = model_.Text();
    // Translations kept for a new file are one unsaved step, taken back by undo.
    if (!bytes && !before.empty()) {
      model_.Lines = NormalizedLines(before);
      TEdits added;
      for (const std::string& line : model_.Lines) added.push_back({std::nullopt, line});
      model_.History.push_back(TStep{model_.Lines, {}, {}, {}, true, added});
      model_.Index = 1;
      model_.Record(added);
    }
    model_.ShowAll(Texts());  // a load builds the previews anew
  }

  // The texts of every item, hidden ones included.
  std::set<std::string> Texts() {
    std::set<std::string> texts;
    Form().Roots().ForEach([&texts](QWidget* root) {
      ForEachPreviewItem(root, [&texts](TPreviewItem& item) {
        if (item.Tag) texts.insert(item.Tag->Text);
      });
    });
    return texts;
  }

  void CheckBoxes() {
    expectedBoxes_ += mergeBoxes_;
    if (static_cast<int>(boxes_.size()) != expectedBoxes_) {
      Fail("message boxes: " + std::to_string(boxes_.size()) +
           (boxes_.empty() ? "" : " (" + boxes_.back().Text.toStdString() + ")") + ", expected " +
           std::to_string(expectedBoxes_));
    }
    boxes_.clear();
    expectedBoxes_ = 0;
  }

  void ChooseCodePage(int number) {
    Note("code page " + std::to_string(number));
    QComboBox* combo = Part<QComboBox>(Form(), "CodePageCombo");
    combo->setCurrentIndex(combo->findData(number));
    // Only a change is a choice; the page shown already stays a guess.
    if (number == model_.CodePage) return;
    model_.CodePage = number;
    model_.RememberedPages[model_.LoadedFile] = number;
    model_.ShowAll(Texts());  // every text looked up again through the new page
  }

  // Closing asks as Load files does; once closed, the program is started again on the remembered files.
  void Close(const TAction& action) {
    choice_ = ChoiceOf(action.B);
    asksOnClose_ = 0;
    BeginSave(action.C);
    Note(std::string("close (") + ChoiceName(choice_) + ")");
    const bool unsaved = model_.Unsaved();
    const bool closed = Form().close();
    if (asksOnClose_ != (unsaved ? 1 : 0)) Fail("asked " + std::to_string(asksOnClose_) + " times before closing");
    bool closes = !unsaved || choice_ == QMessageBox::Discard;
    if (unsaved && choice_ == QMessageBox::Save) closes = ModelSave();
    if (diskAsked_) Fail("asked about the change on disk without saving");
    if (closed != closes) return Fail("the window closed against the answer");
    if (!closed) return;
    model_.Journal.clear();  // the work was saved or given up
    StartAgain();
  }

  // ---------------------------------------------------------------- invariants

  void Check() {
    // The count and the checks follow once the window is idle, as for a user.
    QCoreApplication::processEvents();
    CheckBoxes();
    if (QApplication::activePopupWidget()) Fail("a menu stayed open");
    if (QApplication::activeModalWidget()) Fail("a modal box stayed open");
    if (!error_.empty()) return;
    CheckTable();
    CheckPreviews();
    CheckProgress();
    CheckTitle();
    if (Part<QComboBox>(Form(), "CodePageCombo")->currentData().toInt() != model_.CodePage) {
      Fail("code page " + std::to_string(Part<QComboBox>(Form(), "CodePageCombo")->currentData().toInt()) +
           ", the model " + std::to_string(model_.CodePage));
    }
  }

  void CheckTable() {
    const auto& lines = Form().Document().Table().Translations().Lines();
    if (lines == model_.Lines) return;
    size_t i = 0;
    while (i < lines.size() && i < model_.Lines.size() && lines[i] == model_.Lines[i]) ++i;
    const auto lineOf = [i](const std::vector<std::string>& of) {
      return i < of.size() ? "[" + Show(of[i]) + "]" : std::string("(none)");
    };
    Fail("the table differs from the model at line " + std::to_string(i) + ": window " + lineOf(lines) + ", model " +
         lineOf(model_.Lines) + " (" + std::to_string(lines.size()) + " and " + std::to_string(model_.Lines.size()) +
         " lines)");
  }

  void CheckPreviews() {
    Form().Roots().ForEach([this](QWidget* root) {
      ForEachPreviewItem(root, [this](TPreviewItem& item) {
        if (!item.Tag || !error_.empty()) return;
        const std::string translation = model_.ShowingFor(item.Tag->Text);
        const std::string shown = model_.Caption(item.Tag->Text);
        if (item.Caption() != shown) {
          Fail("\"" + Show(item.Tag->Text) + "\" shows \"" + Show(item.Caption()) + "\", the model \"" + Show(shown) +
               "\"");
        } else if (item.StatusIcon() != StatusIconFor(!translation.empty(), item.Tag->IsPlugin)) {
          Fail("\"" + Show(item.Tag->Text) + "\" has mark " + std::to_string(StatusIconNumber(item.StatusIcon())));
        }
      });
    });
  }

  void CheckProgress() {
    std::set<std::string> texts;
    Form().Roots().ForEach([&texts](QWidget* root) {
      ForEachPreviewItem(root, [&texts](TPreviewItem& item) {
        if (item.Tag) texts.insert(item.Tag->Text);
      });
    });
    size_t translated = 0;
    for (const std::string& text : texts) translated += !model_.Lookup(text).empty();
    const size_t percent = texts.empty() ? 100 : translated * 100 / texts.size();
    const QString expected =
        QStringLiteral("%1 of %2 texts translated (%3%)").arg(translated).arg(texts.size()).arg(percent);
    if (Part<QLabel>(Form(), "ProgressLabel")->text() != expected) {
      Fail("progress \"" + Part<QLabel>(Form(), "ProgressLabel")->text().toStdString() + "\", the model \"" +
           expected.toStdString() + "\"");
    }
  }

  // The "*" follows the undo history's saved state, and never hides unsaved text.
  void CheckTitle() {
    const bool modified = Form().isWindowModified();
    if (modified != model_.Unsaved()) Fail(std::string("the title ") + (modified ? "shows" : "lacks") + " the \"*\"");
    if (!modified && model_.Text() != model_.SavedText) Fail("unsaved lines without a \"*\"");
    if (Part<QAction>(Form(), "UndoAction")->isEnabled() != (model_.Index > 0)) Fail("Undo enabled wrongly");
    if (Part<QAction>(Form(), "RedoAction")->isEnabled() !=
        (model_.Index + 1 < static_cast<int>(model_.History.size()))) {
      Fail("Redo enabled wrongly");
    }
  }

  const TFixture& fixture_;
  QTemporaryDir dir_;
  QString oldCurrent_ = QDir::currentPath();
  std::unique_ptr<TMainForm> form_;
  TModel model_;
  std::string error_;
  std::string note_;
  std::vector<TMessageBox> boxes_;
  int expectedBoxes_ = 0;
  int mergeBoxes_ = 0;  // the box of a restore that merged, expected at the next start
  TPlan plan_;
  int boxesOpened_ = 0;
  bool refused_ = false;
  bool mustBeRed_ = false;  // the box was opened by next/previous untranslated
  std::string asked_;
  QMessageBox::StandardButton choice_ = QMessageBox::Cancel;
  bool keep_ = false;
  int asksBeforeLoad_ = 0;
  int asksOnClose_ = 0;
  int keepAsked_ = 0;
  int keepCount_ = 0;
  TDiskChoice diskChoice_ = TDiskChoice::Cancel;
  int diskAsked_ = 0;
  bool restore_ = true;
  int restoreAsked_ = 0;
  int restoreCount_ = 0;
  int externWrites_ = 0;
};

std::optional<TFailure> RunWalk(const TFixture& fixture, const std::vector<TAction>& actions,
                                std::vector<std::string>* log = nullptr) {
  TWalk walk(fixture);
  return walk.Run(actions, log);
}

// Removes actions, in chunks and then one by one, while the walk still fails.
std::vector<size_t> Shrink(const TFixture& fixture, const std::vector<TAction>& actions, size_t failedAt) {
  std::vector<size_t> kept;
  for (size_t i = 0; i <= failedAt; ++i) kept.push_back(i);
  const auto fails = [&](const std::vector<size_t>& indices) {
    std::vector<TAction> subset;
    for (size_t i : indices) subset.push_back(actions[i]);
    return RunWalk(fixture, subset).has_value();
  };
  int budget = 400;
  for (size_t chunk = kept.size() / 2; chunk >= 1 && budget > 0; chunk /= 2) {
    for (size_t start = 0; start < kept.size() && budget > 0;) {
      std::vector<size_t> fewer(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(start));
      fewer.insert(fewer.end(), kept.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, kept.size())),
                   kept.end());
      --budget;
      if (!fewer.empty() && fails(fewer)) {
        kept = fewer;
      } else {
        start += chunk;
      }
    }
  }
  return kept;
}

void Report(uint32_t seed, const TFixture& fixture, const std::vector<TAction>& actions, const TFailure& failure) {
  std::printf("FAIL seed %u (fixture \"%s\") at action %zu: %s\n", seed, fixture.Name, failure.Step,
              failure.Message.c_str());
  const std::vector<size_t> kept = Shrink(fixture, actions, failure.Step);
  std::vector<TAction> subset;
  std::string only;
  for (size_t i : kept) {
    subset.push_back(actions[i]);
    only += (only.empty() ? "" : ",") + std::to_string(i);
  }
  std::vector<std::string> log;
  const auto again = RunWalk(fixture, subset, &log);
  std::printf("shrunk to %zu actions: --seed %u --steps %zu --only %s\n", kept.size(), seed, failure.Step + 1,
              only.c_str());
  for (size_t i = 0; i < log.size(); ++i) std::printf("  %zu. %s\n", kept[i], log[i].c_str());
  std::printf("  fails with: %s\n", again ? again->Message.c_str() : "(passes when shrunk: order-dependent)");
  std::fflush(stdout);
}

bool Walk(uint32_t seed, int steps, const std::vector<size_t>& only, TMix mix = TMix::WithFaults) {
  const std::vector<TFixture> fixtures = Fixtures();
  const TFixture& fixture = fixtures[seed % fixtures.size()];
  std::vector<TAction> actions = ActionsOf(seed, steps, mix);
  if (!only.empty()) {
    std::vector<TAction> subset;
    for (size_t i : only) {
      if (i < actions.size()) subset.push_back(actions[i]);
    }
    actions = subset;
  }
  std::vector<std::string> log;
  const auto failure = RunWalk(fixture, actions, only.empty() ? nullptr : &log);
  for (size_t i = 0; i < log.size(); ++i) std::printf("  %zu. %s\n", only[i], log[i].c_str());
  if (!failure) {
    std::printf("PASS seed %u (fixture \"%s\"), %zu actions\n", seed, fixture.Name, actions.size());
    std::fflush(stdout);
    return true;
  }
  if (only.empty()) {
    Report(seed, fixture, actions, *failure);
  } else {
    std::printf("FAIL at %zu: %s\n", failure->Step, failure->Message.c_str());
  }
  return false;
}

// The fixed walks of the test command: every fixture, a few hundred actions in all.
const std::vector<uint32_t> kFixedSeeds = {1, 2, 3, 4, 5, 6, 7, 8};
const int kFixedSteps = 60;

// Shrunk walks that once failed, kept as they were found.
struct TReplay {
  uint32_t Seed;
  int Steps;
  std::vector<size_t> Only;
  TMix Mix = TMix::Answers;
};
const std::vector<TReplay> kReplays = {
    // OK on a caption whose table line spells the original in another letter case.
    {1, 1, {0}},
    // OK on a caption left from before another spelling of its original was answered.
    {1, 27, {8, 9, 15, 24, 26}},
    // The same after a single-byte page folded two Japanese originals into one.
    {6, 12, {3, 10, 11}},
    // An answer that changed nothing dropped the undone steps, Redo still offered.
    {11, 49, {43, 44, 46, 47, 48}, TMix::WithCrashes},
    // A restore merged with a changed file left the next load of it unsaved.
    {13, 288, {278, 281, 282, 287}, TMix::WithCrashes},
    // Ctrl+S on a file that had become a link took the link's target for another file.
    {1, 45, {44}, TMix::WithFaults},
};

// The offscreen platform's notes on what it cannot do would bury the findings.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietPlatformNotes);
  QApplication application(argc, argv);
  // Recovery journals go to the test's own data folder, never the user's.
  QStandardPaths::setTestModeEnabled(true);
  std::optional<uint32_t> seed;
  int steps = kFixedSteps;
  std::vector<size_t> only;
  const QStringList args = QCoreApplication::arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--seed")) seed = args[i + 1].toUInt();
    if (args[i] == QLatin1String("--steps")) steps = args[i + 1].toInt();
    if (args[i] == QLatin1String("--only")) {
      for (const QString& index : args[i + 1].split(QLatin1Char(','))) only.push_back(index.toULong());
    }
  }
  bool passed = true;
  if (seed) {
    passed = Walk(*seed, steps, only);
  } else {
    for (uint32_t fixed : kFixedSeeds) passed &= Walk(fixed, steps, {});
    for (const TReplay& replay : kReplays) passed &= Walk(replay.Seed, replay.Steps, replay.Only, replay.Mix);
  }
  return passed ? 0 : 1;
}
