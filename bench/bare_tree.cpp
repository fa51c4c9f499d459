/*
 * Builds one QMenuBar for "Main" and one QMenu for each context menu name by walking the parsed
 * definitions. Build recurses for submenus and includes, adding actions and their count as it
 * goes. It runs only from the constructor, so menus_ is read during construction alone.
 */
#include "bench/bare_tree.h"

#include "preview/popups.h"

namespace glossmith::bench {

namespace {
// The generated files hold no cycles; this only keeps a stray one finite.
constexpr int kMaxDepth = 200;
}  // namespace

TBareTree::TBareTree(const TVPMenu& menus) : MainMenu(std::make_unique<QMenuBar>()), menus_(menus) {
  Build(MainMenu.get(), menus.FindMenu("Main"), 0);
  for (const std::string& name : ContextMenuNames()) {
    Popups.push_back(std::make_unique<QMenu>());
    Build(Popups.back().get(), menus.FindMenu(name), 0);
  }
}

void TBareTree::Build(QWidget* parent, const TVPMenuItem* definition, int depth) {
  if (!definition || depth > kMaxDepth) return;
  for (const auto& entry : definition->Items) {
    switch (entry->ItemType) {
      case itSeparator: {
        auto* action = new QAction(parent);
        action->setSeparator(true);
        parent->addAction(action);
        ++items_;
        break;
      }
      case itCommand:
      case itMenu: {
        auto* action = new QAction(QString::fromLatin1(entry->Text), parent);
        ++items_;
        if (entry->ItemType == itMenu) {
          auto* submenu = new QMenu(parent);
          Build(submenu, menus_.FindMenu(entry->Text), depth + 1);
          // An empty submenu is dropped and its item stays a plain action. Nothing was counted for
          // it, so items_ still matches what ForEachItem visits.
          if (submenu->actions().isEmpty()) {
            delete submenu;
          } else {
            action->setMenu(submenu);
          }
        }
        parent->addAction(action);
        break;
      }
      case itInclude:
        // An include adds to the same parent, without an item of its own.
        Build(parent, menus_.FindMenu(entry->Text), depth + 1);
        break;
      default:
        break;
    }
  }
}

}  // namespace glossmith::bench
