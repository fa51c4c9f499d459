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

// The options and arguments the program takes.
class TStartParser {
 public:
  TStartParser()
      : encoding_(QStringLiteral("encoding"),
                  QStringLiteral("The code page of the language file for this run: %1.")
                      .arg(QString::fromStdString(glossmith::AcceptedCodePageNames())),
                  QStringLiteral("NAME")) {
    parser_.setApplicationDescription(QStringLiteral("Translate the menus of the Vesprel web browser."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOption(encoding_);
    parser_.addPositionalArgument(QStringLiteral("MENUFILE"), QStringLiteral("The menu file to load at start."),
                                  QStringLiteral("[MENUFILE"));
    parser_.addPositionalArgument(QStringLiteral("LANGFILE"), QStringLiteral("The language file to load with it."),
                                  QStringLiteral("[LANGFILE]]"));
  }

  // Prints --help or --version and exits, before the window's application
  // exists: that one cannot start without a display, and these need none.
  // Anything else, wrong arguments included, is left to Parse.
  void AnswerHelpOrVersion(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    parser_.parse(arguments);  // unknown here may be Qt's own options, which the application takes
    const bool version = parser_.isSet(QStringLiteral("version"));
    if (!version && !parser_.isSet(QStringLiteral("help"))) return;
    const QCoreApplication textOnly(argc, argv);
    if (version) parser_.showVersion();
    parser_.showHelp();
  }

  // Exits with a message for wrong arguments, as command-line programs do.
  TStartOptions Parse(const QApplication& application) {
    parser_.process(application);
    TStartOptions options;
    options.Files = parser_.positionalArguments();
    if (options.Files.size() > 2) {
      std::fprintf(stderr, "glossmith: at most two files: MENUFILE [LANGFILE]\n");
      std::exit(2);
    }
    if (parser_.isSet(encoding_)) {
      const QByteArray name = parser_.value(encoding_).toUtf8();
      options.CodePage = glossmith::CodePageByName(name.toStdString());
      if (!options.CodePage) {
        std::fprintf(stderr, "glossmith: unknown encoding '%s'. Accepted: %s\n", name.constData(),
                     glossmith::AcceptedCodePageNames().c_str());
        std::exit(2);
      }
    }
    return options;
  }

 private:
  QCommandLineParser parser_;
  const QCommandLineOption encoding_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Glossmith"));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(
      glossmith::kGlossmithVersion.data(), static_cast<qsizetype>(glossmith::kGlossmithVersion.size())));
  TStartParser parser;
  parser.AnswerHelpOrVersion(argc, argv);
  QApplication application(argc, argv);
  QApplication::setWindowIcon(glossmith::ProgramIcon());
  const TStartOptions options = parser.Parse(application);
  glossmith::TMainForm form;
  form.show();
  form.OpenAtStart(options.Files, options.CodePage);
  return QApplication::exec();
}
