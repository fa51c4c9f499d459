// Spelling and terminology in the window: misspelled words underlined as the
// translator types (never while an input method composes), the context
// menu's suggestions, "Add to dictionary" and "Ignore", and the Checks pane
// with the dictionary and glossary remembered for the language file.
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTableView>
#include <QtTest>
#include <cstdlib>

#include "app/spell_underline.h"
#include "app/texts_model.h"
#include "app/texts_pane.h"
#include "app/window_settings.h"
#include "app/wording_aids.h"
#include "checks/spell_dictionaries.h"
#include "checks/speller.h"
#include "list_lines.h"
#include "platform/files.h"
#include "platform/user_folders.h"
#include "tests/support/window_fixture.h"

using namespace glossmith;

namespace {

// Empty where no de_DE dictionary is installed; the tests that need its words skip themselves
// then.
std::optional<TDictionaryFiles> German() { return DictionaryNamed(FindDictionaries(DictionaryFolders()), "de_DE"); }

// A field whose words the German dictionary checks as they are typed, with
// `personal` as its word list and `original` as the text it translates.
struct GermanField {
  // The order of the members matters. Underline holds a pointer to Edit and a callback that hands
  // out Speller, so both are declared before it: they are built first and destroyed last.
  TSpeller Speller;
  QLineEdit Edit;
  TSpellUnderline Underline;
  explicit GermanField(const TDictionaryFiles& german, const std::string& personal = "", const QString& original = {})
      : Speller(german, personal),
        Underline(
            &Edit, [this] { return &Speller; }, original) {}
};

// Finds an entry by its visible text or its object name. Suggestions are known by their text, the
// fixed entries by names such as "IgnoreWordAction". The first match is returned, or null if there
// is none, which the tests also use to show that an entry is absent.
QAction* ActionNamed(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text || action->objectName() == text) return action;
  }
  return nullptr;
}

}  // namespace

class SpellingWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this slot once, before the test functions, so the folders are redirected before a
  // word list is opened.
  void initTestCase();
  void underlinesMisspelledWordsAsTyped();
  void leavesTheMarksAloneWhileAnInputMethodComposes();
  void contextMenuSuggestsAndKeepsTheAccessKey();
  void addToDictionaryAndIgnore();
  void checksPaneListsSpellingAndTerminology();
  void languageOfTheTranslationFromTheFileName();
  void dictionaryOfferedFromTheTranslationsLanguage();

 private:
  // A member, so the folder lasts through all the tests; QTemporaryDir removes it when the test
  // object is destroyed.
  QTemporaryDir data_;
};

void SpellingWindowTest::initTestCase() {
  // The personal word lists go to the test's own data folder, never the user's.
  qputenv("XDG_DATA_HOME", data_.path().toUtf8());
  // Windows programs find their data folder through APPDATA, Linux ones through XDG_DATA_HOME.
  // With both set, the test needs no switch by platform.
  qputenv("APPDATA", data_.path().toUtf8());
}

void SpellingWindowTest::underlinesMisspelledWordsAsTyped() {
  const std::optional<TDictionaryFiles> german = German();
  if (!german) QSKIP("no de_DE dictionary (scripts/install-deps installs one)");
  GermanField field(*german, "", QStringLiteral("Print pre&view"));
  QLineEdit& edit = field.Edit;
  TSpellUnderline& underline = field.Underline;
  QTest::keyClicks(&edit, QStringLiteral("Neue Dr&uckforschau"));
  // A mark is a start and a length in the field's own text, "&" included. "Neue " takes 0 to 4, so
  // the word starts at 5, and its 13 letters and the "&" make 14.
  QCOMPARE(underline.Marked(), (QList<QPair<int, int>>{{5, 14}}));
  // Marking keeps the selection and the cursor: the boxes open with the caption selected.
  edit.setText(QStringLiteral("Druckforschau"));
  edit.selectAll();
  // Marks once more by hand, with the selection in place, to show that marking itself does not
  // disturb it.
  underline.Mark();
  QCOMPARE(edit.selectedText(), QStringLiteral("Druckforschau"));
  QCOMPARE(underline.Marked(), (QList<QPair<int, int>>{{0, 13}}));
  // Correcting the word clears its mark without a call to Mark().
  edit.setText(QStringLiteral("Druckvorschau"));
  QCOMPARE(underline.Marked(), (QList<QPair<int, int>>{}));
  // Without a dictionary nothing is marked.
  TSpellUnderline none(
      &edit, [] { return static_cast<TSpeller*>(nullptr); }, QString());
  // The field's own underline watches this edit too and would mark the word, so the marks are
  // asked of the one without a speller.
  edit.setText(QStringLiteral("Druckforschau"));
  QCOMPARE(none.Marked(), (QList<QPair<int, int>>{}));
}

