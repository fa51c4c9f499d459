// glossmith-cli update: what changed between two versions of a menu file,
// with the previous translations of the changed texts.
#include <string>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/input_files.h"
#include "cli/json_bytes.h"
#include "cli/standard_output.h"
#include "platform/code_pages.h"
#include "releases/menu_pairing.h"

namespace glossmith::cli {

namespace {

std::string ChangedJson(const TPairedText& text, const TTranslationTable& table) {
  // The translation is looked up under the previous wording, the one it was made for. The texts
  // stay in the files' bytes, which JsonBytes writes without loss, so no code page is needed here.
  return "{\"text\": " + JsonBytes(text.Text) + ", \"previous\": " + JsonBytes(text.Previous) +
         ", \"translation\": " + JsonBytes(table.GetTranslation(text.Previous)) + "}";
}

std::string PairingJson(const TMenuPairing& pairing, const TTranslationTable& table) {
  std::vector<std::string> added, gone;
  std::string changed;
  for (const TPairedText& text : pairing.Texts) {
    if (text.Change == TTextChange::New) added.push_back(text.Text);
    // Unchanged texts end here too: they appear only as a number at the end.
    if (text.Change != TTextChange::Changed) continue;
    // Joined by hand, since the elements are whole objects and JsonBytesArray would quote them as
    // strings.
    changed += (changed.empty() ? "" : ", ") + ChangedJson(text, table);
  }
  for (const TGoneText& text : pairing.Gone) gone.push_back(text.Caption);
  return "{\"new\": " + JsonBytesArray(added) + ", \"changed\": [" + changed + "], \"gone\": " + JsonBytesArray(gone) +
         ", \"unchanged\": " + std::to_string(pairing.Unchanged) + "}\n";
}

std::string PairingText(const TMenuPairing& pairing, const TTranslationTable& table, int codePage) {
  const auto utf8 = [codePage](const std::string& bytes) { return DecodeToUtf8(codePage, bytes); };
  std::string out;
  for (const TPairedText& text : pairing.Texts) {
    if (text.Change == TTextChange::New) out += "new: " + utf8(text.Text) + "\n";
    if (text.Change != TTextChange::Changed) continue;
    const std::string translation = table.GetTranslation(text.Previous);
    out += "changed: " + utf8(text.Previous) + " \u2192 " + utf8(text.Text);
    // A changed text whose old wording had no translation ends after the new wording; otherwise
    // the old translation follows in brackets, as in "changed: Open → Open file  (Öffnen)".
    out += translation.empty() ? "\n" : "  (" + utf8(translation) + ")\n";
  }
  for (const TGoneText& text : pairing.Gone) out += "gone: " + utf8(text.Caption) + "\n";
  return out + std::to_string(pairing.New) + " new, " + std::to_string(pairing.Changed) + " changed, " +
         std::to_string(pairing.Gone.size()) + " gone, " + std::to_string(pairing.Unchanged) + " unchanged\n";
}

}  // namespace

int CompareMenuFiles(const TCommandOptions& options) {
  // The language file is refused when it is no regular file but is not required: if missing, the
  // table is empty and changed texts are listed without translations.
  RefuseNotRegularFiles({options.PreviousMenuFile, options.MenuFile, options.LanguageFile});
  RequireFile(options.PreviousMenuFile);
  RequireFile(options.MenuFile);
  const int codePage = OutputCodePage(options.Encoding, options.LanguageFile);
  TReadFiles files;
  ReadMenusAndTranslations(options.MenuFile, options.LanguageFile, codePage, files);
  // Needs the files read above: the pairing sets the earlier texts against files.Menus and is
  // handed files.Table.
  const TMenuPairing pairing = PairWithPrevious(options.PreviousMenuFile, files);
  WriteToStdout(options.Json ? PairingJson(pairing, files.Table) : PairingText(pairing, files.Table, codePage));
  // Gone texts do not count towards the status: 0 new, 0 changed and 3 gone give kExitDone, while
  // a single new or changed text gives kExitReported.
  return pairing.New + pairing.Changed == 0 ? kExitDone : kExitReported;
}

}  // namespace glossmith::cli
