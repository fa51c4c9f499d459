// The window in each shipped interface language: every text it shows of its
// own (labels, buttons, placeholders, tooltips, pane titles, its menu's
// commands and titles, the status bar's counts) differs from the English of
// the sources, except words a language writes the same, and the installed
// fonts show every character of it. The previews, the plugin list and the
// debug log show the files' own texts and are left out; only the debug
// pane's notes are the window's own.
#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>
#include <map>
#include <vector>

#include "app/interface_language.h"
#include "checks/spell_dictionaries.h"
#include "tests/support/loaded_window.h"

using namespace glossmith;

namespace {

// The same in every language: no words, or names.
const QStringList kSameEverywhere = {QStringLiteral("..."), QStringLiteral("Glossmith")};

struct Shown : LoadedWindow {
  Shown()
      : LoadedWindow("Main {\n:File\n}\nFile {\nOpen\\tCtrl+O\nSave\n}\nLinkPopup {\nOpen link\n}\n",
                     "File=Datei\r\n") {}
};

bool InFilesOwnTexts(const QObject* object, const TMainForm& form) {
  const QObject* const holders[] = {Part<QWidget>(form, "PreviewPane"), Part<QMenuBar>(form, "TestMainMenu"),
                                    Part<QListWidget>(form, "PluginCheckList"), Part<TDebugMemo>(form, "DebugMemo")};
  for (const QObject* at = object; at; at = at->parent()) {
    if (std::ranges::find(holders, at) != std::end(holders)) return true;
  }
  return false;
}

// As the user opens it: the View and language menus fill themselves then.
void AddMenu(QMenu* menu, const QString& path, std::map<QString, QString>& texts) {
  emit menu->aboutToShow();
  texts[path] = menu->title();
  const QList<QAction*> actions = menu->actions();
  for (qsizetype i = 0; i < actions.size(); ++i) {
    const QAction* action = actions[i];
    if (action->isSeparator()) continue;
    if (action->menu()) {
      AddMenu(action->menu(), path + u'/' + action->menu()->objectName(), texts);
      continue;
    }
    // The language menu's entries have no names, only places.
    const QString name = path + u'/' + (action->objectName().isEmpty() ? QString::number(i) : action->objectName());
    texts[name] = action->text();
    texts[name + QStringLiteral(" tooltip")] = action->toolTip();
  }
}

// Every text of the window's own, by where it is shown.
std::map<QString, QString> OwnTexts(TMainForm& form) {
  std::map<QString, QString> texts;
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    if (InFilesOwnTexts(widget, form) || widget->objectName().isEmpty()) continue;
    const QString name = widget->objectName();
    if (const auto* label = qobject_cast<QLabel*>(widget)) texts[name] = label->text();
    if (const auto* button = qobject_cast<QAbstractButton*>(widget)) texts[name] = button->text();
    if (const auto* edit = qobject_cast<QLineEdit*>(widget))
      texts[name + QStringLiteral(" placeholder")] = edit->placeholderText();
    texts[name + QStringLiteral(" tooltip")] = widget->toolTip();
    if (widget->parentWidget() == Part<QSplitter>(form, "PaneSplitter"))
      texts[name + QStringLiteral(" title")] = widget->windowTitle();
  }
  if (auto* menu = form.findChild<QMenu*>(QStringLiteral("WindowMenu"))) AddMenu(menu, QStringLiteral("Menu"), texts);
  return texts;
}

// The characters of `texts` that no installed font has: Qt takes each
// character from the first font that has it, so with none it shows a box.
QString CharactersWithoutAFont(const std::map<QString, QString>& texts) {
  QSet<char32_t> characters;
  for (const auto& [where, text] : texts) {
    for (const char32_t character : text.toUcs4()) {
      if (character > 0x7F && !QChar::isSpace(character)) characters.insert(character);
    }
  }
  std::vector<QFontMetrics> fonts;
  for (const QString& family : QFontDatabase::families()) fonts.emplace_back(QFont(family));
  QString lacking;
  for (const char32_t character : characters) {
    const auto has = [character](const QFontMetrics& font) { return font.inFontUcs4(character); };
    if (std::none_of(fonts.begin(), fonts.end(), has)) lacking += QString::fromUcs4(&character, 1);
  }
  return lacking;
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void everyOwnTextIsInTheLanguage_data();
  void everyOwnTextIsInTheLanguage();
};

void WindowLanguageTest::everyOwnTextIsInTheLanguage_data() {
  QTest::addColumn<QString>("language");
  for (const TInterfaceLanguage& language : ShippedLanguages()) {
    if (language.Code != QStringLiteral("en")) QTest::newRow(qPrintable(language.Code)) << language.Code;
  }
}

void WindowLanguageTest::everyOwnTextIsInTheLanguage() {
  QFETCH(QString, language);
  Shown f;
  QTRY_VERIFY(!Part<QLabel>(f.Form, "ProblemsLabel")->text().isEmpty());
  const std::map<QString, QString> english = OwnTexts(f.Form);
  QVERIFY(english.count(QStringLiteral("LoadButton")) && english.count(QStringLiteral("ProgressLabel")));

  const QStringList englishLog = DebugLines(f.Form);

  ChooseInterfaceLanguage(language);
  QCoreApplication::processEvents();
  const std::map<QString, QString> translated = OwnTexts(f.Form);
  const QStringList translatedLog = DebugLines(f.Form);
  ChooseInterfaceLanguage(QStringLiteral("en"));

  QStringList untranslated;
  // The names of the languages in the language menu are their own.
  QStringList same = kSameEverywhere;
  for (const TInterfaceLanguage& shipped : ShippedLanguages()) same << shipped.NativeName;
  // Dictionaries go by their file names (de_DE) in every language.
  for (const TDictionaryFiles& dictionary : FindDictionaries(DictionaryFolders())) {
    same << QString::fromStdString(dictionary.Name);
  }
  for (const auto& [where, text] : english) {
    if (text.isEmpty() || same.contains(text)) continue;
    const auto now = translated.find(where);
    if (now == translated.end() || now->second == text) untranslated << QStringLiteral("%1: %2").arg(where, text);
  }
  QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
  const QString withoutFont = CharactersWithoutAFont(translated);
  QVERIFY2(withoutFont.isEmpty(), qPrintable(QStringLiteral("no font has ") + withoutFont));

  // The debug pane: its notes (Ctrl+O is the window's own) in the language,
  // the reader's and the previews' lines as logged.
  QCOMPARE(translatedLog.size(), englishLog.size());
  QVERIFY(englishLog.filter(QStringLiteral("NOTE: shortcut Ctrl+O")).size() == 1);
  for (qsizetype i = 0; i < englishLog.size(); ++i) {
    const bool note = englishLog[i].startsWith(QStringLiteral("NOTE:"));
    QVERIFY2((translatedLog[i] != englishLog[i]) == note, qPrintable(translatedLog[i]));
  }
}

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
