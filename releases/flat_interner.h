#pragma once
// Numbers for distinct texts, in the order first met, kept in flat arrays:
// pairing two releases looks up every entry's caption and action, and
// node-based hash maps spent most of its time chasing pointers. The first
// text of each number is copied into blocks of its own, so that comparing
// with it reads memory that stays near, not the model the text came from.
// `Equal` must be an equivalence that `Hash` agrees with.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace glossmith {

template <typename Hash, typename Equal>
class TFlatInterner {
 public:
  static constexpr int kAbsent = -1;

  explicit TFlatInterner(size_t expected, Hash hash = Hash(), Equal equal = Equal())
      : hash_(hash), equal_(equal), slots_(SlotCountFor(expected), kAbsent) {
    keys_.reserve(expected);
    hashes_.reserve(expected);
  }

  // The text's number: that of an equal text met before, else a new one.
  int Intern(std::string_view text) {
    const size_t hash = hash_(text);
    int& slot = slots_[SlotOf(text, hash)];
    if (slot != kAbsent) return slot;
    slot = Count();
    keys_.push_back(Copy(text));
    hashes_.push_back(hash);
    if (2 * keys_.size() > slots_.size()) Grow();
    return Count() - 1;
  }

  // kAbsent for a text no equal one of which was interned.
  int Find(std::string_view text) const { return slots_[SlotOf(text, hash_(text))]; }

  // A copy of the first text met of those with this number, kept while the
  // interner lives.
  std::string_view Text(int number) const { return keys_[static_cast<size_t>(number)]; }
  int Count() const { return static_cast<int>(keys_.size()); }

 private:
  static size_t SlotCountFor(size_t expected) {
    size_t count = 16;
    while (count < 2 * expected) count *= 2;
    return count;
  }

  // The slot holding the text's number, or the empty one where it belongs
  // (linear probing; the table is at most half full).
  size_t SlotOf(std::string_view text, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t at = Start(hash, mask);; at = (at + 1) & mask) {
      const int number = slots_[at];
      if (number == kAbsent) return at;
      const size_t n = static_cast<size_t>(number);
      if (hashes_[n] == hash && equal_(keys_[n], text)) return at;
    }
  }

  // Spread over the table, whichever bits of the hash vary.
  static size_t Start(size_t hash, size_t mask) {
    const std::uint64_t mixed = static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed >> 32) & mask;
  }

  std::string_view Copy(std::string_view text) {
    if (text.empty()) return std::string_view();
    if (text.size() > blockLeft_) {
      const size_t size = std::max(text.size(), kBlockSize);
      blocks_.push_back(std::make_unique<char[]>(size));
      next_ = blocks_.back().get();
      blockLeft_ = size;
    }
    std::memcpy(next_, text.data(), text.size());
    const std::string_view copy(next_, text.size());
    next_ += text.size();
    blockLeft_ -= text.size();
    return copy;
  }

  void Grow() {
    slots_.assign(2 * slots_.size(), kAbsent);
    const size_t mask = slots_.size() - 1;
    for (size_t n = 0; n < keys_.size(); ++n) {
      size_t at = Start(hashes_[n], mask);
      while (slots_[at] != kAbsent) at = (at + 1) & mask;
      slots_[at] = static_cast<int>(n);
    }
  }

  static constexpr size_t kBlockSize = 64 * 1024;

  Hash hash_;
  Equal equal_;
  std::vector<int> slots_;  // power-of-two size; kAbsent or a number
  std::vector<std::string_view> keys_;
  std::vector<size_t> hashes_;                   // by number, so that probing and growing never hash again
  std::vector<std::unique_ptr<char[]>> blocks_;  // the copies; never moved
  char* next_ = nullptr;
  size_t blockLeft_ = 0;
};

}  // namespace glossmith
