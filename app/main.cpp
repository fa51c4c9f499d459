/*
 * Starts the program: answers --help and --version without a window, otherwise turns the command
 * line into start options, shows the main form and hands the options to it. A parser translates
 * its texts when it is constructed, so the one whose texts are shown is made after the
 * translations are installed. Too many files, or a wrong --encoding or --language, end the process
 * with exit code 2 before the form exists.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <optional>

#include "glossmith_version.h"
#include "interface_language.h"
#include "main_form.h"
#include "platform/code_pages.h"
#include "program_icon.h"
#include "translations/language_tag.h"

namespace {

struct TStartOptions {
  std::optional<int> CodePage;
  QString Language;          // --language: the translation's BCP 47 tag
  QString PreviousMenuFile;  // --previous: show the changes since it
  // At most two, in this order; Parse exits on more.
  QStringList Files;         // MENUFILE [LANGFILE]
};

// The options and arguments the program takes, described in the interface
// language: make it once the language is installed.
class TStartParser {
  Q_DECLARE_TR_FUNCTIONS(TStartParser)

 public:
  TStartParser()
      : encoding_(QStringLiteral("encoding"),
                  tr("The code page of the language file for this run: %1.")
                      .arg(QString::fromStdString(glossmith::AcceptedCodePageNames())),
                  tr("NAME", "the value of --encoding")),
        language_(QStringLiteral("language"),
                  tr("The language of the translation in LANGFILE, as a BCP 47 tag (uk, pt-BR); remembered for "
                     "the file."),
                  tr("TAG", "the value of --language")),
        previous_(QStringLiteral("previous"), tr("Show what changed since this older menu file."),
                  tr("OLD_MENUFILE", "the value of --previous")) {
    parser_.setApplicationDescription(tr("Translate the menus of the Vesprel web browser."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOption(encoding_);
    parser_.addOption(language_);
    parser_.addOption(previous_);
    // The brackets nest across the two syntax strings: the usage line reads [MENUFILE [LANGFILE]],
    // as LANGFILE needs a MENUFILE before it.
    parser_.addPositionalArgument(QStringLiteral("MENUFILE"), tr("The menu file to load at start."),
                                  QStringLiteral("[MENUFILE"));
    parser_.addPositionalArgument(QStringLiteral("LANGFILE"), tr("The language file to load with it."),
                                  QStringLiteral("[LANGFILE]]"));
  }

  // Whether the arguments ask for --help or --version; anything else, wrong
  // arguments included, is left to Parse.
  bool AsksHelpOrVersion(int argc, char** argv) {
    QStringList arguments;
    // Starts at argv[0], because parse takes the first element for the program's name and skips
    // it.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    parser_.parse(arguments);  // unknown here may be Qt's own options, which the application takes
    return parser_.isSet(QStringLiteral("version")) || parser_.isSet(QStringLiteral("help"));
  }

  // Prints --help or --version and exits.
  [[noreturn]] void AnswerHelpOrVersion() {
    // Both calls end the process, so with the two options given together the version wins.
    if (parser_.isSet(QStringLiteral("version"))) parser_.showVersion();
    parser_.showHelp();
  }

  // Exits with a message for wrong arguments, as command-line programs do.
  TStartOptions Parse(const QApplication& application) {
    // Reports unknown options and missing values and exits by itself; the checks below cover what
    // the parser cannot know.
    parser_.process(application);
    TStartOptions options;
    options.Files = parser_.positionalArguments();
    if (options.Files.size() > 2) {
      std::fprintf(stderr, "glossmith: %s\n", tr("at most two files: MENUFILE [LANGFILE]").toLocal8Bit().constData());
      std::exit(2);
    }
    if (parser_.isSet(encoding_)) {
      const QByteArray name = parser_.value(encoding_).toUtf8();
      options.CodePage = glossmith::CodePageByName(name.toStdString());
      if (!options.CodePage) {
        const QString message =
            tr("unknown encoding '%1'. Accepted: %2")
                .arg(QString::fromUtf8(name), QString::fromStdString(glossmith::AcceptedCodePageNames()));
        std::fprintf(stderr, "glossmith: %s\n", message.toLocal8Bit().constData());
        std::exit(2);
      }
    }
    if (parser_.isSet(language_)) {
      const QString typed = parser_.value(language_);
      // Two cases share this branch. Missing files are reported first, so a malformed tag with
      // just a MENUFILE gets the message about the files.
      if (!glossmith::NormalLanguageTag(typed.toStdString()) || options.Files.size() < 2) {
        const QString message = options.Files.size() < 2
                                    ? tr("--language names the language of LANGFILE: name MENUFILE and LANGFILE")
                                    : tr("'%1' is not a BCP 47 language tag (such as uk, pt-BR or zh-Hant)").arg(typed);
        std::fprintf(stderr, "glossmith: %s\n", message.toLocal8Bit().constData());
        std::exit(2);
      }
      // Kept as typed: the normal form serves here just to check the tag.
      options.Language = typed;
    }
    if (parser_.isSet(previous_)) options.PreviousMenuFile = parser_.value(previous_);
    return options;
  }

 private:
  QCommandLineParser parser_;
  const QCommandLineOption encoding_;
  const QCommandLineOption language_;
  const QCommandLineOption previous_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Glossmith"));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(
      glossmith::kGlossmithVersion.data(), static_cast<qsizetype>(glossmith::kGlossmithVersion.size())));
  // --help and --version need no display, which the window's application
  // cannot start without.
  if (TStartParser().AsksHelpOrVersion(argc, argv)) {
    const QCoreApplication textOnly(argc, argv);
    glossmith::InstallInterfaceLanguage();
    // A second parser, since the first got its texts before the translations were in. It has to
    // parse the arguments again, because AnswerHelpOrVersion reads the parsed state.
    TStartParser parser;
    parser.AsksHelpOrVersion(argc, argv);
    parser.AnswerHelpOrVersion();
  }
  QApplication application(argc, argv);
  glossmith::InstallInterfaceLanguage();
  QApplication::setWindowIcon(glossmith::ProgramIcon());
  TStartParser parser;
  const TStartOptions options = parser.Parse(application);
  glossmith::TMainForm form;
  form.show();
  // Named before the files are opened, since the form's LoadFiles ends with a comparison against
  // the previous release.
  if (!options.PreviousMenuFile.isEmpty()) form.SetPreviousMenuFile(glossmith::FileNameBytes(options.PreviousMenuFile));
  form.OpenAtStart(options.Files, options.CodePage);
  // The tag is remembered for the language file, so it is set after the files were opened.
  if (!options.Language.isEmpty()) form.SetTranslationLanguage(options.Language);
  return QApplication::exec();
}
