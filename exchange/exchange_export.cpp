/*
 * Gathers the texts the previews show into one message each, then adds the table's lines that no
 * shown text claimed. ExportMessages walks the preview menus and hands each entry to
 * TExport::AddPlace, which finds the text's group, starts a message at the first meeting and later
 * only adds places to it. The walk must be complete before AddUnused, which takes an ungrouped
 * name for an unused one, and Take comes last because it moves the messages out.
 * MarkChangedMessages is a separate pass over finished messages.
 */
#include "exchange_export.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "definitions/reachable_texts.h"
#include "platform/code_pages.h"
#include "platform/string_list.h"
#include "platform/text.h"
#include "translations/same_text.h"

namespace glossmith {

namespace {

using TPath = std::vector<std::string>;  // in the page's bytes

template <typename T>
void AddOnce(std::vector<T>& list, T value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(std::move(value));
}

// Groups texts by the table's rule for originals; byte-equal texts first, so
// that a text the rule cannot look up (one holding '=') still finds itself.
class TOriginalGroups {
 public:
  explicit TOriginalGroups(int codePage) : names_(TStringList::NameMatch::IgnoreOuterBlanks) {
    names_.SetCodePage(codePage);
  }

  // The group of the text, or -1.
  int Find(const std::string& text) const {
    const auto exact = exact_.find(text);
    if (exact != exact_.end()) return exact->second;
    // exact_ holds only the spelling that started a group, so "OPEN" after "Open" misses above and
    // is matched here by the table's rule.
    const int index = names_.IndexOfName(text);
    return index >= 0 ? index : -1;
  }

  int Add(const std::string& text) {
    // The position in names_ is the group's number, and TExport uses the same number as its index
    // into messageOf_.
    const int group = names_.Add(text + "=");
    exact_.emplace(text, group);
    return group;
  }

 private:
  TStringList names_;  // "text=" per group
  std::unordered_map<std::string, int> exact_;
};

class TExport {
 public:
  TExport(const TTranslationTable& table, int codePage) : table_(table), codePage_(codePage), groups_(codePage) {}

  // An entry where the walk meets it; `path` is the root's name and the
  // submenus' captions above it.
  void AddPlace(const TVPMenuItem& entry, const TPath& path) {
    const std::string& text = entry.Text;
    if (TrimView(text).empty()) return;
    int group = groups_.Find(text);
    if (group < 0) {
      group = groups_.Add(text);
      // One push per new group keeps messageOf_ in step with the group numbers, also when
      // StartMessage gives -1.
      messageOf_.push_back(StartMessage(text));
    }
    const int message = messageOf_[static_cast<size_t>(group)];
    if (message < 0) return;  // its UTF-8 form names an earlier message
    TExchangeMessage& exchange = messages_[static_cast<size_t>(message)];
    AddOnce(exchange.MenuPaths, PathText(path, text));
    if (!entry.ShortCutText.empty()) AddOnce(exchange.ShortCuts, Utf8(entry.ShortCutText));
    AddOnce(exchange.MenuLines, entry.Line);
  }

  // The table's lines that name no menu text, once per original.
  void AddUnused() {
    // Groups added in this loop get no messageOf_ entry, so AddPlace must not be called after it:
    // a text matching such a group would index past the vector's end.
    const TStringList& lines = table_.Translations();
    for (int i = 0; i < lines.Count(); ++i) {
      const std::string& line = lines[i];
      const size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string name(TrimView(std::string_view(line).substr(0, eq)));
      if (name.empty() || groups_.Find(name) >= 0) continue;
      // Making the name a group also drops later duplicates: of "Exit=A" and "EXIT=B" only the
      // first becomes a message.
      groups_.Add(name);
      TExchangeMessage message;
      message.Original = Utf8(name);
      message.Translation = Utf8(TrimView(std::string_view(line).substr(eq + 1)));
      message.Obsolete = true;
      // Different bytes can decode to one UTF-8 text, and an original may name only one message,
      // so the later line is dropped.
      if (usedIds_.insert(message.Original).second) messages_.push_back(std::move(message));
    }
  }

  std::vector<TExchangeMessage> Take() { return std::move(messages_); }

 private:
  std::string Utf8(std::string_view bytes) const { return DecodeToUtf8(codePage_, bytes); }

  std::string PathText(const TPath& path, const std::string& text) const {
    std::string out;
    // Each caption is converted on its own because the separator is not in the page's bytes and
    // must not go through the conversion.
    for (const std::string& caption : path) out += Utf8(CaptionText(caption)) + " \u203A ";
    return out + Utf8(CaptionText(text));
  }

  int StartMessage(const std::string& text) {
    TExchangeMessage message;
    message.Original = Utf8(text);
    // The caller stores the -1 for the group, so later entries of that group are skipped without a
    // new attempt.
    if (!usedIds_.insert(message.Original).second) return -1;
    const std::string translation = table_.GetTranslation(text);
    message.Translation = Utf8(translation);
    message.SameAsOriginal = !translation.empty() && TrimView(translation) == TrimView(text);
    messages_.push_back(std::move(message));
    return static_cast<int>(messages_.size()) - 1;
  }

  const TTranslationTable& table_;
  int codePage_;
  TOriginalGroups groups_;
  std::vector<int> messageOf_;  // per group: its message, -1 for none
  std::unordered_set<std::string> usedIds_;
  std::vector<TExchangeMessage> messages_;
};

}  // namespace

std::vector<TExchangeMessage> ExportMessages(const TVPMenu& menus, const TTranslationTable& table, int codePage) {
  TExport exported(table, codePage);
  TReachableEntries walk(menus);
  for (const std::string_view name : kPreviewMenuNames) {
    walk.Walk(name, [&](const TVPMenuItem& entry, TReachableEntries::TPlace place) {
      exported.AddPlace(entry, walk.PathOf(place));
    });
  }
  exported.AddUnused();
  return exported.Take();
}

void MarkChangedMessages(std::vector<TExchangeMessage>& messages, const TMenuPairing& pairing,
                         const TTranslationTable& table, int codePage) {
  // The pointers lead into pairing.Texts, which does not change during the call. Where two texts
  // decode alike, try_emplace keeps the first.
  std::unordered_map<std::string, const TPairedText*> changed;  // by the message's original
  for (const TPairedText& text : pairing.Texts) {
    if (text.Change == TTextChange::Changed) changed.try_emplace(DecodeToUtf8(codePage, text.Text), &text);
  }
  for (TExchangeMessage& message : messages) {
    // Only a live message without a translation is looked up, so a translation the table already
    // gives for the new text is not overwritten.
    const auto at = message.Obsolete || !message.Translation.empty() ? changed.end() : changed.find(message.Original);
    if (at == changed.end()) continue;
    message.Previous = DecodeToUtf8(codePage, at->second->Previous);
    message.Translation = DecodeToUtf8(codePage, PreviousTranslation(*at->second, table));
    // When there is no earlier translation to offer, the message carries Previous alone and is not
    // fuzzy.
    message.Fuzzy = !message.Translation.empty();
  }
}

}  // namespace glossmith
