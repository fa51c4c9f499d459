#pragma once
// The distinct texts of a menu model's entries, byte for byte, each with a
// number, and the number of every entry's text. Made once per loaded model:
// listing the texts the previews show then looks each item's entry up by its
// address in one flat table, with no text read, hashed or compared per item.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "definitions/menu_model.h"

namespace glossmith {

class TEntryTexts {
 public:
  // Forgets everything and numbers the texts of `menus`' entries.
  void Build(const TVPMenu& menus);
  // Made from this model as it stands (the model only grows).
  bool MadeFrom(const TVPMenu& menus) const;

  // The number of `entry`'s text; an entry of another model is numbered by its text.
  int NumberOf(const TVPMenuItem& entry);
  // The number of `text`, given one now if it has none.
  int Intern(std::string_view text);
  // The number of `text`, or -1.
  int Find(std::string_view text) const;
  const std::string& Text(int number) const { return texts_[static_cast<size_t>(number)]; }
  int Count() const { return static_cast<int>(texts_.size()); }

 private:
  struct TSlot {
    const TVPMenuItem* Entry = nullptr;
    int Number = -1;
  };
  size_t SlotOf(const TVPMenuItem* entry) const;

  const TVPMenu* menus_ = nullptr;
  int definitions_ = 0;
  std::deque<std::string> texts_;  // a deque: numbers_ views them, so they never move
  std::unordered_map<std::string_view, int> numbers_;
  // Open addressing by entry address, at most two thirds full: an entry's number
  // is one or two reads away.
  std::vector<TSlot> slots_;
};

}  // namespace glossmith
