// What the window keeps per language file beyond its code page: the
// language of the translation, offered from the file's name, remembered, and
// written on export; the files of its translation memory, whose suggestions
// name their file in the Translate box.
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include "app/texts_model.h"
#include "app/translate_box.h"
#include "tests/support/window_fixture.h"

using namespace glossmith;

namespace {

// The base fixture with scripted answers for the window's questions. The handlers capture this
// object and read its members when the window asks, so a test can set Language at a later point,
// and the object must not be copied or moved. Language stays empty until a test fills it.
struct Sources : WindowFixture {
  std::optional<QString> Language;
  QString Offered;
  Sources() {
    Write("menus.cfg", "Main {\nOpen\n}\n");
    // The bytes spell "Відкрити". Besides its content the file's name matters here: "uk" is what
    // the window takes the language from.
    Write("uk.cfg", "Open=\xC2\xB3\xE4\xEA\xF0\xE8\xF2\xE8\n");  // windows-1251
    Form.Questions().AskLanguage = [this](const QString& offered) {
      Offered = offered;
      return Language;
    };
    // Export is answered with the same PO file whatever name the window proposes, so a later
    // export replaces the earlier one.
    Form.Questions().ChooseExportFile = [](const QString&) {
      return std::optional<TExportTarget>(TExportTarget{QStringLiteral("o.po"), TExchangeFormat::Po});
    };
  }
  // Gives the export as the window's state makes it at this moment. The file is read straight
  // after the trigger, so the action has to finish its writing before it returns.
  std::string ExportedPo() {
    Part<QAction>(Form, "ExportAction")->trigger();
    return Read("o.po");
  }
};

}  // namespace

class SourcesWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void languageIsOfferedRememberedAndExported();
  void aTextThatIsNoTagIsRefused();
  void languageNamedAtStartIsRemembered();
  void memorySuggestionsNameTheirFile();
  void aReferenceShowsBesideTheTranslationThroughItsOwnPage();
};

void SourcesWindowTest::languageIsOfferedRememberedAndExported() {
  Sources f;
  f.Load("menus.cfg", "uk.cfg");
  // The sought text holds a backslash and an n, as a PO header spells its line end, not a real
  // newline.
  QVERIFY(f.ExportedPo().find("\"Language: uk\\n\"") != std::string::npos);  // offered by the name alone
  // Typed in lower case with an underscore, the tag comes back in two forms: "uk-UA" in the status
  // bar and "uk_UA" in the PO header.
  f.Language = QStringLiteral("uk_ua");
  Part<QAction>(f.Form, "TranslationLanguageAction")->trigger();
  // The question starts from the language in force, which at this point is still the one from the
  // file name.
  QCOMPARE(f.Offered, QStringLiteral("uk"));
  QCOMPARE(f.Form.statusBar()->currentMessage(), QStringLiteral("This translation is in uk-UA."));
  QVERIFY(f.ExportedPo().find("\"Language: uk_UA\\n\"") != std::string::npos);
  // Kept for the file: another file has its own, and the first has its tag again.
  f.Write("other.cfg", "Open=Auf\n");
  f.Load("menus.cfg", "other.cfg");
  // "other" names no language and none was set for this file, so the header has no Language line
  // at all. A tag leaking over from uk.cfg would show here.
  QVERIFY(f.ExportedPo().find("Language:") == std::string::npos);
  f.Load("menus.cfg", "uk.cfg");
  QVERIFY(f.ExportedPo().find("\"Language: uk_UA\\n\"") != std::string::npos);
}

void SourcesWindowTest::aTextThatIsNoTagIsRefused() {
  Sources f;
  f.Load("menus.cfg", "uk.cfg");
  // BCP 47 subtags are made of letters and digits and have at most eight characters; this text
  // breaks both rules.
  f.Language = QStringLiteral("Ukrainian!");
  Part<QAction>(f.Form, "TranslationLanguageAction")->trigger();
  QCOMPARE(f.Boxes.size(), size_t(1));
  QVERIFY(f.LastBoxText().find("is not a BCP 47 language tag") != std::string::npos);
  // A refusal leaves the earlier language in force: the export still carries "uk".
  QVERIFY(f.ExportedPo().find("\"Language: uk\\n\"") != std::string::npos);
}

