// A Glossmith window that gives the answers it is told and then waits to be
// killed, as a crash would end it:
//   crash_target SETTINGSFOLDER MENUFILE LANGFILE ORIGINAL=ANSWER...
// It prints "answered" once every answer is done (and so journaled).
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <deque>
#include <string>

#include "app/main_form.h"
#include "preview/preview_item.h"
#include "tests/support/window_fixture.h"

using namespace glossmith;

namespace {
TPreviewItem* ItemOf(TMainForm& form, const std::string& original) {
  TPreviewItem* found = nullptr;
  ForEachPreviewItem(Part<QMenuBar>(form, "TestMainMenu"), [&](TPreviewItem& item) {
    if (!found && item.Tag && item.Tag->Text == original) found = &item;
  });
  return found;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Glossmith"));
  QStandardPaths::setTestModeEnabled(true);
  if (argc < 4) return 2;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromLocal8Bit(argv[1]));
  TMainForm form;
  std::deque<std::string> answers;
  form.Questions().AskTranslation = [&answers](const std::string&, const std::string& caption) {
    if (answers.empty()) return TAnswer(caption);
    TAnswer answer(answers.front());
    answers.pop_front();
    return answer;
  };
  form.OpenAtStart({QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])}, std::nullopt);
  for (int i = 4; i < argc; ++i) {
    const std::string pair = argv[i];
    const size_t eq = pair.find('=');
    TPreviewItem* item = ItemOf(form, pair.substr(0, eq));
    if (!item) return 3;
    answers.push_back(pair.substr(eq + 1));
    form.menuClick(item);
  }
  std::puts("answered");
  std::fflush(stdout);
  return app.exec();
}
