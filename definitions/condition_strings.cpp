/*
 * Builds a state's string by walking a tree down from the root text "#", each child adding one
 * level to its parent's text. LevelChanged lowers the mark up to which the remembered path holds;
 * Get resolves the levels beyond it and raises the mark again. Nodes are not removed while the
 * tree lives, so the path can keep plain pointers.
 */
#include "definitions/condition_strings.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace glossmith {

namespace {

struct LevelKey {
  bool inElse;
  std::string_view condition;  // views into the child node's own text
  bool operator==(const LevelKey&) const = default;
};

struct LevelKeyHash {
  size_t operator()(const LevelKey& key) const {
    return std::hash<std::string_view>()(key.condition) ^ static_cast<size_t>(key.inElse);
  }
};

}  // namespace

struct TConditionStrings::Node {
  SharedText text;
  std::unordered_map<LevelKey, std::unique_ptr<Node>, LevelKeyHash> children;

  Node* Child(bool inElse, std::string_view condition) {
    const auto found = children.find(LevelKey{inElse, condition});
    if (found != children.end()) return found->second.get();
    const std::string_view marker = inElse ? "! " : "";
    std::string childText;
    childText.reserve(text.str().size() + marker.size() + condition.size() + 1);
    childText.append(text.str()).append(marker).append(condition).append("#");
    auto child = std::make_unique<Node>();
    child->text = SharedText(std::move(childText));
    // The key must view the child's own text, since the caller's condition may change later. Under
    // "#", an else level on "A" gives "#! A#", so the view starts at 1 + 2 = 3 and takes 1
    // character.
    const LevelKey key{inElse,
                       std::string_view(child->text.str()).substr(text.str().size() + marker.size(), condition.size())};
    return children.emplace(key, std::move(child)).first->second.get();
  }
};

TConditionStrings::TConditionStrings(int maxDepth)
    : root_(std::make_unique<Node>()), path_(static_cast<size_t>(maxDepth) + 1, nullptr) {
  root_->text = SharedText("#");
  path_[0] = root_.get();
}

TConditionStrings::~TConditionStrings() = default;
TConditionStrings::TConditionStrings(TConditionStrings&&) noexcept = default;
TConditionStrings& TConditionStrings::operator=(TConditionStrings&&) noexcept = default;

void TConditionStrings::LevelChanged(int level) { resolved_ = std::min(resolved_, level - 1); }

SharedText TConditionStrings::Get(int depth, std::span<const std::string> conditions, std::span<const bool> inElse) {
  for (int k = resolved_ + 1; k <= depth; ++k) {
    const auto level = static_cast<size_t>(k);
    path_[level] = path_[level - 1]->Child(inElse[level], conditions[level]);
  }
  // A shallower request keeps the deeper nodes: with the mark at 3, Get(1) looks nothing up and
  // leaves it at 3.
  resolved_ = std::max(resolved_, depth);
  return path_[static_cast<size_t>(depth)]->text;
}

}  // namespace glossmith
