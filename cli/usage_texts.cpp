/*
 * Builds the texts the command line prints about itself: the program help, the usage line and help
 * of a single command, and the version line. The wording sits in one constant table with a row per
 * command. The public functions take a command's row through one lookup, or walk the whole table
 * for the command list, and join the pieces with fixed blocks such as the exit status text.
 * Nothing is printed here and no state changes between calls, so the functions can be called in
 * any order. The one list taken from elsewhere at run time is that of the encoding names.
 */
#include "cli/usage_texts.h"

#include <algorithm>
#include <stdexcept>

#include "glossmith_version.h"
#include "platform/code_pages.h"

namespace glossmith::cli {

namespace {

// One row of the table. The members are views that own nothing, which works because each row is
// built from string literals, and those live as long as the program. The last four members have
// the same type, so the compiler does not notice two of them swapped in a row; their order here is
// the order of the initializers below.
struct TCommandText {
  // The key that TextOf searches by. The table's position plays no part in a lookup, so rows can
  // move without breaking one.
  TCommand Command;
  // Printed after "glossmith-cli " in the usage line and after two blanks in the command list.
  std::string_view Name;
  // More than display text: TakesEncoding searches it for "--encoding" to decide whether a
  // command's help lists the encodings. It may hold a line break, as the row for export does, and
  // is printed as it stands.
  std::string_view Usage;    // the arguments after the name
  // Has no line break at its end, since CommandList adds one.
  std::string_view Summary;  // one line for glossmith-cli --help
  // Ends with a line break. CommandHelp adds a second one, which makes the blank line before the
  // next block; without the first, that blank line would be lost.
  std::string_view About;    // what --help says after the usage line
};

const TCommandText kCommandTexts[] = {
    {TCommand::Dump, "dump", "MENUFILE", "print the menu file as read, as JSON",
     "Reads MENUFILE as the program does and prints one JSON object on one line:\n"
     "  {\"definitions\": [{\"name\": NAME, \"entries\": [{\"kind\": KIND, \"text\": TEXT,\n"
     "     \"shortcut\": SHORTCUT, \"plugin\": true|false, \"condition\": CONDITION,\n"
     "     \"action\": ACTION}, ...]}, ...],\n"
     "   \"plugins\": [\"name=off\", ...], \"log\": [LINE, ...]}\n"
     "KIND is command, menu, separator or include. ACTION is what a command runs:\n"
     "the text after its '=', or a plugin call without its caption.\n"
     "\"plugins\" lists the plugin\n"
     "table in order, \"log\" the debug-log lines written while reading.\n"
     "Every byte b of a text is written as the character U+00bb, so any byte\n"
     "outside 0x20..0x7E appears as \\u00XX.\n"},
    {TCommand::Check, "check", "MENUFILE LANGFILE [--encoding NAME] [--json]", "count the translated menu texts",
     "Counts the texts of the command and submenu entries that the menu previews\n"
     "show (\"Main\" and the twelve context menus, with their submenus and\n"
     "includes, whatever the plugins) and how many the language file translates.\n"
     "A language file that does not exist counts as empty; a folder, device or\n"
     "pipe is refused.\n"
     "\n"
     "Prints \"N of M texts translated (P%)\", then each untranslated text on a\n"
     "line of its own, as UTF-8: the files' bytes are read in the code page NAME\n"
     "(see Encodings below). Without --encoding: utf-8 for a language file\n"
     "that is valid UTF-8 with non-ASCII bytes or starts with a UTF-8 byte order\n"
     "mark, else windows-1252. With --json: {\"texts\": M, \"translated\": N,\n"
     "\"untranslated\": [...]}, each text as a JSON string of its bytes, whatever\n"
     "the encoding. Untranslated texts are something to report (exit status 1).\n"},
    {TCommand::Normalize, "normalize", "LANGFILE [--truncate-at-nul]", "tidy a language file in place",
     "Rewrites the language file as the Save translation command writes it: the\n"
     "blanks around the original and the translation of every line holding '='\n"
     "are removed. Other lines keep their text and place. Lines end with LF when\n"
     "the file's first line break is LF alone, else with CR LF. The file is\n"
     "replaced only once the new text is safely on disk; on any failure it stays\n"
     "as it was. Reading stops at a NUL byte: a file holding one is refused\n"
     "(exit status 1, the file untouched) unless --truncate-at-nul is given,\n"
     "which writes the lines before it alone.\n"},
    {TCommand::Show, "show", "MENUFILE [LANGFILE] [--plugin NAME]... [--encoding NAME] [--json]",
     "print the thirteen menu previews",
     "Reads the files as the window's Load files does, switches on the plugins\n"
     "named by --plugin (all others off) and prints the thirteen previews: Main,\n"
     "then the twelve context menus. The text form leaves hidden items out and\n"
     "reduces separators; its marks are '>' not translated, 'P' plugin call,\n"
     "'P>' both. It is UTF-8: the files' bytes are read in the code page that\n"
     "--encoding names (see Encodings below). Without it: utf-8 for a language\n"
     "file that is valid UTF-8 with non-ASCII bytes or starts with a UTF-8 byte\n"
     "order mark, else windows-1252. A folder, device or pipe is refused.\n"
     "--json prints every built item, hidden ones too, whatever the encoding:\n"
     "  {\"menus\": [{\"name\": NAME, \"items\": [{\"caption\": C, \"image\": -1|1|2|3,\n"
     "     \"shortcut\": S, \"visible\": B, \"separator\": B, \"hint\": H, \"items\": [...]}]}],\n"
     "   \"log\": [LINE, ...]}\n"
     "Texts are written byte for byte as \\u00XX escapes where not plain ASCII.\n"},
    {TCommand::Lint, "lint",
     "MENUFILE LANGFILE [--plugin NAME]... [--spell DICT] [--glossary FILE] [--encoding NAME] [--json]",
     "check access keys, shortcuts and more",
     "Builds the thirteen previews as the window does and checks every displayed\n"
     "menu level (includes spliced in, separators and hidden items left out):\n"
     "  duplicate-access-key  two items of one level share the letter after \"&\"\n"
     "  lost-access-key       the original has an access key, the translation none\n"
     "  extra-access-key      the translation has more than one single \"&\"\n"
     "  duplicate-shortcut    one shortcut on items of different texts in one tree\n"
     "                        (the menu bar's, or one context menu's)\n"
     "  ellipsis              \"...\" (or U+2026) ends only one of original and translation\n"
     "  bad-access-key        the translation's \"&\" ends it or stands before a blank\n"
     "  too-long              the translation is longer than 255 characters\n"
     "  undefined-menu        a submenu or include line names no definition\n"
     "  inconsistent-translation  originals that are the same text (access key,\n"
     "                        closing \"...\" or \":\", letter case and outer blanks\n"
     "                        aside) translated differently\n"
     "  unused-translation    a language file line whose original no preview\n"
     "                        shows, whatever the plugins\n"
     "  spelling              with --spell DICT (a Hunspell dictionary such as\n"
     "                        de_DE): a word of a translation it does not know\n"
     "                        (\"word\" in JSON), once per translation; the\n"
     "                        browser's name and words kept from the original pass\n"
     "  terminology           with --glossary FILE (TBX or CSV): an original holds\n"
     "                        a term (\"term\") its translation does not translate\n"
     "                        as approved\n"
     "Text checks are reported once per text, at the first level showing it; the\n"
     "last four check the language file as a whole, once per run, and name no menu.\n"
     "A language file that does not exist counts as empty: every text is\n"
     "untranslated. A folder, device or pipe is refused.\n"
     "\n"
     "Without --plugin the checks run with every plugin off and with every plugin\n"
     "on; each problem says \"all off\" or \"all on\" (\"all off\" when found under\n"
     "both). --plugin NAME (repeatable) checks exactly the state with those\n"
     "plugins on (\"given\"). --encoding NAME names the language file's code page\n"
     "(see Encodings below); by default it is guessed from the file.\n"
     "\n"
     "Prints one problem a line: menu path, check, key, the original texts and\n"
     "the plugin state. With --json:\n"
     "  {\"problems\": [{\"check\": C, \"menu\": [CAPTION, ...], \"key\": K, \"texts\": [T, ...],\n"
     "                 \"plugins\": \"all off\"|\"all on\"|\"given\"}, ...],\n"
     "   \"levels\": N, \"items\": N}\n"
     "\"menu\" is the path of captions from \"Main\" or the context menu's name (for\n"
     "undefined-menu: the definition holding the line; [] for the language file's\n"
     "checks); \"key\" is present for the two duplicate checks, \"word\" for\n"
     "spelling and \"term\" for terminology; \"texts\" are sorted\n"
     "byte-wise; \"levels\" and \"items\" count what was checked, summed over the\n"
     "runs. Texts are written byte for byte as \\u00XX escapes where not plain\n"
     "ASCII. Problems are something to report (exit status 1).\n"},
    {TCommand::Suggest, "suggest",
     "MENUFILE LANGFILE TEXT [--memory FILE]... [--language TAG] [--encoding NAME] [--json]",
     "suggest translations for a text",
     "Prints up to five translations for TEXT from the language file's own\n"
     "lines, best first, as the Translate box offers them: first those of the\n"
     "same text (access key, closing \"...\", U+2026 or \":\", letter case and outer\n"
     "blanks aside), fitted to TEXT's access key and ending; then those of\n"
     "similar texts (sharing at least half of their words) as they stand. TEXT's\n"
     "own line is never suggested. MENUFILE gives the order of ties.\n"
     "\n"
     "TEXT is taken as UTF-8 and looked up in the files' code page: NAME (see\n"
     "Encodings below), by default guessed from the language file as check\n"
     "does; a TEXT that is not UTF-8 is taken as the files' own bytes.\n"
     "Prints one suggestion a line, as UTF-8, with where it comes from. With\n"
     "--json:\n"
     "  {\"text\": TEXT, \"suggestions\": [{\"translation\": T, \"from\": ORIGINAL,\n"
     "     \"kind\": \"same-text\"|\"similar\", \"score\": N}, ...]}\n"
     "texts byte for byte as \\u00XX escapes where not plain ASCII. \"score\" is\n"
     "100 for the same text; how similar texts score may change, their order and\n"
     "kind hold. No suggestion is no error (exit status 0).\n"
     "\n"
     "--memory FILE (repeatable) adds a translation memory: a TMX file (.tmx), a PO\n"
     "or XLIFF file, or another language file (read in the files' code page unless\n"
     "UTF-8 by its bytes). Its same texts come after the language file's own, its\n"
     "similar texts rank by score with the file's; each has \"kind\": \"memory\",\n"
     "\"memory\": FILE, \"exact\" and \"utf8\" (the text as the memory holds it).\n"
     "A memory's language must be the translation's: --language TAG, by default\n"
     "the one the language file's name or page suggests (uk.cfg: uk); one in\n"
     "another is not used, and says so. TMX units with inline codes are skipped and\n"
     "counted. With --memory the JSON also has \"language\", \"unwritable\" (memory\n"
     "translations the code page cannot hold, each with \"unwritable\": U+XXXX) and\n"
     "\"memories\": [{\"file\", \"language\", \"units\", \"skipped\", \"problem\":\n"
     "null|\"unreadable\"|\"language-mismatch\"|\"language-unknown\", \"detail\"}].\n"
     "XLIFF and TMX need the build with Qt.\n"},
    {TCommand::Export, "export",
     "MENUFILE LANGFILE --format po|xliff|xliff2 [-o FILE] [--previous OLD_MENUFILE] [--encoding NAME]\n"
     "[--language TAG]",
     "write the texts for translation tools",
     "Writes a gettext PO file, an XLIFF 1.2 or an XLIFF 2.0 file (UTF-8) to FILE,\n"
     "or to stdout: one message per text that check counts, in menu order, texts the\n"
     "language file takes for one (letter case and outer blanks ignored) in one\n"
     "message spelt as the menus first show it. msgid is the original with its\n"
     "access key, msgstr the translation (empty when untranslated). The menu paths,\n"
     "the shortcut and \"same as original\" are #. comments, the menu file's lines #:\n"
     "references. Language file lines that no menu uses follow as obsolete #~\n"
     "entries (PO only). XLIFF: one <trans-unit> per message, its id derived from\n"
     "the original, <target state=\"translated\"> when translated, the paths and\n"
     "shortcuts as <note>s. XLIFF 2.0: one <unit> per message, its <segment>\n"
     "state=\"translated\", or state=\"initial\" with its target for a fuzzy one (2.0\n"
     "has no state for review). The language file's bytes are read in the code page\n"
     "that --encoding names, by default guessed as check does; the Language header\n"
     "is written only for a page made for one language (shift_jis: ja).\n"
     "--language TAG names the translation's language (a BCP 47 tag: uk, pt-BR),\n"
     "written as the PO Language header (pt_BR), XLIFF target-language and XLIFF\n"
     "2.0 trgLang, whatever the code page says.\n"
     "A missing language file counts as empty. XLIFF needs the build with Qt.\n"
     "With --previous, the texts that changed since OLD_MENUFILE (see update)\n"
     "are written as msgmerge --previous writes them: the previous original as\n"
     "\"#| msgid\" and its translation, fitted to the new access key and ending,\n"
     "marked \"#, fuzzy\"; in XLIFF the state needs-review-translation and the\n"
     "previous original as a <note from=\"previous\">.\n"},
    {TCommand::Import, "import", "MENUFILE LANGFILE FILE [--encoding NAME] [--dry-run] [--fuzzy] [--remove-empty]",
     "take translations from a PO or XLIFF file",
     "Reads FILE (PO for .po and .pot, XLIFF 1.2 or 2.0 for .xlf and .xliff, else\n"
     "by its content) and stores every translation that differs from the language\n"
     "file's: a new original is added at the end, an existing line is replaced\n"
     "where it stands. A translation equal to its original is stored as \"same as\n"
     "original\". An empty translation leaves the line as it is; with\n"
     "--remove-empty it removes the line. Fuzzy messages (#, fuzzy; an XLIFF\n"
     "target state asking for review) are taken only with --fuzzy; obsolete ones\n"
     "never. Translations are converted to the language file's code page\n"
     "(--encoding, by default guessed as check does) and checked as the Translate\n"
     "box checks them (characters the page lacks, line breaks, control\n"
     "characters, blanks at either end, more than 255 characters); two messages\n"
     "for one text must agree. One refusal refuses the whole import: each is\n"
     "listed with its line in FILE and the language file is left as it was.\n"
     "The file is saved as Save writes it, and only when something changed; a\n"
     "missing language file is made. Prints each change (FILE:LINE: add, change\n"
     "or remove) and the number of lines changed. --dry-run prints the changes\n"
     "and writes nothing, and lists the XLIFF units that are no messages and were\n"
     "skipped: a converter's PO header unit, translate=\"no\" units (lconvert's\n"
     "obsolete messages), units without source. XLIFF approved=\"yes\" and the\n"
     "states final, signed-off and translated count as translated, needs-* as\n"
     "fuzzy; a CAT tool's <mrk mtype=\"seg\"> segments are joined; elements of\n"
     "other namespaces are ignored; any other inline element (<g>, <x/>, <ph>,\n"
     "...) refuses the file, named with its line. A file that cannot be read as PO or XLIFF is reported\n"
     "with its line (exit status 1), as are refused translations.\n"},
    {TCommand::Update, "update", "OLD_MENUFILE NEW_MENUFILE LANGFILE [--encoding NAME] [--json]",
     "what changed between two menu files",
     "Pairs each text of NEW_MENUFILE (the texts check counts) with the text it\n"
     "replaces in OLD_MENUFILE: menu definitions pair by the actions they share,\n"
     "a command by its action (the text after its '=', or a plugin call without\n"
     "its caption), a submenu by the definition it opens. Texts compare as the\n"
     "language file compares originals. A text is new when nothing pairs with\n"
     "it, changed when its predecessor has another caption and the language file\n"
     "has no line of its own for it, unchanged otherwise; a text of OLD_MENUFILE\n"
     "that no text of NEW_MENUFILE uses is gone. A missing LANGFILE counts as\n"
     "empty.\n"
     "\n"
     "Prints the new, changed (previous -> current, with the previous\n"
     "translation) and gone texts, as UTF-8 in the code page NAME (see Encodings\n"
     "below; by default guessed as check does). With --json:\n"
     "  {\"new\": [TEXT, ...], \"changed\": [{\"text\": TEXT, \"previous\": CAPTION,\n"
     "     \"translation\": T}, ...], \"gone\": [CAPTION, ...], \"unchanged\": N}\n"
     "texts in NEW_MENUFILE's menu order, gone ones in OLD_MENUFILE's, byte for\n"
     "byte as \\u00XX escapes where not plain ASCII; \"translation\" is the\n"
     "previous text's translation as the file holds it (\"\" when none). New or\n"
     "changed texts are something to report (exit status 1).\n"},
};

// Shared by ProgramHelp and CommandHelp, so both always give the same meanings. Several
// descriptions above also name a status themselves (check, normalize, lint, import and update name
// 1, suggest names 0); a change of meaning has to reach those too. It is a plain pointer, not a
// macro or literal, so it needs a + on each side where it is joined to other text.
const char* const kExitStatus =
    "Exit status, the same for every command:\n"
    "  0  done; for check, lint and update: nothing to report\n"
    "  1  something to report (check: untranslated texts, lint: problems,\n"
    "     update: new or changed texts),\n"
    "     or a file that exists but cannot be read or written; check and lint\n"
    "     take a missing language file as an empty translation\n"
    "  2  usage error, no such file, or a folder, device or pipe given as a file\n";

// The names --encoding takes, from the code page table itself, wrapped after
// the help's other lines.
std::string EncodingsText() {
  // The longest line the wrapping makes, counted with its two leading blanks and without the line
  // break.
  constexpr size_t kWidth = 78;
  std::string text = "Encodings (--encoding NAME, letter case aside):\n";
  // The line being filled. It moves to the result only when the next name does not fit, or after
  // the loop.
  std::string line;
  // Kept in a local because the views cut out below point into it. The names are expected with one
  // blank between them, as the loop splits at each blank.
  const std::string names = AcceptedCodePageNames();
  // Has no step of its own: the last statement of the body moves start. With no names at all the
  // body never runs and the heading is followed by an empty line.
  for (size_t start = 0; start < names.size();) {
    // After the last name find returns npos, the largest size_t, and min turns that into the end
    // of the text, so the last name needs no blank behind it.
    const size_t end = std::min(names.find(' ', start), names.size());
    // Cut from a view on purpose: substr on the string itself would return a temporary string, and
    // name would point into it after its end.
    const std::string_view name = std::string_view(names).substr(start, end - start);
    // The 1 is the blank before the name. With 70 characters on the line, a name of 7 makes 70 + 1
    // + 7 = 78 and stays, while one of 8 makes 79 and starts a new line. The test for an empty
    // line lets a name too long for any line stand alone and over the width, instead of putting an
    // empty line before it.
    if (!line.empty() && line.size() + 1 + name.size() > kWidth) {
      text.append(line).append("\n");
      line.clear();
    }
    // An empty line means the name is the first on it and gets the indent; later names get the one
    // blank counted above.
    line.append(line.empty() ? "  " : " ").append(name);
    // Steps over the blank. After the last name this is names.size() + 1, which also ends the
    // loop.
    start = end + 1;
  }
  // The loop leaves the last line unwritten, so it is added here. append returns a reference to
  // the local text, but the function returns by value, so the caller gets a copy of its own.
  return text.append(line).append("\n");
}

// Reads the usage text instead of a flag of its own, so the option shown and the list of names
// stay together. dump and normalize lack the option and get no list. Where a description says "see
// Encodings below", removing the option from its usage would leave that reference pointing at
// nothing.
bool TakesEncoding(const TCommandText& text) { return text.Usage.find("--encoding") != std::string_view::npos; }

// Returns a reference into the constant table, valid for the whole run, so callers may keep it or
// the views in it. Adding a TCommand value means adding a row, or each function taking that
// command throws.
const TCommandText& TextOf(TCommand command) {
  // The loop variable has to be a reference: a copy would be gone once the function returned a
  // reference to it.
  for (const TCommandText& text : kCommandTexts) {
    // The first matching row wins. A second row for the same command would still show in the
    // command list but never be found here.
    if (text.Command == command) return text;
  }
  // Reached only when a command has no row, which is a mistake in the program and not in the
  // user's input, hence logic_error. The compiler does not check that the table covers the enum.
  throw std::logic_error("a command without texts");
}

// "  NAME ARGS" and the summary at column 37, on a line of its own when they
// do not fit beside each other.
std::string CommandList() {
  // The number of characters before the summary. The option lines in ProgramHelp are padded by
  // hand to line up with it, so change them together.
  constexpr size_t kSummaryColumn = 37;
  std::string list = "Commands:\n";
  for (const TCommandText& text : kCommandTexts) {
    // The views are converted by name because a string_view does not turn into a std::string by
    // itself.
    std::string line = "  " + std::string(text.Name) + " " + std::string(text.Usage);
    // "  dump MENUFILE" is 15 characters long and gets 22 blanks. At 36 one blank is left between
    // the two; at 37 none would be, so the summary moves to the next line, as it does for "
    // normalize LANGFILE [--truncate-at-nul]" with 40. The comparison also keeps the unsigned
    // subtraction from wrapping round to a huge count. A usage text with a line break is measured
    // as a whole, which puts its summary on a line of its own as well.
    line += line.size() < kSummaryColumn ? std::string(kSummaryColumn - line.size(), ' ')
                                         : "\n" + std::string(kSummaryColumn, ' ');
    list += line + std::string(text.Summary) + "\n";
  }
  return list;
}

}  // namespace

// Holds no details of single commands; the closing line sends the reader to CommandHelp's text for
// those.
std::string ProgramHelp() {
  // The first piece is made a std::string because + cannot join two literals. Evaluated from the
  // left, each further piece is then added to a string.
  return std::string("Usage: glossmith-cli COMMAND ARGS...\n") +
         "       glossmith-cli --help | --version\n"
         "\n" +
         CommandList() +
         "\n"
         "Options:\n"
         "  -h, --help                         this text\n"
         "  --version                          print \"Glossmith VERSION\"\n"
         "\n" +
         kExitStatus +
         "\n"
         "Run 'glossmith-cli COMMAND --help' for a command's details.\n";
}

// The view points at a literal in the table and stays valid after the call. Throws, like the other
// functions that take a command, when the command has no row.
std::string_view CommandName(TCommand command) { return TextOf(command).Name; }

// For TCommand::Dump this gives "Usage: glossmith-cli dump MENUFILE" and a line break. CommandHelp
// opens with the same text, so the usage line is worded in one place.
std::string CommandUsage(TCommand command) {
  const TCommandText& text = TextOf(command);
  return "Usage: glossmith-cli " + std::string(text.Name) + " " + std::string(text.Usage) + "\n";
}

// Puts together usage line, description, encodings where the command takes them, and exit status,
// with a blank line between the blocks.
std::string CommandHelp(TCommand command) {
  const TCommandText& text = TextOf(command);
  // The blank line after the encodings belongs to this piece and not to the sum below, so a
  // command without them gets one blank line before the exit status and not two.
  const std::string encodings = TakesEncoding(text) ? EncodingsText() + "\n" : "";
  // CommandUsage looks the row up a second time, which costs one more short walk through the
  // table. Both it and About end their last line, so each "\n" added here makes an empty one.
  return CommandUsage(command) + "\n" + std::string(text.About) + "\n" + encodings + kExitStatus;
}

// The version is made a std::string first, so that the + has a string on one side.
std::string VersionText() { return "Glossmith " + std::string(kGlossmithVersion) + "\n"; }

}  // namespace glossmith::cli
