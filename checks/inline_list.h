#pragma once
// A short list of plain values kept in place: the first N need no
// allocation of their own, more go to the heap together. The checks make
// tens of thousands of problems, nearly all naming two or three items; two
// allocations each took a quarter of their time. Qt's QVarLengthArray does
// this, but the checks are built without Qt for glossmith-cli.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace glossmith {

template <typename T, size_t N>
class TInlineList {
  static_assert(std::is_trivially_copyable_v<T>, "kept in place by plain copies");

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  TInlineList() = default;
  TInlineList(std::initializer_list<T> values) : TInlineList(values.begin(), values.end()) {}
  template <typename Iterator>
  TInlineList(Iterator first, Iterator last) {
    for (; first != last; ++first) push_back(*first);
  }
  TInlineList(const TInlineList&) = default;
  TInlineList& operator=(const TInlineList&) = default;
  // A moved-from list is empty, never a count without its values.
  TInlineList(TInlineList&& other) noexcept
      : size_(std::exchange(other.size_, 0)), inPlace_(other.inPlace_), spilled_(std::move(other.spilled_)) {}
  TInlineList& operator=(TInlineList&& other) noexcept {
    size_ = std::exchange(other.size_, 0);
    inPlace_ = other.inPlace_;
    spilled_ = std::move(other.spilled_);
    return *this;
  }

  void push_back(const T& value) {
    if (size_ < N) {
      inPlace_[size_++] = value;
      return;
    }
    // Past N all values live on the heap, so that they stay contiguous.
    if (size_ == N) spilled_.assign(inPlace_.begin(), inPlace_.end());
    spilled_.push_back(value);
    ++size_;
  }
  void reserve(size_t count) {
    if (count > N) spilled_.reserve(count);
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* begin() { return size_ <= N ? inPlace_.data() : spilled_.data(); }
  T* end() { return begin() + size_; }
  const T* begin() const { return size_ <= N ? inPlace_.data() : spilled_.data(); }
  const T* end() const { return begin() + size_; }
  const T& operator[](size_t i) const { return begin()[i]; }
  const T& front() const { return *begin(); }

  friend bool operator==(const TInlineList& a, const TInlineList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  size_t size_ = 0;
  std::array<T, N> inPlace_{};
  std::vector<T> spilled_;
};

}  // namespace glossmith