void SpellingWindowTest::leavesTheMarksAloneWhileAnInputMethodComposes() {
  const std::optional<TDictionaryFiles> german = German();
  if (!german) QSKIP("no de_DE dictionary");
  GermanField field(*german);
  QLineEdit& edit = field.Edit;
  TSpellUnderline& underline = field.Underline;
  edit.setText(QStringLiteral("Fenstre "));
  QCOMPARE(underline.Marked(), (QList<QPair<int, int>>{{0, 7}}));
  // Text that is still being composed, with nothing committed: from here on the field counts as
  // composing.
  QInputMethodEvent composing(QStringLiteral("\u3075"), {});
  QCoreApplication::sendEvent(&edit, &composing);
  edit.setText(QStringLiteral("Fenster Fenstre"));  // while composing: the marks wait
  // Checked at once, the new text would be marked at 8, as "Fenster" is right and "Fenstre" wrong.
  // The old mark proves that the check was held back.
  QCOMPARE(underline.Marked(), (QList<QPair<int, int>>{{0, 7}}));
  QInputMethodEvent committed;
  // An event with an empty composition and a commit string ends the composing. The "x" lands at
  // the cursor, which setText left at the end.
  committed.setCommitString(QStringLiteral("x"));
  QCoreApplication::sendEvent(&edit, &committed);
  QCOMPARE(edit.text(), QStringLiteral("Fenster Fenstrex"));
  // The delayed check now runs on the whole text: "Fenstrex" starts at 8 and has 8 letters.
  QCOMPARE(underline.Marked(), (QList<QPair<int, int>>{{8, 8}}));
}

void SpellingWindowTest::contextMenuSuggestsAndKeepsTheAccessKey() {
  const std::optional<TDictionaryFiles> german = German();
  if (!german) QSKIP("no de_DE dictionary");
  GermanField field(*german);
  QLineEdit& edit = field.Edit;
  TSpellUnderline& underline = field.Underline;
  edit.setText(QStringLiteral("Neue Dr&uckforschau"));
  // Position 8 is the "u" behind the "&", inside the marked word. The menu owns its actions, so it
  // has to stay alive until the suggestion is triggered.
  std::unique_ptr<QMenu> menu = underline.ContextMenuAt(8);
  // The suggestion is listed without "&", since the dictionary knows nothing of access keys.
  QAction* right = ActionNamed(*menu, QStringLiteral("Druckvorschau"));
  QVERIFY(right);
  QVERIFY(ActionNamed(*menu, QStringLiteral("AddToDictionaryAction")));
  QVERIFY(ActionNamed(*menu, QStringLiteral("IgnoreWordAction")));
  right->trigger();
  // The "&" is put back before the same letter, the "u", so choosing a suggestion does not cost
  // the caption its access key.
  QCOMPARE(edit.text(), QStringLiteral("Neue Dr&uckvorschau"));
  QCOMPARE(underline.Marked(), (QList<QPair<int, int>>{}));
  // Away from a marked word: the edit's own menu alone.
  QVERIFY(!ActionNamed(*underline.ContextMenuAt(1), QStringLiteral("AddToDictionaryAction")));
}

