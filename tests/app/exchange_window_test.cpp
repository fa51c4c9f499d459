// Export... and Import... in the window: the translation as it stands goes
// out, and what comes back is one undoable step or, refused, nothing at all.
#include <QMenu>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "tests/support/loaded_window.h"

using namespace glossmith;

// Lets the enum be the type of a test data column. It must stand at global scope, outside the
// namespace below, and ahead of the first addColumn that uses it.
Q_DECLARE_METATYPE(glossmith::TExchangeFormat)

namespace {

// "Inner" is the one item without a line in kLanguage, so the tests use it wherever a new
// translation is needed.
const char* const kMenus = "Main {\nCopy\n:Edit\n}\nEdit {\nPaste\nInner\n}\n";
// The escape \xFC ends at the "g", which is not a hex digit. The single byte FC is ü in this page.
const char* const kLanguage = "Copy=Kopieren\nPaste=Einf\xFCgen\n";  // windows-1252

std::string Po(const std::string& entries) {
  return "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" + entries;
}

// The window with its file dialogs replaced by two members. The handlers read them when called, so
// Export and Import set the member first and trigger the action after.
struct Exchanging : LoadedWindow {
  std::optional<TExportTarget> ExportTarget;
  std::optional<QString> ImportName;
  Exchanging() : LoadedWindow(kMenus, kLanguage) {
    Form.Questions().ChooseExportFile = [this](const QString&) { return ExportTarget; };
    Form.Questions().ChooseImportFile = [this] { return ImportName; };
  }
  // In the format the name's extension says unless another is chosen.
  void Export(const QString& name, std::optional<TExchangeFormat> format = std::nullopt) {
    ExportTarget = TExportTarget{name, format.value_or(ExchangeFormatOf(name.toStdString(), {}))};
    Part<QAction>(Form, "ExportAction")->trigger();
  }
  void Import(const QString& name) {
    ImportName = name;
    Part<QAction>(Form, "ImportAction")->trigger();
  }
  void ImportPo(const std::string& entries) {
    Write("in.po", Po(entries));
    Import(QStringLiteral("in.po"));
  }
};

}  // namespace

// Qt Test runs a slot once for each row of the _data slot named after it. Every test builds its
// own window, so no undo history or box carries over from one to the next.
class ExchangeWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void commandsFollowSaveAsInTheFileMenu();
  void exportThenImportChangesNothing_data();
  void exportThenImportChangesNothing();
  void exportHasTheUnsavedAnswers();
  void exportFailureSaysWhy();
  void importIsOneUndoStep_data();
  void importIsOneUndoStep();
  void refusedImportChangesNothing_data();
  void refusedImportChangesNothing();
  void unreadableFileChangesNothing();
};

// The File menu is taken as the first one in the window's menu bar. Places are counted from Save
// As, so commands may be added above it.
void ExchangeWindowTest::commandsFollowSaveAsInTheFileMenu() {
  Exchanging f;
  const auto* menu = f.Form.findChild<QMenu*>(QStringLiteral("WindowMenu"));
  QVERIFY(menu);
  const QList<QAction*> file = menu->actions().first()->menu()->actions();
  const qsizetype saveAs = file.indexOf(Part<QAction>(f.Form, "SaveAsAction"));
  // indexOf gives -1 for a missing action. Without this check the next line would then accept
  // Export at place 0.
  QVERIFY(saveAs >= 0);
  QCOMPARE(file.indexOf(Part<QAction>(f.Form, "ExportAction")), saveAs + 1);
  QCOMPARE(file.indexOf(Part<QAction>(f.Form, "ImportAction")), saveAs + 2);
  QCOMPARE(Part<QAction>(f.Form, "ExportAction")->objectName(), QStringLiteral("ExportAction"));
  QCOMPARE(Part<QAction>(f.Form, "ImportAction")->objectName(), QStringLiteral("ImportAction"));
}

void ExchangeWindowTest::exportThenImportChangesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<TExchangeFormat>("format");
  QTest::addColumn<QString>("version");  // what the file starts with beyond "<"; "" for PO
  QTest::newRow("PO") << QStringLiteral("out.po") << TExchangeFormat::Po << QString();
  QTest::newRow("XLIFF") << QStringLiteral("out.xlf") << TExchangeFormat::Xliff << QStringLiteral("version=\"1.2\"");
  QTest::newRow("XLIFF, long extension") << QStringLiteral("out.XLIFF") << TExchangeFormat::Xliff
                                         << QStringLiteral("version=\"1.2\"");
  // The extension is the same .xlf as for 1.2, so only the chosen format makes this 2.0. Import
  // gets just the name and has to read both.
  QTest::newRow("XLIFF 2.0") << QStringLiteral("out.xlf") << TExchangeFormat::Xliff2
                             << QStringLiteral("version=\"2.0\"");
}

