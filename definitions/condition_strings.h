#pragma once
// The condition strings handed to entries, one stored text per nesting state.
//
// A state is the path of open levels, each level its condition text and
// whether its "else" was read. The strings live in a tree with one node per
// path, so every entry read under the same state gets the same shared text,
// also after the state was left and entered again (an "endif", or a block
// reopened on the same text). A state's string is built only when an entry
// asks for it, and each level is looked up again only after it changed, so
// a long condition line costs its length once, not once per entry.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "definitions/shared_text.h"

namespace glossmith {

class TConditionStrings {
 public:
  explicit TConditionStrings(int maxDepth);
  ~TConditionStrings();
  TConditionStrings(const TConditionStrings&) = delete;
  TConditionStrings& operator=(const TConditionStrings&) = delete;
  TConditionStrings(TConditionStrings&&) noexcept;  // keeps the engine movable
  TConditionStrings& operator=(TConditionStrings&&) noexcept;

  // Level `level` (1-based) now holds another condition text or branch;
  // it and the levels above it must be looked up again.
  void LevelChanged(int level);

  // "#" followed by each level's part and "#", for levels 1..depth (0 to
  // maxDepth); conditions[k] and inElse[k] describe level k.
  SharedText Get(int depth, std::span<const std::string> conditions, std::span<const bool> inElse);

 private:
  struct Node;

  std::unique_ptr<Node> root_;
  std::vector<Node*> path_;  // path_[k]: the node of levels 1..k
  int resolved_ = 0;         // path_[0..resolved_] match the current levels
};

}  // namespace glossmith
