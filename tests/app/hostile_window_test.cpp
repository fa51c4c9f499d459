// Hostile files through the whole window: the Load command must finish, build
// bounded previews, leave at most one line in the debug pane and show no box;
// failed saves must show the error box and keep the old file byte for byte.
#include <sys/stat.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QtTest>
#include <functional>
#include <random>
#include <string>

#include "preview/preview_builder.h"
#include "tests/support/file_sandbox.h"
#include "tests/support/window_fixture.h"

using namespace glossmith;

namespace {

constexpr size_t kTenMegabytes = 10 << 20;

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  text.reserve(piece.size() * static_cast<size_t>(times));
  for (int i = 0; i < times; ++i) text.append(piece);
  return text;
}

std::string Name(char prefix, int level) {
  std::string name(1, prefix);
  for (int i = 0; i <= level; ++i) name += static_cast<char>('a' + i % 26);
  return name;
}

// Definitions L0..L40, each holding the next one twice: 2^40 entries if
// expanded naively. `twice` is how each level refers to the next.
std::string BinaryTree(const std::string& reference, const std::string& leaf) {
  std::string text = "Main {\n:" + Name('L', 0) + "\n}\n";
  for (int level = 0; level < 40; ++level) {
    const std::string next = reference + Name('L', level + 1) + "\n";
    text += Name('L', level) + " {\n" + next + next + "}\n";
  }
  return text + Name('L', 40) + " {\n" + leaf + "}\n";
}

std::string Garbage(size_t size) {
  std::mt19937 random(20261217);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() % 255 + 1);  // no NUL: all of it is read
  return bytes;
}

size_t CountItems(const QWidget* menu) {
  size_t count = 0;
  for (const TPreviewItem* item : PreviewItems(menu)) count += 1 + (item->menu() ? CountItems(item->menu()) : 0);
  return count;
}

struct HostileMenu {
  const char* name;
  std::function<std::string()> bytes;
  int logLines;  // the debug pane's new lines, exactly
  std::function<void(WindowFixture&)> check;
};

const HostileMenu kHostileMenus[] = {
    {"ten megabyte line", [] { return "Main {\n" + std::string(kTenMegabytes, 'x'); }, 0,
     [](WindowFixture& f) {
       const auto bar = PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"));
       QCOMPARE(bar.size(), size_t(1));
       QVERIFY(bar[0]->Caption() == std::string(kTenMegabytes, 'x'));
     }},
    {"hundred thousand nested blocks and surplus endifs",
     [] { return "Main {\n" + Repeated("%ifplugin p\n", 100000) + "Deep\n" + Repeated("%endif\n", 200000) + "}\n"; }, 1,
     [](WindowFixture& f) {
       QCOMPARE(Part<QListWidget>(f.Form, "PluginCheckList")->count(), 1);
       QVERIFY(!PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->Visible());
     }},
    {"binary tree of inclusions with empty leaves", [] { return BinaryTree("!", ""); }, 1,
     [](WindowFixture& f) { QCOMPARE(CountItems(Part<QMenuBar>(f.Form, "TestMainMenu")), size_t(1)); }},
    {"binary tree of inclusions with an entry in each leaf", [] { return BinaryTree("!", "Leaf\n"); }, 1,
     [](WindowFixture& f) {
       QCOMPARE(CountItems(Part<QMenuBar>(f.Form, "TestMainMenu")), size_t(1 + TPreviewBuilder::kMaxItemsPerMenu));
     }},
    {"submenu that opens its own definition",
     [] { return std::string("Main {\n:Main\nA\n}\nDocumentPopup {\n:DocumentPopup\n}\n"); }, 1,
     [](WindowFixture& f) {
       const auto bar = PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"));
       QCOMPARE(bar.size(), size_t(2));
       QCOMPARE(bar[0]->Caption(), std::string("Main"));
       QCOMPARE(CountItems(Part<QMenuBar>(f.Form, "TestMainMenu")), size_t(2));
     }},
    {"only NUL bytes", [] { return std::string(1 << 20, '\0'); }, 0,
     [](WindowFixture& f) { QCOMPARE(CountItems(Part<QMenuBar>(f.Form, "TestMainMenu")), size_t(0)); }},
    {"random bytes", [] { return "Main {\n" + Garbage(4 << 20); }, -1,
     [](WindowFixture& f) {
       const QStringList lines = DebugLines(f.Form);
       for (qsizetype i = 1; i < lines.size(); ++i) QVERIFY(lines[i].startsWith(QStringLiteral("ERROR: Command(): ")));
     }},
};

