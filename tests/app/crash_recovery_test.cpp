// The real window killed with SIGKILL after three answers, started again
// from another folder with no file named: it opens the files of the run
// before, Enter on the question restores the answers, and Save writes the
// very bytes a save of the same answers without a crash writes.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <fstream>

#include "app/main_form.h"
#include "app/message_box.h"
#include "preview/preview_item.h"
#include "tests/support/window_fixture.h"

using namespace glossmith;

namespace {

const QStringList kAnswers = {QStringLiteral("Page set&up...=Seite ein&richten..."),
                              QStringLiteral("Print pre&view=Druck&vorschau"), QStringLiteral("&Find...=&Suchen...")};

std::string Read(const QString& name) {
  std::ifstream in(name.toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void CopyExamples(const QString& folder) {
  for (const char* name : {"menus.cfg", "language.cfg"}) {
    QVERIFY(QFile::copy(QStringLiteral(GLOSSMITH_SOURCE_DIR "/examples/") + QLatin1String(name),
                        folder + QLatin1Char('/') + QLatin1String(name)));
    QFile(folder + QLatin1Char('/') + QLatin1String(name))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

// Presses Enter in the question box once it is open.
void PressEnterInNextBox() {
  QTimer::singleShot(50, [] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return PressEnterInNextBox();
    QTest::keyClick(box, Qt::Key_Return);
  });
}

}  // namespace

class CrashRecoveryTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Glossmith"));
    QStandardPaths::setTestModeEnabled(true);
  }
  void killedRunIsRestoredByEnter();
};

void CrashRecoveryTest::killedRunIsRestoredByEnter() {
  QTemporaryDir crashed, normal, elsewhere;
  CopyExamples(crashed.path());
  CopyExamples(normal.path());
  const QString settings = crashed.filePath(QStringLiteral("settings"));

  QProcess target;
  target.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
  target.start(QStringLiteral(GLOSSMITH_CRASH_TARGET),
               QStringList{settings, crashed.filePath(QStringLiteral("menus.cfg")),
                           crashed.filePath(QStringLiteral("language.cfg"))} +
                   kAnswers);
  QVERIFY(target.waitForStarted());
  QByteArray said;
  QTRY_VERIFY2_WITH_TIMEOUT((said += target.readAllStandardOutput()).contains("answered"),
                            qPrintable(QString::fromLocal8Bit(said + target.readAllStandardError())), 60000);
  target.kill();  // SIGKILL: nothing of the window's own ends runs
  QVERIFY(target.waitForFinished());
  QCOMPARE(Read(crashed.filePath(QStringLiteral("language.cfg"))),
           Read(normal.filePath(QStringLiteral("language.cfg"))));  // nothing saved

  // The same answers, saved without a crash.
  {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, normal.filePath(QStringLiteral("settings")));
    TMainForm form;
    std::deque<std::string> answers;
    form.Questions().AskTranslation = [&answers](const std::string&, const std::string&) {
      TAnswer answer(answers.front());
      answers.pop_front();
      return answer;
    };
    form.OpenAtStart({normal.filePath(QStringLiteral("menus.cfg")), normal.filePath(QStringLiteral("language.cfg"))},
                     std::nullopt);
    for (const QString& pair : kAnswers) {
      const std::string original = pair.section(QLatin1Char('='), 0, 0).toStdString();
      answers.push_back(pair.section(QLatin1Char('='), 1).toStdString());
      TPreviewItem* item = nullptr;
      ForEachPreviewItem(Part<QMenuBar>(form, "TestMainMenu"), [&](TPreviewItem& i) {
        if (!item && i.Tag && i.Tag->Text == original) item = &i;
      });
      QVERIFY(item);
      form.menuClick(item);
    }
    form.SaveButtonClick();
  }

  // Started again from another folder, with no file named.
  QDir::setCurrent(elsewhere.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
  TMainForm again;
  PressEnterInNextBox();
  again.OpenAtStart({}, std::nullopt);
  QVERIFY(again.isWindowModified());
  again.SaveButtonClick();
  QCOMPARE(Read(crashed.filePath(QStringLiteral("language.cfg"))),
           Read(normal.filePath(QStringLiteral("language.cfg"))));
}

QTEST_MAIN(CrashRecoveryTest)
#include "crash_recovery_test.moc"
