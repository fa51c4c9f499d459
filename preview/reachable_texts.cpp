/*
 * Collects menu texts by walking definitions from the preview roots with an explicit stack. One
 * collector can serve several roots, so what an earlier root walked or noted is not repeated for a
 * later one. Commands and submenus contribute their text, while an include contributes only the
 * entries of the definition it names.
 */
#include "preview/reachable_texts.h"

#include <unordered_set>

namespace glossmith {

const std::array<std::string_view, 13> kPreviewMenuNames = {
    "Main",
    "DocumentPopup",
    "DocumentImagePopup",
    "TextPopup",
    "LinkPopup",
    "ImagePopup",
    "ImageLinkPopup",
    "FrameDocumentPopup",
    "FrameDocumentImagePopup",
    "FrameLinkPopup",
    "FrameImagePopup",
    "FrameImageLinkPopup",
    "LayerButtonPopup",
};

const std::vector<std::string>& ContextMenuNames() {
  static const std::vector<std::string> names(kPreviewMenuNames.begin() + 1, kPreviewMenuNames.end());
  return names;
}

namespace {

class TextCollector {
 public:
  explicit TextCollector(const TVPMenu& menus) : menus_(menus) {}

  // Walks one definition depth first, entries in order, a submenu or include
  // right where its entry stands, as the previews build them.
  void Walk(std::string_view rootName) {
    Enter(rootName);
    while (!stack_.empty()) {
      const TVPMenuItem* definition = stack_.back().definition;
      // The index moves on before Visit, which may push a frame and so reallocate the stack: no
      // reference to the top frame may be held across that call. Once the inner definition is
      // done, the walk resumes at the entry after the one that opened it.
      const int next = stack_.back().next++;
      if (next >= definition->Items.Count()) {
        stack_.pop_back();
        continue;
      }
      Visit(*definition->Items[next]);
    }
  }

  std::vector<std::string> TakeTexts() { return std::move(texts_); }

 private:
  struct Frame {
    const TVPMenuItem* definition;
    int next;
  };

  void Visit(const TVPMenuItem& entry) {
    switch (entry.ItemType) {
      case itCommand:
        Note(entry.Text);
        break;
      case itMenu:
        Note(entry.Text);
        Enter(entry.Text);
        break;
      case itInclude:
        Enter(entry.Text);
        break;
      default:
        break;
    }
  }

  void Enter(std::string_view name) {
    const TVPMenuItem* definition = menus_.FindMenu(name);
    // A name without a definition adds nothing. The definition is marked on entry, not when
    // finished, so a menu with the entries x, include of itself, y gives x, y and ends.
    if (definition && walked_.insert(definition).second) stack_.push_back({definition, 0});
  }

  void Note(const std::string& text) {
    if (seen_.insert(text).second) texts_.push_back(text);
  }

  const TVPMenu& menus_;
  std::vector<Frame> stack_;
  std::unordered_set<const TVPMenuItem*> walked_;
  std::unordered_set<std::string> seen_;
  std::vector<std::string> texts_;
};

}  // namespace

std::vector<std::string> ReachableTexts(const TVPMenu& menus) {
  TextCollector collector(menus);
  for (const std::string_view name : kPreviewMenuNames) collector.Walk(name);
  return collector.TakeTexts();
}

// A fresh collector each time, so texts this preview shares with others are listed too.
std::vector<std::string> ReachableTextsOf(const TVPMenu& menus, std::string_view name) {
  TextCollector collector(menus);
  collector.Walk(name);
  return collector.TakeTexts();
}

}  // namespace glossmith
