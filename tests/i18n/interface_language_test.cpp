// The interface language: chosen from the system's list or the settings,
// installed with Qt's own translations from the embedded files, switched at
// once (widgets hear of it); and the texts the window takes from below worded
// in it: plural forms, file errors with the system's reason, code pages.
#include "app/interface_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QtTest>
#include <cerrno>
#include <new>
#include <stdexcept>

#include "app/window_settings.h"
#include "checks/problem_texts.h"
#include "messages/error_texts.h"
#include "platform/code_page_labels.h"
#include "platform/code_pages.h"
#include "platform/errors.h"

using namespace glossmith;

namespace {

// Counts the language changes a widget is told of.
class TListener : public QLabel {
 public:
  // Only ever counts up; a test that waits for a second change has to set it back to 0 first.
  int Changes = 0;

 protected:
  // Counts first, then hands every event on, so that the label still reacts as a QLabel does.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) ++Changes;
    QLabel::changeEvent(event);
  }
};

}  // namespace

// Qt Test finds the slots by name: initTestCase runs once at the start, cleanup after each test
// function and after each row of data, and a slot ending in _data fills the table for its
// namesake.
class InterfaceLanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanup();
  void resolvesTheChoiceThenTheSystemsList_data();
  void resolvesTheChoiceThenTheSystemsList();
  void everyShippedLanguageIsEmbeddedWithQtsOwn();
  void choosingSwitchesAtOnceAndIsRemembered();
  void russianPluralAndArgumentForms_data();
  void russianPluralAndArgumentForms();
  void fileErrorsNameTheFileAndTheSystemsReason();
  void codePageLabelsFollowTheOfferedPages();
};

void InterfaceLanguageTest::initTestCase() {
  // Both calls must come before the first QSettings object, since a path set later does not reach
  // objects that exist already. Choosing a language stores it, and these calls redirect the
  // standard folders and user-scope INI settings. The folder name is fixed, so what one run stores
  // is still there in the next.
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir::tempPath() + QStringLiteral("/glossmith-i18n"));
}

// Puts English back even after a test that failed halfway. The file error and code page tests
// count on it: both begin with English texts without choosing a language.
void InterfaceLanguageTest::cleanup() { ChooseInterfaceLanguage(QStringLiteral("en")); }

void InterfaceLanguageTest::resolvesTheChoiceThenTheSystemsList_data() {
  // Names and types of the columns have to match the QFETCH calls in the test below. An empty
  // choice means that the system's list decides.
  QTest::addColumn<QString>("choice");
  QTest::addColumn<QStringList>("system");
  QTest::addColumn<QString>("shown");
  const QStringList german = {QStringLiteral("de_DE.UTF-8")};
  QTest::newRow("system default, LANGUAGE style") << QString() << german << "de";
  // The order of the system's list wins over an exact match: "fr_FR" is not shipped, "ru-RU" is
  // found by its language part, and the plain "de" behind it is not reached.
  QTest::newRow("first shipped of the list") << QString() << QStringList{"fr_FR", "ru-RU", "de"} << "ru";
  QTest::newRow("English before a shipped one") << QString() << QStringList{"en_GB", "ja_JP"} << "en";
  QTest::newRow("C and POSIX are no languages") << QString() << QStringList{"C", "POSIX", "ja"} << "ja";
  QTest::newRow("nothing shipped") << QString() << QStringList{"fr", "it"} << "en";
  QTest::newRow("the choice wins") << "ja" << german << "ja";
  QTest::newRow("English chosen") << "en" << german << "en";
  QTest::newRow("an unknown choice is the system's") << "xx" << german << "de";
}

void InterfaceLanguageTest::resolvesTheChoiceThenTheSystemsList() {
  QFETCH(QString, choice);
  QFETCH(QStringList, system);
  QFETCH(QString, shown);
  QCOMPARE(ResolveInterfaceLanguage(choice, system), shown);
}

void InterfaceLanguageTest::everyShippedLanguageIsEmbeddedWithQtsOwn() {
  // English has to be the first entry; the loop below then leaves it out and asks for embedded
  // files only of the others.
  QCOMPARE(ShippedLanguages().front().Code, QStringLiteral("en"));
  for (const TInterfaceLanguage& language : ShippedLanguages()) {
    if (language.Code == u"en") continue;
    for (const QString& prefix : {QStringLiteral(":/i18n/glossmith_"), QStringLiteral(":/i18n/qtbase_")}) {
      // For German these are :/i18n/glossmith_de.qm and :/i18n/qtbase_de.qm. Without the second,
      // the window would be translated but Qt's standard buttons would not.
      QVERIFY2(QFile::exists(prefix + language.Code + QStringLiteral(".qm")), qPrintable(prefix + language.Code));
    }
  }
}