void ExchangeWindowTest::exportThenImportChangesNothing() {
  QFETCH(QString, name);
  QFETCH(TExchangeFormat, format);
  QFETCH(QString, version);
  Exchanging f;
  f.Export(name, format);
  const std::string exported = f.Read(name.toStdString());
  // The XML formats must start with "<" and PO must not. For PO `version` is empty, which the next
  // search finds in every text, so this line is the real check there.
  QCOMPARE(exported.find('<') == 0, !version.isEmpty());
  QVERIFY2(exported.find(version.toStdString()) != std::string::npos, exported.c_str());
  QVERIFY(exported.find("Kopieren") != std::string::npos);
  f.Import(name);
  QVERIFY(f.Boxes.empty());
  // Lines that come back with the translation they already have must not leave an undo step, not
  // even an empty one, or mark the file as changed.
  QVERIFY(!Part<QAction>(f.Form, "UndoAction")->isEnabled());
  QCOMPARE(f.Form.Document().History()->count(), 0);
  QVERIFY(!f.Form.HasUnsavedChanges());
  QVERIFY(f.Status().contains(QStringLiteral("changed nothing")));
  QCOMPARE(f.Read("language.cfg"), std::string(kLanguage));
}

void ExchangeWindowTest::exportHasTheUnsavedAnswers() {
  Exchanging f;
  // Queued before the trigger, which asks for the translation and takes it from here.
  f.Answers.push_back("Innen");
  ItemAt(Part<QMenuBar>(f.Form, "TestMainMenu"), {"Edit", "Inner"})->trigger();
  QVERIFY(f.Form.HasUnsavedChanges());
  f.Export(QStringLiteral("out.po"));
  const std::string po = f.Read("out.po");
  // Searching across the line end ties the answer to its original; either word alone could stand
  // elsewhere in the file.
  QVERIFY2(po.find("msgid \"Inner\"\nmsgstr \"Innen\"") != std::string::npos, po.c_str());
  // In UTF-8, converted from the language file's page.
  QVERIFY(po.find("msgstr \"Einf\xC3\xBCgen\"") != std::string::npos);
  // An export is no save: the language file keeps its old bytes, and the answer "Innen" is still
  // only in the window.
  QCOMPARE(f.Read("language.cfg"), std::string(kLanguage));
  QVERIFY(f.Status().contains(QStringLiteral("out.po")));
}

// Two ways for writing to fail: the target is itself a folder, then its parent is an ordinary
// file. Boxes adds up within a test, so the second message is at index 1.
void ExchangeWindowTest::exportFailureSaysWhy() {
  Exchanging f;
  QDir().mkdir(QStringLiteral("folder.po"));
  f.Export(QStringLiteral("folder.po"));
  QCOMPARE(f.Boxes.size(), size_t(1));
  QCOMPARE(f.Boxes[0].Icon, QMessageBox::Critical);
  QVERIFY2(f.Boxes[0].Text.contains(QStringLiteral("folder.po")), qPrintable(f.Boxes[0].Text));
  f.Write("blocked", "");
  f.Export(QStringLiteral("blocked/out.po"));  // a file where a folder should be
  QCOMPARE(f.Boxes.size(), size_t(2));
#ifndef _WIN32  // the Windows build gives the system's reason for read-only files only
  QVERIFY2(f.Boxes[1].Text.contains(QStringLiteral("\n\n")), qPrintable(f.Boxes[1].Text));  // the system's reason
#endif
}

// Each row changes exactly one line, since the test expects one undo step and the singular "1
// line". `before` is what Undo must bring back, empty where the table had no line.
void ExchangeWindowTest::importIsOneUndoStep_data() {
  QTest::addColumn<std::string>("entries");
  QTest::addColumn<std::string>("original");
  QTest::addColumn<std::string>("translation");
  QTest::addColumn<std::string>("before");
  QTest::newRow("new line") << std::string("msgid \"Inner\"\nmsgstr \"Innen\"\n") << std::string("Inner")
                            << std::string("Innen") << std::string();
  QTest::newRow("changed line") << std::string("msgid \"Copy\"\nmsgstr \"Kopie\"\n") << std::string("Copy")
                                << std::string("Kopie") << std::string("Kopieren");
  // A translation equal to its original is still stored as a line: GetTranslation gives "Inner"
  // afterwards, where it gave an empty string before.
  QTest::newRow("same as original") << std::string("msgid \"Inner\"\nmsgstr \"Inner\"\n") << std::string("Inner")
                                    << std::string("Inner") << std::string();
  // Of three messages only "Inner" counts. If the fuzzy "X" were taken for "Copy", the status
  // would no longer say 1 line; the empty one for "Paste" must not wipe out Einfügen.
  QTest::newRow("empty and fuzzy ones are left alone")
      << std::string(
             "msgid \"Paste\"\nmsgstr \"\"\n\n#, fuzzy\nmsgid \"Copy\"\nmsgstr \"X\"\n\n"
             "msgid \"Inner\"\nmsgstr \"Innen\"\n")
      << std::string("Inner") << std::string("Innen") << std::string();
}

