#pragma once
// The messages an exchange file gets for a menu file and its language file:
// one per distinct text the thirteen previews show (as the progress counts
// them, whatever the plugins), in the order the previews meet them, then the
// language file's lines that no menu uses, as obsolete messages.
#include <vector>

#include "definitions/menu_model.h"
#include "exchange_message.h"
#include "releases/menu_pairing.h"
#include "translations/translation_table.h"

namespace glossmith {

// Texts that the table would take for one (letter case and outer blanks
// ignored) make one message, named as the previews first show it. Each
// message lists the menu paths ("Main › File › Open...", access keys left
// out) where its definition is first reached, the shortcuts and the menu
// file's lines. Text is converted from the code page to UTF-8. Empty texts
// have no message: no language file line can name them.
std::vector<TExchangeMessage> ExportMessages(const TVPMenu& menus, const TTranslationTable& table, int codePage);

// Marks the messages of changed texts as msgmerge --previous does: the
// previous original beside them and, where it had one, its translation fitted
// to the new text, marked fuzzy for review.
void MarkChangedMessages(std::vector<TExchangeMessage>& messages, const TMenuPairing& pairing,
                         const TTranslationTable& table, int codePage);

}  // namespace glossmith
