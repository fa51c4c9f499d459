/*
 * Builds a CLI11 parser with one subcommand per entry of kAllCommands and turns the words of a
 * command line into a TRequest. AddArguments decides which files and options a command takes, and
 * these are bound by reference to the one TCommandOptions inside the parser object's request.
 * CLI11 reports help and version requests as exceptions; they become the request's Answer, while
 * other parse errors become an EUsageError with the matching usage text. A parser object serves a
 * single parse, because the request is moved out at the end.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <utility>

#include "cli/exit_status.h"
#include "cli/usage_texts.h"

namespace glossmith::cli {

namespace {

void AddMenuFile(CLI::App& command, TCommandOptions& options) {
  command.add_option("MENUFILE", options.MenuFile)->required();
}

// Where it is not required and not given, options.LanguageFile stays "".
void AddLanguageFile(CLI::App& command, TCommandOptions& options, bool required) {
  command.add_option("LANGFILE", options.LanguageFile)->required(required);
}

// One name per --plugin, so that a file name after it stays a file name.
void AddPlugins(CLI::App& command, TCommandOptions& options) {
  // TakeAll replaces the TakeLast default set in the constructor: "--plugin a --plugin b" keeps
  // both names, in that order.
  command.add_option("--plugin", options.Plugins)
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void AddEncoding(CLI::App& command, TCommandOptions& options) {
  // The callback runs when the option is given, so Encoding stays nullopt otherwise and a command
  // can tell the two cases apart. It holds a reference to `options`, which must outlive the parse.
  command.add_option_function<std::string>("--encoding",
                                           [&options](const std::string& name) { options.Encoding = name; });
}

void AddEncodingAndJson(CLI::App& command, TCommandOptions& options) {
  AddEncoding(command, options);
  command.add_flag("--json", options.Json);
}

// The else branch stands for import, so this must be called for Export and Import alone.
void AddExchangeOptions(TCommand command, CLI::App& app, TCommandOptions& options) {
  if (command == TCommand::Export) {
    app.add_option("--format", options.Format)->required();
    app.add_option("-o", options.Output);
    app.add_option("--previous", options.PreviousMenuFile);
    app.add_option("--language", options.Language);
  } else {
    // Positional words are filled in the order they are added, so FILE comes third, after the
    // MENUFILE and LANGFILE that AddArguments added before this call.
    app.add_option("FILE", options.ExchangeFile)->required();
    app.add_flag("--dry-run", options.DryRun);
    app.add_flag("--fuzzy", options.Fuzzy);
    app.add_flag("--remove-empty", options.RemoveEmpty);
  }
  AddEncoding(app, options);
}

// The checks lint adds on request: spelling and terminology.
void AddLintChecks(CLI::App& command, TCommandOptions& options) {
  command.add_option_function<std::string>("--spell", [&options](const std::string& name) { options.Spell = name; });
  command.add_option_function<std::string>("--glossary",
                                           [&options](const std::string& name) { options.Glossary = name; });
}

void AddArguments(TCommand command, CLI::App& app, TCommandOptions& options) {
  // Update takes two menu files: the old one goes to PreviousMenuFile, the new one to MenuFile. It
  // returns early so that the general part below does not add MENUFILE and LANGFILE again.
  if (command == TCommand::Update) {
    app.add_option("OLD_MENUFILE", options.PreviousMenuFile)->required();
    app.add_option("NEW_MENUFILE", options.MenuFile)->required();
    AddLanguageFile(app, options, true);
    AddEncodingAndJson(app, options);
    return;
  }
  // Adding a command to TCommand means checking these four conditions: a command not named in them
  // takes both files, no plugins, and neither --encoding nor --json from here.
  const bool takesMenuFile = command != TCommand::Normalize;
  const bool takesLanguageFile = command != TCommand::Dump;
  const bool takesPlugins = command == TCommand::Show || command == TCommand::Lint;
  const bool printsText = command == TCommand::Check || command == TCommand::Suggest || takesPlugins;
  if (takesMenuFile) AddMenuFile(app, options);
  if (takesLanguageFile) AddLanguageFile(app, options, command != TCommand::Show);
  if (command == TCommand::Suggest) {
    // Added after both files, so the text to translate is the third word: suggest MENUFILE
    // LANGFILE TEXT.
    app.add_option("TEXT", options.Text)->required();
    app.add_option("--memory", options.Memories)
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--language", options.Language);
  }
  if (command == TCommand::Normalize) app.add_flag("--truncate-at-nul", options.TruncateAtNul);
  if (takesPlugins) AddPlugins(app, options);
  if (printsText) AddEncodingAndJson(app, options);
  if (command == TCommand::Export || command == TCommand::Import) AddExchangeOptions(command, app, options);
  if (command == TCommand::Lint) AddLintChecks(app, options);
}

// The program's options and one subcommand per command, bound to request_.
class TCommandLine {
 public:
  TCommandLine() {
    program_.set_help_flag("-h,--help");
    program_.set_version_flag("--version", VersionText());
    // Must come before add_subcommand, since a subcommand copies its parent's option defaults when
    // it is created. With TakeLast, "--encoding a --encoding b" gives b instead of an error.
    program_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    program_.require_subcommand(1);
    for (const TCommand command : kAllCommands) {
      CLI::App* app = program_.add_subcommand(std::string(CommandName(command)));
      AddArguments(command, *app, request_.Options);
      // program_ owns the subcommand; the pointer kept here lets Chosen() map it back to its
      // TCommand.
      commands_.emplace_back(app, command);
    }
    help_ = program_.add_subcommand("help")->group("")->allow_extras();  // as glossmith-cli --help, whatever follows
  }

  TRequest Parse(const Args& words) {
    Args reversed(words.rbegin(), words.rend());  // CLI11 takes them last first
    // CallForHelp and CallForVersion derive from ParseError, so their handlers must stand before
    // the general one, or a request for help would end as a usage error.
    try {
      program_.parse(reversed);
    } catch (const CLI::CallForHelp&) {
      // "lint --help" has lint as the chosen command and gets its help; "--help" alone has none
      // and gets the program's.
      request_.Answer = Chosen() ? CommandHelp(*Chosen()) : ProgramHelp();
    } catch (const CLI::CallForVersion&) {
      request_.Answer = VersionText();
    } catch (const CLI::ParseError& error) {
      throw EUsageError(UsageMessage(error, words));
    }
    if (help_->parsed()) request_.Answer = ProgramHelp();
    // With no command chosen, Command keeps its default, Dump, which means nothing then: Answer is
    // set in that case and must be looked at first.
    if (Chosen()) request_.Command = *Chosen();
    return std::move(request_);
  }

 private:
  // Searches the real commands only, so the "help" subcommand yields nullopt.
  std::optional<TCommand> Chosen() const {
    for (const auto& [app, command] : commands_) {
      if (app->parsed()) return command;
    }
    return std::nullopt;
  }

  // The cases run from the most to the least specific. An error inside a command shows that
  // command's usage; no words at all give the plain help; a first word starting with '-' is a bad
  // program option, shown with CLI11's message; any other first word is taken for a misspelt
  // command, so "lnit a" reports unknown command 'lnit'.
  std::string UsageMessage(const CLI::ParseError& error, const Args& words) const {
    if (Chosen()) {
      const std::string name(CommandName(*Chosen()));
      return "glossmith-cli " + name + ": " + error.what() + "\n" + CommandUsage(*Chosen()) + "Run 'glossmith-cli " +
             name + " --help' for more.";
    }
    if (words.empty()) return ProgramHelp();
    if (words[0].starts_with('-')) return "glossmith-cli: " + std::string(error.what()) + "\n\n" + ProgramHelp();
    return "glossmith-cli: unknown command '" + words[0] + "'\n\n" + ProgramHelp();
  }

  CLI::App program_{"", "glossmith-cli"};
  std::vector<std::pair<CLI::App*, TCommand>> commands_;
  CLI::App* help_ = nullptr;
  // The options and callbacks registered in program_ refer to request_.Options, so the object must
  // stay where it was constructed until the parse is over.
  TRequest request_;
};

}  // namespace

TRequest ParseCommandLine(const Args& words) { return TCommandLine().Parse(words); }

}  // namespace glossmith::cli