void ExchangeWindowTest::importIsOneUndoStep() {
  QFETCH(std::string, entries);
  QFETCH(std::string, original);
  QFETCH(std::string, translation);
  QFETCH(std::string, before);
  Exchanging f;
  f.ImportPo(entries);
  QVERIFY(f.Boxes.empty());
  QCOMPARE(f.Form.GetTranslation(original), translation);
  QCOMPARE(f.Form.GetTranslation("Paste"), std::string("Einf\xFCgen"));
  QCOMPARE(f.Form.Document().History()->count(), 1);
  QVERIFY(Part<QAction>(f.Form, "UndoAction")->isEnabled());
  QCOMPARE(f.Status(), QStringLiteral("1 line changed by the import."));
  QCOMPARE(f.Read("language.cfg"), std::string(kLanguage));  // unsaved until Save
  // One Undo has to take back the whole import and return to the saved state, so Undo is then
  // disabled and nothing is left to save.
  Part<QAction>(f.Form, "UndoAction")->trigger();
  QCOMPARE(f.Form.GetTranslation(original), before);
  QVERIFY(!Part<QAction>(f.Form, "UndoAction")->isEnabled());
  QVERIFY(!f.Form.HasUnsavedChanges());
}

void ExchangeWindowTest::refusedImportChangesNothing_data() {
  QTest::addColumn<std::string>("entries");
  QTest::addColumn<QString>("listed");
  // A good message first: it is not taken either.
  const std::string good = "msgid \"Inner\"\nmsgstr \"Innen\"\n\n";
  QTest::newRow("line break") << good + "msgid \"Copy\"\nmsgstr \"Ko\\npie\"\n"
                              << QStringLiteral("Line 7: \u201CCopy\u201D");
  // К, the first letter, is U+041A, which Windows-1252 does not have.
  QTest::newRow("character the page lacks") << good + "msgid \"Copy\"\nmsgstr \"Копия\"\n"
                                            << QStringLiteral("U+041A cannot be written in");
  QTest::newRow("blank at the end") << good + "msgid \"Copy\"\nmsgstr \"Kopie \"\n" << QStringLiteral("Line 7");
  QTest::newRow("two messages disagree") << good + "msgid \"Copy\"\nmsgstr \"A\"\n\nmsgid \"COPY\"\nmsgstr \"B\"\n"
                                         << QStringLiteral("Line 10: \u201CCOPY\u201D. Line 7 gives");
}

void ExchangeWindowTest::refusedImportChangesNothing() {
  QFETCH(std::string, entries);
  QFETCH(QString, listed);
  Exchanging f;
  f.ImportPo(entries);
  QCOMPARE(f.Boxes.size(), size_t(1));
  QCOMPARE(f.Boxes[0].Icon, QMessageBox::Warning);
  const QString text = f.Boxes[0].Text;
  QVERIFY2(text.contains(listed), qPrintable(text));
  QVERIFY(text.contains(QStringLiteral("Nothing was imported")));
  // "Inner" came first and had nothing wrong with it, so an empty result shows that the messages
  // are checked together before one of them is stored.
  QCOMPARE(f.Form.GetTranslation("Inner"), std::string());
  QCOMPARE(f.Form.GetTranslation("Copy"), std::string("Kopieren"));
  QCOMPARE(f.Form.Document().History()->count(), 0);
  QVERIFY(!f.Form.HasUnsavedChanges());
}

void ExchangeWindowTest::unreadableFileChangesNothing() {
  Exchanging f;
  f.ImportPo("msgid \"Inner\"\nmsgstr \"Innen\n");
  QCOMPARE(f.Boxes.size(), size_t(1));
  QVERIFY2(f.Boxes[0].Text.contains(QStringLiteral("Line 5")), qPrintable(f.Boxes[0].Text));
  f.Import(QStringLiteral("missing.po"));
  QCOMPARE(f.Boxes.size(), size_t(2));
  QVERIFY2(f.Boxes[1].Text.contains(QStringLiteral("missing.po")), qPrintable(f.Boxes[1].Text));
  QCOMPARE(f.Form.GetTranslation("Inner"), std::string());
  QCOMPARE(f.Form.Document().History()->count(), 0);
}

QTEST_MAIN(ExchangeWindowTest)
#include "exchange_window_test.moc"