// The file names of the window's edits, made absolute.
struct SandboxWindow : WindowFixture {
  test::TFileSandbox Sandbox;

  void LoadFrom(const std::string& menus, const std::string& language) { Load(menus, language); }
};

}  // namespace

class HostileWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void hostileMenuFilesLoadWithinBounds_data();
  void hostileMenuFilesLoadWithinBounds();
  void longConditionIsEvaluatedOncePerSwitch();
  void hostileLanguageFiles();
  void failedSavesKeepTheOldFile_data();
  void failedSavesKeepTheOldFile();
};

void HostileWindowTest::hostileMenuFilesLoadWithinBounds_data() {
  QTest::addColumn<int>("index");
  for (size_t i = 0; i < std::size(kHostileMenus); ++i) QTest::newRow(kHostileMenus[i].name) << static_cast<int>(i);
}

void HostileWindowTest::hostileMenuFilesLoadWithinBounds() {
  QFETCH(int, index);
  const HostileMenu& c = kHostileMenus[index];
  WindowFixture f;
  f.Write("menus.cfg", c.bytes());
  f.Write("language.cfg", "A=B\r\n");
  f.Load("menus.cfg");
  QVERIFY2(f.Boxes.empty(), f.LastBoxText().c_str());
  if (c.logLines >= 0) QCOMPARE(DebugLines(f.Form).size(), 1 + c.logLines);
  c.check(f);
  f.Form.RefreshButtonClick();  // and again, over the built previews
  QVERIFY(f.Boxes.empty());
}

// Five megabytes of condition over a million entries in a hundred submenus:
// each build and each switch evaluates the condition once, not once per item,
// so this finishes.
void HostileWindowTest::longConditionIsEvaluatedOncePerSwitch() {
  WindowFixture f;
  std::string menus = "Main {\n%ifplugin " + std::string(5 << 20, 'p') + "\n";
  for (int i = 0; i < 100; ++i) menus += ":" + Name('S', i) + "\n";
  menus += "}\n";
  for (int i = 0; i < 100; ++i) menus += Name('S', i) + " {\n" + Repeated("x\n", 10000) + "}\n";
  f.Write("menus.cfg", menus);
  f.Load("menus.cfg", "nosuch.cfg");
  QCOMPARE(f.Boxes.size(), size_t(1));  // the warning about the language file
  const QStringList lines = DebugLines(f.Form);
  QCOMPARE(lines.size(), 2);
  QVERIFY(lines[1].contains(QStringLiteral("not built beyond 200000 items")));
  QCOMPARE(CountItems(Part<QMenuBar>(f.Form, "TestMainMenu")), size_t(TPreviewBuilder::kDefaultItemLimit));
  const auto bar = PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"));
  const auto first = PreviewItems(bar.front()->menu());
  QVERIFY(!bar.front()->Visible() && !first.front()->Visible() && !first.back()->Visible());

  QCOMPARE(Part<QListWidget>(f.Form, "PluginCheckList")->count(), 1);
  for (const Qt::CheckState state : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
    Part<QListWidget>(f.Form, "PluginCheckList")->item(0)->setCheckState(state);
    const bool on = state == Qt::Checked;
    QVERIFY(bar.front()->Visible() == on && first.front()->Visible() == on && first.back()->Visible() == on);
  }
  QCOMPARE(DebugLines(f.Form).size(), 2);
}

void HostileWindowTest::hostileLanguageFiles() {
  SandboxWindow f;
  const std::string menus = f.Sandbox.Path("menus.cfg");
  const std::string language = f.Sandbox.Path("language.cfg");
  test::WriteBytes(menus, "Main {\nOpen\n}\n");

  test::WriteBytes(language, "Open = " + std::string(kTenMegabytes, 'y'));
  f.LoadFrom(menus, language);
  QVERIFY(f.Boxes.empty());
  QVERIFY(PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->Caption() == std::string(kTenMegabytes, 'y'));
  f.Form.SaveButtonClick();
  QVERIFY(f.Boxes.empty());
  QVERIFY(test::ReadBytes(language) == "Open=" + std::string(kTenMegabytes, 'y') + "\r\n");

  // A folder is refused before anything is read: the previews stay as they were.
  f.LoadFrom(menus, f.Sandbox.Folder());
  QCOMPARE(f.LastBoxText(), f.Sandbox.Folder() + " is not a regular file.");
  QVERIFY(PreviewItems(Part<QMenuBar>(f.Form, "TestMainMenu"))[0]->Caption() == std::string(kTenMegabytes, 'y'));
  QCOMPARE(DebugLines(f.Form).size(), 1);
}

