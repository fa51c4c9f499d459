// What the window keeps per language file beyond its code page: the
// language of the translation, offered from the file's name, remembered, and
// written on export.
#include <QStatusBar>
#include <QtTest>

#include "window_fixture.h"

using namespace glossmith;

namespace {

struct Sources : WindowFixture {
  std::optional<QString> Language;
  QString Offered;
  Sources() {
    Write("menus.cfg", "Main {\nOpen\n}\n");
    Write("uk.cfg", "Open=\xC2\xB3\xE4\xEA\xF0\xE8\xF2\xE8\n");  // windows-1251
    Form.Questions().AskLanguage = [this](const QString& offered) {
      Offered = offered;
      return Language;
    };
    Form.Questions().ChooseExportFile = [](const QString&) { return std::optional<QString>(QStringLiteral("o.po")); };
  }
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
};

void SourcesWindowTest::languageIsOfferedRememberedAndExported() {
  Sources f;
  f.Load("menus.cfg", "uk.cfg");
  QVERIFY(f.ExportedPo().find("\"Language: uk\\n\"") != std::string::npos);  // offered by the name alone
  f.Language = QStringLiteral("uk_ua");
  Part<QAction>(f.Form, "TranslationLanguageAction")->trigger();
  QCOMPARE(f.Offered, QStringLiteral("uk"));
  QCOMPARE(f.Form.statusBar()->currentMessage(), QStringLiteral("This translation is in uk-UA."));
  QVERIFY(f.ExportedPo().find("\"Language: uk_UA\\n\"") != std::string::npos);
  // Kept for the file: another file has its own, and the first has its tag again.
  f.Write("other.cfg", "Open=Auf\n");
  f.Load("menus.cfg", "other.cfg");
  QVERIFY(f.ExportedPo().find("Language:") == std::string::npos);
  f.Load("menus.cfg", "uk.cfg");
  QVERIFY(f.ExportedPo().find("\"Language: uk_UA\\n\"") != std::string::npos);
}

void SourcesWindowTest::aTextThatIsNoTagIsRefused() {
  Sources f;
  f.Load("menus.cfg", "uk.cfg");
  f.Language = QStringLiteral("Ukrainian!");
  Part<QAction>(f.Form, "TranslationLanguageAction")->trigger();
  QCOMPARE(f.Boxes.size(), size_t(1));
  QVERIFY(f.LastBoxText().find("is not a BCP 47 language tag") != std::string::npos);
  QVERIFY(f.ExportedPo().find("\"Language: uk\\n\"") != std::string::npos);
}

QTEST_MAIN(SourcesWindowTest)
#include "sources_window_test.moc"