void InterfaceLanguageTest::choosingSwitchesAtOnceAndIsRemembered() {
  TListener listener;
  ChooseInterfaceLanguage(QStringLiteral("de"));
  QCOMPARE(CurrentInterfaceLanguage(), QStringLiteral("de"));
  // The widget hears of the change through the event loop, which this check keeps running until
  // the count rises or the time is up.
  QTRY_VERIFY(listener.Changes > 0);
  // The context is the class name with its namespace. If it did not match the .qm file, translate
  // would return the English text unchanged.
  QCOMPARE(QCoreApplication::translate("glossmith::TChecksPane", "Checks"), QStringLiteral("Prüfungen"));
  // Qt's own buttons come along.
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  // A new settings object reads the value back, so it must have been stored and not just kept by
  // the running interface.
  QCOMPARE(TWindowSettings().InterfaceLanguage(), QStringLiteral("de"));

  // Without the reset the change to German would already satisfy the next check.
  listener.Changes = 0;
  ChooseInterfaceLanguage(QStringLiteral("en"));
  QTRY_VERIFY(listener.Changes > 0);
  QCOMPARE(QCoreApplication::translate("glossmith::TChecksPane", "Checks"), QStringLiteral("Checks"));
}

void InterfaceLanguageTest::russianPluralAndArgumentForms_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("words");
  // The rows cover the three Russian forms: 1 and 21 take the singular, 2 the form for a few, 0
  // and 5 the one for many. The blank after "символ" matters: the test looks only at the start of
  // the sentence, and without it the two longer forms would pass as well.
  QTest::newRow("0") << 0 << QStringLiteral("длиной 0 символов");
  QTest::newRow("1") << 1 << QStringLiteral("длиной 1 символ ");
  QTest::newRow("2") << 2 << QStringLiteral("длиной 2 символа");
  QTest::newRow("5") << 5 << QStringLiteral("длиной 5 символов");
  QTest::newRow("21") << 21 << QStringLiteral("длиной 21 символ ");
}

void InterfaceLanguageTest::russianPluralAndArgumentForms() {
  QFETCH(int, count);
  QFETCH(QString, words);
  ChooseInterfaceLanguage(QStringLiteral("ru"));
  // "%1" of the original after "%2" of the translation: arguments go by number, not by place.
  TPhrase sentence{TPhraseId::TooLong,
                   {},
                   {TPhrase{TPhraseId::Quoted, {}, {TPhrase{TPhraseId::Text, "Файл", {}, -1}}, -1},
                    TPhrase{TPhraseId::Text, "File", {}, -1}, TPhrase{TPhraseId::Text, "255", {}, -1}},
                   count};
  // The number that picks the plural form is the last member of the phrase; the nested phrases
  // hold -1 there because they count nothing.
  const QString text = TranslatedText(sentence);
  QVERIFY2(text.startsWith(QStringLiteral("Перевод «Файл» ") + words), qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("(File)")) && text.contains(QStringLiteral("не больше 255")), qPrintable(text));
}

void InterfaceLanguageTest::fileErrorsNameTheFileAndTheSystemsReason() {
  // The errors take the name as bytes in the system's own encoding, so the ü has to come back from
  // that encoding for the message to be right.
  const std::string name = QStringLiteral("/tmp/menüs.cfg").toLocal8Bit().toStdString();
  QCOMPARE(FailureMessage(EFCreateError(name, EACCES)),
           QStringLiteral("Cannot create file /tmp/menüs.cfg.\n\nPermission denied"));
  ChooseInterfaceLanguage(QStringLiteral("de"));
  QCOMPARE(FailureMessage(EFCreateError(name, EROFS)),
           QStringLiteral("Die Datei /tmp/menüs.cfg kann nicht erstellt werden.\n\nDas Dateisystem ist nur lesbar"));
  // With no error number given, the message ends after its first sentence, without the blank line
  // and the reason.
  QCOMPARE(FailureMessage(EFOpenError(name)), QStringLiteral("Die Datei /tmp/menüs.cfg kann nicht geöffnet werden."));
  // Not a file's fault: memory in words, anything else with its own words for a bug report.
  QCOMPARE(FailureMessage(std::bad_alloc()),
           QStringLiteral("Für diesen Befehl ist nicht genügend Arbeitsspeicher vorhanden."));
  QCOMPARE(FailureMessage(std::logic_error("bad pattern")),
           QStringLiteral("Der Befehl wurde wegen eines unerwarteten Fehlers abgebrochen: bad pattern."));
  ChooseInterfaceLanguage(QStringLiteral("ja"));
  QCOMPARE(SystemReasonText(ENOSPC), QStringLiteral("デバイスに空き領域がありません"));
  // A reason without a translation of ours is the system's own.
  QCOMPARE(SystemReasonText(EMLINK), QString::fromLocal8Bit(std::generic_category().message(EMLINK)));
  // Zero means no error and gives an empty text, not the system's word for success.
  QCOMPARE(SystemReasonText(0), QString());
}

void InterfaceLanguageTest::codePageLabelsFollowTheOfferedPages() {
  // In English each label must equal the one in the table, so a table entry that is changed
  // without its translatable text is caught here.
  for (const TCodePageInfo& page : KnownCodePages())
    QCOMPARE(CodePageLabel(page.Number), QString::fromUtf8(page.Label));
  ChooseInterfaceLanguage(QStringLiteral("ru"));
  QCOMPARE(CodePageLabel(1251), QStringLiteral("Кириллица (Windows-1251)"));
  // A page that is not in the table is shown by its bare number.
  QCOMPARE(CodePageLabel(12345), QStringLiteral("12345"));
}

// The listener is a widget, so the test needs a full QApplication and not just the core one.
QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