// As `glossmith --language TAG MENUFILE LANGFILE` names it.
void SourcesWindowTest::languageNamedAtStartIsRemembered() {
  Sources f;
  // Opens with the code page given, as a start from the command line would, and sets the language
  // without the question.
  f.Form.OpenAtStart({QStringLiteral("menus.cfg"), QStringLiteral("uk.cfg")}, 1251);
  QVERIFY(f.Form.SetTranslationLanguage(QStringLiteral("uk_ua")));
  QVERIFY(f.ExportedPo().find("\"Language: uk_UA\\n\"") != std::string::npos);
  // The refusal is told twice, by the false result and by one message box.
  QVERIFY(!f.Form.SetTranslationLanguage(QStringLiteral("Ukrainian!")));
  QCOMPARE(f.Boxes.size(), size_t(1));
  f.Form.OpenAtStart({QStringLiteral("menus.cfg"), QStringLiteral("uk.cfg")}, std::nullopt);
  Part<QAction>(f.Form, "TranslationLanguageAction")->trigger();
  // The files were opened anew in between, so "uk-UA" comes from what was remembered, and the
  // refused text has not replaced it.
  QCOMPARE(f.Offered, QStringLiteral("uk-UA"));
}

void SourcesWindowTest::memorySuggestionsNameTheirFile() {
  Sources f;
  // Replaces the fixture's menu before the load, so that "&Save" and "Close" are among the texts.
  f.Write("menus.cfg", "Main {\nOpen\n&Save\nClose\n}\n");
  f.Write("team.tmx",
          "<tmx version=\"1.4\"><header srclang=\"en\"/><body>\n"
          "<tu><tuv xml:lang=\"en\"><seg>Save</seg></tuv><tuv xml:lang=\"uk\"><seg>\xD0\x97\xD0\xB1\xD0\xB5"
          "\xD1\x80\xD0\xB5\xD0\xB3\xD1\x82\xD0\xB8</seg></tuv></tu>\n"
          "<tu><tuv xml:lang=\"en\"><seg>Close</seg></tuv><tuv xml:lang=\"uk\"><seg>\xE2\x98\x83</seg></tuv></tu>\n"
          "</body></tmx>\n");
  // Has a translation for "Save" too, but its header says Russian while uk.cfg is Ukrainian. If it
  // were used, "&Save" would get a second suggestion.
  f.Write("ru.po", "msgid \"\"\nmsgstr \"Language: ru\\n\"\n\nmsgid \"Save\"\nmsgstr \"S\"\n");
  f.Load("menus.cfg", "uk.cfg");
  // Suggestions carry bytes in the window's code page, so the page decides both the expected bytes
  // and which characters can be written.
  f.Form.SetCodePage(1251);
  QStringList notes;
  // Keeps the notes shown beside the files on the latest call and answers with the same two files
  // again.
  f.Form.Questions().ChooseMemoryFiles = [&notes](const QStringList&, const QStringList& shown) {
    notes = shown;
    return std::optional<QStringList>(QStringList{QStringLiteral("team.tmx"), QStringLiteral("ru.po")});
  };
  Part<QAction>(f.Form, "TranslationMemoryAction")->trigger();
  QCOMPARE(f.Boxes.size(), size_t(1));  // the Russian file is not used, and the box says so
  QVERIFY(f.LastBoxText().find("ru.po: not used: it translates into ru") != std::string::npos);
  // The second opening is the one that shows notes about the files chosen in the first.
  Part<QAction>(f.Form, "TranslationMemoryAction")->trigger();
  QCOMPARE(notes, (QStringList{QStringLiteral("2 units in uk"), QStringLiteral("not used: it translates into ru")}));

  // The memory holds "Save" without an access key. The lookup matches it all the same and puts "&"
  // before the translation, since the original has one.
  std::vector<TSuggestion> save = f.Form.SuggestionsWithMemoryFor("&Save");
  QCOMPARE(save.size(), size_t(1));
  QCOMPARE(save[0].Kind, TSuggestionKind::Memory);
  QCOMPARE(save[0].Translation, std::string("&\xC7\xE1\xE5\xF0\xE5\xE3\xF2\xE8"));  // windows-1251, key fitted
  // Three spaces part the fields of a line; section() from 2 drops the first two and leaves the
  // note on the source.
  QCOMPARE(SuggestionLine(0, save[0]).section(QStringLiteral("   "), 2),
           QStringLiteral("(memory team.tmx, same text: Save)"));
  // U+2603 has no place in windows-1251: shown with the reason, never taken.
  std::vector<TSuggestion> close = f.Form.SuggestionsWithMemoryFor("Close");
  QCOMPARE(close.size(), size_t(1));
  QVERIFY(close[0].Unwritable == U'\u2603');
  QVERIFY(SuggestionLine(0, close[0]).contains(QStringLiteral("U+2603 cannot be written in Cyrillic (Windows-1251)")));
}