// Faults staged on real file systems; mounting needs root, and a case that
// cannot be staged here is skipped with the reason.
using Stager = bool (*)(test::TFileSandbox&, std::string& whyNot);

struct SaveFault {
  const char* name;
  size_t mountBytes;  // a tmpfs of this size for the folder "place"; 0: none
  Stager stage;       // after the old file is written
  const char* message;
};

bool MakeMountReadOnly(test::TFileSandbox& s, std::string& whyNot) { return s.RemountReadOnly("place", whyNot); }
bool MakeFolderReadOnly(test::TFileSandbox& s, std::string& whyNot) {
  if (test::IgnoresFolderPermissions(s)) {
    whyNot = "this process writes into read-only folders anyway (root); the read-only mount stages the case";
    return false;
  }
  return chmod(s.Path("place").c_str(), 0555) == 0;
}
bool Nothing(test::TFileSandbox&, std::string&) { return true; }

// The old file fills more than half of the small file system, so the new one
// cannot be written beside it.
const std::string kOldLanguage = "Open=Ouvrir\r\n" + Repeated("note line of some length\r\n", 1500);

const SaveFault kSaveFaults[] = {
    {"read-only folder", 0, MakeFolderReadOnly, "Cannot create file FILE.\n\nPermission denied"},
    {"read-only mount", 1 << 20, MakeMountReadOnly, "Cannot create file FILE.\n\nRead-only file system"},
    {"full file system", 64 << 10, Nothing, "The file could not be written completely.\n\nNo space left on device"},
};

void HostileWindowTest::failedSavesKeepTheOldFile_data() {
  QTest::addColumn<int>("index");
  for (size_t i = 0; i < std::size(kSaveFaults); ++i) QTest::newRow(kSaveFaults[i].name) << static_cast<int>(i);
}

void HostileWindowTest::failedSavesKeepTheOldFile() {
  QFETCH(int, index);
  const SaveFault& fault = kSaveFaults[index];
  SandboxWindow f;
  std::string whyNot;
  QDir().mkpath(QString::fromStdString(f.Sandbox.Path("place")));
  if (fault.mountBytes > 0 && !f.Sandbox.MountTmpfs("place", fault.mountBytes, whyNot)) QSKIP(whyNot.c_str());
  const std::string menus = f.Sandbox.Path("menus.cfg");
  const std::string language = f.Sandbox.Path("place/language.cfg");
  test::WriteBytes(menus, "Main {\nOpen\nClose\n}\n");
  test::WriteBytes(language, kOldLanguage);
  if (!fault.stage(f.Sandbox, whyNot)) QSKIP(whyNot.c_str());

  f.LoadFrom(menus, language);
  QVERIFY(f.Boxes.empty());
  f.Answers.push_back("Fermer");
  ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Close"})->trigger();
  f.Form.SaveButtonClick();

  QCOMPARE(f.Boxes.size(), size_t(1));
  std::string expected = fault.message;
  if (const size_t at = expected.find("FILE"); at != std::string::npos) expected.replace(at, 4, language);
  QCOMPARE(f.Boxes[0].Text.toStdString(), expected);
  QCOMPARE(f.Boxes[0].Caption, QStringLiteral("Glossmith"));
  QCOMPARE(f.Boxes[0].Icon, QMessageBox::Critical);
  QVERIFY(test::ReadBytes(language) == kOldLanguage);
  QCOMPARE(f.Sandbox.Entries("place"), std::vector<std::string>{"language.cfg"});
  QVERIFY(f.Form.isWindowModified());  // the edit is still unsaved
}

QTEST_MAIN(HostileWindowTest)
#include "hostile_window_test.moc"
