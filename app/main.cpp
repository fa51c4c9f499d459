#include <QApplication>

#include "app/main_form.h"
#include "app/program_icon.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Glossmith"));
  QApplication::setWindowIcon(glossmith::ProgramIcon());
  glossmith::TMainForm form;
  form.show();
  return QApplication::exec();
}
