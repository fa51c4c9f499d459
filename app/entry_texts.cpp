/*
 * Numbers the distinct texts of a model's entries and keeps a hash table from an entry's address
 * to the number of its text. Build fills both; NumberOf then answers from the table, or falls back
 * to numbering by text, which can add a new number. The table holds bare addresses, so the entries
 * have to stay alive while it is in use.
 */
#include "entry_texts.h"

#include <bit>

namespace glossmith {

void TEntryTexts::Build(const TVPMenu& menus) {
  texts_.clear();
  numbers_.clear();
  menus_ = &menus;
  definitions_ = menus.Items.Count();
  size_t entries = 0;
  for (const auto& definition : menus.Items) entries += static_cast<size_t>(definition->Items.Count());
  // Ten entries give bit_ceil(17) = 32 slots. No entries still give 2, so a probe in SlotOf meets
  // an empty slot and ends.
  slots_.assign(std::bit_ceil(entries + entries / 2 + 2), TSlot{});
  for (const auto& definition : menus.Items) {
    for (const auto& entry : definition->Items) slots_[SlotOf(entry.get())] = {entry.get(), Intern(entry->Text)};
  }
}

bool TEntryTexts::MadeFrom(const TVPMenu& menus) const {
  return menus_ == &menus && definitions_ == menus.Items.Count();
}

// Where `entry` stands, or the empty slot where it would.
size_t TEntryTexts::SlotOf(const TVPMenuItem* entry) const {
  const size_t mask = slots_.size() - 1;
  // Entries are heap blocks: the low bits say little, a multiplication spreads the rest.
  size_t slot = static_cast<size_t>((reinterpret_cast<std::uintptr_t>(entry) >> 4) * 0x9E3779B97F4A7C15ull) & mask;
  while (slots_[slot].Entry && slots_[slot].Entry != entry) slot = (slot + 1) & mask;
  return slot;
}

int TEntryTexts::NumberOf(const TVPMenuItem& entry) {
  if (!slots_.empty()) {
    const TSlot& slot = slots_[SlotOf(&entry)];
    if (slot.Entry) return slot.Number;
  }
  return Intern(entry.Text);
}

int TEntryTexts::Intern(std::string_view text) {
  const auto found = numbers_.find(text);
  if (found != numbers_.end()) return found->second;
  const int number = Count();
  texts_.emplace_back(text);
  numbers_.emplace(texts_.back(), number);
  return number;
}

int TEntryTexts::Find(std::string_view text) const {
  const auto found = numbers_.find(text);
  return found == numbers_.end() ? -1 : found->second;
}

}  // namespace glossmith