void SpellingWindowTest::addToDictionaryAndIgnore() {
  const std::optional<TDictionaryFiles> german = German();
  if (!german) QSKIP("no de_DE dictionary");
  // Lies in the test's data folder, as initTestCase has redirected it.
  const std::string personal = PersonalWordsFile("de_DE");
  GermanField field(*german, personal);
  QLineEdit& edit = field.Edit;
  TSpellUnderline& underline = field.Underline;
  QSignalSpy changed(&underline, &TSpellUnderline::WordsChanged);
  // Neither word is in the dictionary. The first takes 0 to 12 and the second starts at 14, so
  // positions 2 and 16 below fall inside them.
  edit.setText(QStringLiteral("Glossmithwort Xylofonix"));
  QCOMPARE(underline.Marked().size(), 2);
  // The menu is a temporary that lives to the end of the statement, long enough for the trigger.
  ActionNamed(*underline.ContextMenuAt(2), QStringLiteral("AddToDictionaryAction"))->trigger();
  ActionNamed(*underline.ContextMenuAt(16), QStringLiteral("IgnoreWordAction"))->trigger();
  QCOMPARE(underline.Marked(), (QList<QPair<int, int>>{}));
  // One signal for the added word and one for the ignored word: both change what counts as
  // misspelled.
  QCOMPARE(changed.count(), 2);
  QFile list(QString::fromStdString(personal));
  QVERIFY(list.open(QIODevice::ReadOnly));
  QCOMPARE(list.readAll(), QByteArray("Glossmithwort\n"));  // the ignored word is not kept

  // A list that cannot be written: the word is known for now, and the user told.
  QFile blocker(data_.filePath(QStringLiteral("blocker")));
  // A plain file where the word list's path needs a folder, so neither the folder "words" nor the
  // list can be created there.
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  TSpeller unkept(*german, data_.filePath(QStringLiteral("blocker/words/de_DE.txt")).toStdString());
  TSpellUnderline second(
      &edit, [&unkept] { return &unkept; }, QString());
  std::vector<TMessageBox> boxes;
  // Catches the message box instead of showing it. The hook holds a reference to the local list,
  // so it is taken away again before the list goes out of scope.
  SetMessageBoxHook([&boxes](const TMessageBox& box) { boxes.push_back(box); });
  edit.setText(QStringLiteral("Unkeptwortx"));
  ActionNamed(*second.ContextMenuAt(2), QStringLiteral("AddToDictionaryAction"))->trigger();
  SetMessageBoxHook({});
  // The failed write does not undo the addition in memory.
  QCOMPARE(second.Marked(), (QList<QPair<int, int>>{}));
  QCOMPARE(boxes.size(), size_t(1));
  QVERIFY2(boxes[0].Text.contains(QStringLiteral("\u201CUnkeptwortx\u201D could not be added")),
           qPrintable(boxes[0].Text));
}

void SpellingWindowTest::checksPaneListsSpellingAndTerminology() {
  if (!German()) QSKIP("no de_DE dictionary");
  WindowFixture f;
  f.Write(
      "menus.cfg",
      "Main {\n:&File\n}\n&File {\nPrint pre&view = a\n&Open link = b\nNew &window = c\nClose &all windows = d\n}\n");
  // Single-byte German text: F6 is "ö" and DF is "ß". The literals are split after these escapes
  // because a hex escape takes in all hex digits that follow, and "f" and "e" are such digits.
  f.Write("language.cfg",
          "&File=&Datei\r\nPrint pre&view=Dr&uckforschau\r\n&Open link=&Link \xF6"
          "ffnen\r\n"
          "New &window=Neues &Fenster\r\nClose &all windows=Alle Fenster &schlie\xDF"
          "en\r\n");
  // "&Open link" is translated with "Link" and breaks the first term. Both window texts use
  // "Fenster" and keep the second.
  f.Write("terms.csv", "link,Verkn\xC3\xBCpfung\nwindow,Fenster\n");
  // Chosen for this language file in an earlier run.
  const QString languageFile = QDir(f.Dir.path()).absoluteFilePath(QStringLiteral("language.cfg"));
  // Settings of a file are kept under its absolute path. They are written before the load, which
  // picks them up.
  TWindowSettings().SetFileValue(QStringLiteral("dictionaries"), languageFile, QStringLiteral("de_DE"));
  TWindowSettings().SetFileValue(QStringLiteral("glossaries"), languageFile,
                                 QDir(f.Dir.path()).absoluteFilePath(QStringLiteral("terms.csv")));
  f.Load("menus.cfg");
  auto* list = Part<QListView>(f.Form, "ChecksList");
  // The checks' results arrive some time after the load, so the test waits. Two lines are the
  // least to expect: one misspelling and one glossary problem.
  QTRY_VERIFY(LinesOf(list).size() >= 2);
  const QStringList lines = LinesOf(list);
  // The problem names the word without its "&", although the file has "Dr&uckforschau".
  QVERIFY2(lines.filter(QStringLiteral("does not know \u201CDruckforschau\u201D")).size() == 1,
           qPrintable(lines.join('\n')));
  QVERIFY2(lines.filter(QStringLiteral("glossary term \u201Clink\u201D")).size() == 1, qPrintable(lines.join('\n')));
  QVERIFY2(lines.filter(QStringLiteral("glossary term \u201Cwindow\u201D")).isEmpty(), qPrintable(lines.join('\n')));

  // The Texts list's editor tells the glossary's terms beside its suggestions.
  auto* pane = Part<TTextsPane>(f.Form, "TextsPane");
  auto* view = pane->findChild<QTableView*>();
  const int row = static_cast<TTextsModel*>(view->model())->RowOf("&Open link");
  QVERIFY(row >= 0);
  // The editor opens on the current cell, so the translation column is made current first.
  view->setCurrentIndex(view->model()->index(row, TTextsModel::TranslationColumn));
  QVERIFY(pane->EditCurrent());
  QVERIFY2(pane->Suggestions()->text().contains(QStringLiteral("Glossary: link → Verknüpfung")),
           qPrintable(pane->Suggestions()->text()));
  QVERIFY(pane->Editor());

  // Choosing no dictionary takes the spelling problems away, and is remembered.
  Part<TWordingAids>(f.Form, "WordingAids")->ChooseDictionary(QString());
  // The texts are checked again in the background of the event loop, so the old problem may stay
  // listed for a moment.
  QTRY_VERIFY(LinesOf(list).filter(QStringLiteral("Druckforschau")).isEmpty());
  // The same key held "de_DE" before; reading it back empty shows that the choice of none reached
  // the settings.
  QCOMPARE(TWindowSettings().FileValue(QStringLiteral("dictionaries"), languageFile).toString(), QString());
}

