#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <optional>

#include "app/main_form.h"
#include "app/program_icon.h"
#include "glossmith_version.h"
#include "platform/code_pages.h"

namespace {

struct TStartOptions {
  std::optional<int> CodePage;
  QStringList Files;  // MENUFILE [LANGFILE]
};

// Exits with a message for wrong arguments, as command-line programs do.
TStartOptions ParseStartOptions(const QApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Translate the menus of the Vesprel web browser."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption encoding(QStringLiteral("encoding"),
                                    QStringLiteral("The code page of the language file for this run: %1.")
                                        .arg(QString::fromStdString(glossmith::AcceptedCodePageNames())),
                                    QStringLiteral("NAME"));
  parser.addOption(encoding);
  parser.addPositionalArgument(QStringLiteral("MENUFILE"), QStringLiteral("The menu file to load at start."),
                               QStringLiteral("[MENUFILE"));
  parser.addPositionalArgument(QStringLiteral("LANGFILE"), QStringLiteral("The language file to load with it."),
                               QStringLiteral("[LANGFILE]]"));
  parser.process(application);
  TStartOptions options;
  options.Files = parser.positionalArguments();
  if (options.Files.size() > 2) {
    std::fprintf(stderr, "glossmith: at most two files: MENUFILE [LANGFILE]\n");
    std::exit(2);
  }
  if (parser.isSet(encoding)) {
    const QByteArray name = parser.value(encoding).toUtf8();
    options.CodePage = glossmith::CodePageByName(name.toStdString());
    if (!options.CodePage) {
      std::fprintf(stderr, "glossmith: unknown encoding '%s'. Accepted: %s\n", name.constData(),
                   glossmith::AcceptedCodePageNames().c_str());
      std::exit(2);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Glossmith"));
  QApplication::setApplicationVersion(QString::fromUtf8(glossmith::kGlossmithVersion.data(),
                                                        static_cast<qsizetype>(glossmith::kGlossmithVersion.size())));
  QApplication::setWindowIcon(glossmith::ProgramIcon());
  const TStartOptions options = ParseStartOptions(application);
  glossmith::TMainForm form;
  form.show();
  form.OpenAtStart(options.Files, options.CodePage);
  return QApplication::exec();
}
