#include "menu_grouping.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <utility>

#include "address_table.h"

namespace glossmith {

namespace {

using TCaptions = const std::vector<std::string>*;

// Numbers for the shared caption vectors, in the order they are first asked
// for: a menu's problems share its path, so thousands of look-ups name a
// few thousand vectors.
class TSharedNumbers {
 public:
  size_t NumberOf(TCaptions captions) {
    const auto [number, added] = numbers_.Emplace(captions, firsts_.size());
    if (added) firsts_.push_back(captions);
    return number;
  }
  // By number: the vector that number was given to.
  const std::vector<TCaptions>& Firsts() const { return firsts_; }

 private:
  TAddressTable<size_t> numbers_;
  std::vector<TCaptions> firsts_;
};

// The depth and the innermost caption only: reading every caption of
// thousands of paths cost more than comparing the few that collide.
size_t HashOf(const std::vector<std::string>& captions) {
  return captions.empty() ? 0 : captions.size() ^ std::hash<std::string>{}(captions.back());
}

// For each shared vector (by number), the number of its menu: vectors with
// equal captions are one menu, numbered in the order the menus first appear.
std::vector<size_t> MenusOfShared(const std::vector<TCaptions>& shared) {
  std::vector<size_t> hash(shared.size());
  for (size_t i = 0; i < shared.size(); ++i) hash[i] = HashOf(*shared[i]);
  std::vector<size_t> byHash(shared.size());
  std::iota(byHash.begin(), byHash.end(), size_t{0});
  std::sort(byHash.begin(), byHash.end(),
            [&](size_t a, size_t b) { return std::pair(hash[a], a) < std::pair(hash[b], b); });
  // Each vector's first equal one: the earliest of its run of equal hashes.
  std::vector<size_t> first(shared.size());
  for (size_t run = 0, end = 0; run < byHash.size(); run = end) {
    for (end = run; end < byHash.size() && hash[byHash[end]] == hash[byHash[run]];) ++end;
    for (size_t k = run; k < end; ++k) {
      size_t same = run;
      while (same < k && *shared[byHash[same]] != *shared[byHash[k]]) ++same;
      first[byHash[k]] = byHash[same];
    }
  }
  std::vector<size_t> menu(shared.size());
  size_t menus = 0;
  for (size_t i = 0; i < shared.size(); ++i) menu[i] = first[i] == i ? menus++ : menu[first[i]];
  return menu;
}

// Each problem's menu, numbered in the order the menus first appear.
std::vector<size_t> MenuOfEach(const std::vector<TMenuProblem>& problems) {
  TSharedNumbers numbers;
  std::vector<size_t> menu(problems.size());
  TCaptions last = nullptr;
  for (size_t i = 0; i < problems.size(); ++i) {
    // The checks name one menu many times in a row: its number is known then.
    const TCaptions captions = &problems[i].Menu.Captions();
    menu[i] = std::exchange(last, captions) == captions ? menu[i - 1] : numbers.NumberOf(captions);
  }
  const std::vector<size_t> menuOfShared = MenusOfShared(numbers.Firsts());
  for (size_t& m : menu) m = menuOfShared[m];
  return menu;
}

}  // namespace

std::vector<size_t> GroupedByMenu(const std::vector<TMenuProblem>& problems) {
  const std::vector<size_t> menu = MenuOfEach(problems);
  // Counted by menu (numbered densely from 0), so each keeps the checks' order.
  std::vector<size_t> start;
  for (const size_t m : menu) {
    if (m >= start.size()) start.resize(m + 1, 0);
    ++start[m];
  }
  size_t next = 0;
  for (size_t& s : start) next += std::exchange(s, next);
  std::vector<size_t> order(problems.size());
  for (size_t i = 0; i < problems.size(); ++i) order[start[menu[i]]++] = i;
  return order;
}

}  // namespace glossmith