void SpellingWindowTest::languageOfTheTranslationFromTheFileName() {
  // Covers a bare code, a code behind another word, a language's English and German names, and a
  // path before the name. The result is in lower case and keeps the separator of the name: "ru_RU"
  // gives "ru_ru", "pt-BR" gives "pt-br".
  const std::pair<const char*, const char*> cases[] = {
      {"de.cfg", "de"},       {"menus_ru_RU.lng", "ru_ru"}, {"German.cfg", "de"}, {"/x/Deutsch-neu.cfg", "de"},
      {"pt-BR.cfg", "pt-br"},
  };
  for (const auto& [file, language] : cases) {
    QCOMPARE(TranslationLanguageOf(QString::fromUtf8(file)), QString::fromUtf8(language));
  }
}

// Two made-up dictionaries in the user's folder; a chosen one stays whatever
// the language, an offered one follows it.
void SpellingWindowTest::dictionaryOfferedFromTheTranslationsLanguage() {
  // Within the test's data folder, so the dictionaries are found as a user's own would be, and
  // this test needs none installed.
  const QString folder = QString::fromStdString(JoinPath(UserDataFolder(), "dictionaries"));
  QVERIFY(QDir().mkpath(folder));
  for (const char* name : {"de_LU", "eo"}) {
    // The smallest pair of Hunspell files: the .aff file states the encoding, and the .dic file
    // starts with its number of words.
    for (const auto& [extension, text] : {std::pair{".aff", "SET UTF-8\n"}, std::pair{".dic", "1\nHallo\n"}}) {
      QFile file(folder + u'/' + QString::fromLatin1(name) + QString::fromLatin1(extension));
      // The file is closed at the end of each round, so its text is on disk before the window
      // looks for dictionaries.
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) > 0);
    }
  }
  WindowFixture f;
  f.Write("menus.cfg", "Main {\nOpen\n}\n");
  f.Write("language.cfg", "Open=Offnen\n");
  f.Write("other.cfg", "Open=Offnen\n");
  auto* aids = Part<TWordingAids>(f.Form, "WordingAids");
  f.Load("menus.cfg");
  QVERIFY(f.Form.SetTranslationLanguage(QStringLiteral("de-LU")));
  // The language tag has a hyphen and the dictionary's name an underscore; they are matched all
  // the same.
  QCOMPARE(aids->DictionaryName(), QStringLiteral("de_LU"));
  QVERIFY(f.Form.SetTranslationLanguage(QStringLiteral("eo")));
  // Nobody chose de_LU by hand, so the offer gives way to the new language. "eo" is now also what
  // is remembered for language.cfg.
  QCOMPARE(aids->DictionaryName(), QStringLiteral("eo"));
  f.Load("menus.cfg", "other.cfg");
  QVERIFY(f.Form.SetTranslationLanguage(QStringLiteral("de-LU")));
  // other.cfg gets a language of its own, which must leave the one of language.cfg alone.
  QCOMPARE(aids->DictionaryName(), QStringLiteral("de_LU"));
  // The language remembered for a file rules from its load on.
  f.Load("menus.cfg");
  QCOMPARE(aids->DictionaryName(), QStringLiteral("eo"));
  // Choosing none is a choice like any other: the language set next has a matching dictionary, yet
  // it is not offered.
  aids->ChooseDictionary(QString());
  QVERIFY(f.Form.SetTranslationLanguage(QStringLiteral("de-LU")));
  QCOMPARE(aids->DictionaryName(), QString());
}

QTEST_MAIN(SpellingWindowTest)
#include "spelling_window_test.moc"
