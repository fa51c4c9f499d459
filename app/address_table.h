#pragma once
// A table from addresses to small values, open addressing at most half
// full. For look-ups by the tens of thousands in one go, where a node per
// entry (std::unordered_map) cost more than the work they served.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace glossmith {

template <typename TValue>
class TAddressTable {
 public:
  // The value of `key`, or nullptr.
  const TValue* Find(const void* key) const {
    if (slots_.empty()) return nullptr;
    const TSlot& slot = slots_[SlotOf(key)];
    return slot.Key ? &slot.Value : nullptr;
  }
  // The value of `key`, `value` if it had none; whether it was added.
  std::pair<TValue&, bool> Emplace(const void* key, TValue value) {
    if (2 * (size_ + 1) > slots_.size()) Grow();
    TSlot& slot = slots_[SlotOf(key)];
    const bool added = !slot.Key;
    if (added) {
      slot = {key, std::move(value)};
      ++size_;
    }
    return {slot.Value, added};
  }
  // Keeps the room: a table filled again grows no more.
  void Clear() {
    std::fill(slots_.begin(), slots_.end(), TSlot{});
    size_ = 0;
  }

 private:
  struct TSlot {
    const void* Key = nullptr;
    TValue Value{};
  };
  // Where `key` is or would go.
  size_t SlotOf(const void* key) const {
    const size_t mask = slots_.size() - 1;
    // Addresses differ in their middle bits: a multiplication spreads them.
    size_t at = ((reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> 17) & mask;
    while (slots_[at].Key && slots_[at].Key != key) at = (at + 1) & mask;
    return at;
  }
  void Grow() {
    std::vector<TSlot> old = std::exchange(slots_, std::vector<TSlot>(slots_.empty() ? 64 : 2 * slots_.size()));
    for (TSlot& slot : old) {
      if (slot.Key) slots_[SlotOf(slot.Key)] = std::move(slot);
    }
  }

  std::vector<TSlot> slots_;  // a power of two of them
  size_t size_ = 0;
};

}  // namespace glossmith