// A Ukrainian translation in windows-1251 beside a Russian one in UTF-8:
// the Reference column and the Translate box's line read it through its page.
void SourcesWindowTest::aReferenceShowsBesideTheTranslationThroughItsOwnPage() {
  Sources f;
  f.Write("menus.cfg", "Main {\n&Open...\nClose\n}\n");
  f.Write("ru.cfg", "&Open...=&\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C...\n");
  f.Load("menus.cfg", "uk.cfg");
  f.Form.SetCodePage(1251);
  // What the window offered on the latest call, file and code page.
  std::pair<QString, int> asked;
  f.Form.Questions().ChooseReference = [&asked](const QString& file, int page) {
    // Code page 65001 is UTF-8, unlike the window's 1251. Read through the wrong page, the Russian
    // text would come out garbled in the comparisons below.
    asked = {file, page};
    return std::optional<std::pair<QString, int>>({QStringLiteral("ru.cfg"), 65001});
  };
  Part<QAction>(f.Form, "ReferenceAction")->trigger();
  // With no reference chosen yet, the file is empty and the page is the one set for the
  // translation.
  QCOMPARE(asked, (std::pair<QString, int>{QString(), 1251}));
  QVERIFY(f.Boxes.empty());
  const QString russian = QStringLiteral("&\u041E\u0442\u043A\u0440\u044B\u0442\u044C...");
  QCOMPARE(f.Form.ReferenceLine("&Open..."), QStringLiteral("Russian: \u201C") + russian + QStringLiteral("\u201D"));
  // ru.cfg has no line for "Close", so there is no reference to show, not even an empty quotation.
  QCOMPARE(f.Form.ReferenceLine("Close"), QString());
  const auto* model = qobject_cast<const TTextsModel*>(Part<QTableView>(f.Form, "TextsView")->model());
  QVERIFY(model);
  // RowOf gives -1 for a text that is not listed, which would make the index below invalid.
  const int row = model->RowOf("&Open...");
  QVERIFY(row >= 0);
  QCOMPARE(model->data(model->index(row, TTextsModel::ReferenceColumn), Qt::DisplayRole).toString(), russian);
  QCOMPARE(model->headerData(TTextsModel::ReferenceColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
           QStringLiteral("Reference"));
  // Remembered for the file, offered again; an empty name takes it away.
  f.Form.Questions().ChooseReference = [&asked](const QString& file, int page) {
    asked = {file, page};
    return std::optional<std::pair<QString, int>>({QString(), 1251});
  };
  Part<QAction>(f.Form, "ReferenceAction")->trigger();
  // The page comes back together with the file: 65001 again, not the window's 1251.
  QCOMPARE(asked, (std::pair<QString, int>{QStringLiteral("ru.cfg"), 65001}));
  QCOMPARE(f.Form.ReferenceLine("&Open..."), QString());
}

QTEST_MAIN(SourcesWindowTest)
#include "sources_window_test.moc"
