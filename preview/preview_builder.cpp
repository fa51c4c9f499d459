#include "preview_builder.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <memory>

#include "menu_bar_mark.h"
#include "popups.h"
#include "preview_hooks.h"
#include "preview_index.h"
#include "preview_item.h"

namespace glossmith {

TPreviewBuilder::TPreviewBuilder(const TPreviewContext& context, int itemLimit, TPreviewIndex* listing)
    : context_(context), itemLimit_(itemLimit), listing_(listing) {}

// Listed as soon as it is made, before the items of its submenu: the
// list's order is the menus' own, and each item is read while at hand.
size_t TPreviewBuilder::List(TPreviewItem& item) { return listing_ ? listing_->List(item, depth_) : 0; }

void TPreviewBuilder::LogOnce(bool& logged, const std::string& line) {
  if (logged) return;
  logged = true;
  if (context_.Log) context_.Log(line);
}

void TPreviewBuilder::BuildMenu(QWidget* menu, std::string_view name) { BuildMenuItems(menu, name); }

// Must be paired with LeaveDefinition when it returns true; on false nothing was recorded, so
// there is nothing to undo. Only definitions now being expanded are refused: A containing B twice
// expands B both times, while A containing B containing A stops at the inner A.
bool TPreviewBuilder::EnterDefinition(const TVPMenuItem& definition) {
  if (expanding_.count(&definition) != 0) {
    LogOnce(cycleLogged_, "ERROR: BuildMenuItems(): " + definition.Text + " is not expanded inside itself");
    return false;
  }
  if (nesting_ >= kMaxNesting) {
    LogOnce(nestingLogged_, "ERROR: BuildMenuItems(): " + definition.Text + " is nested too deeply");
    return false;
  }
  expanding_.insert(&definition);
  ++nesting_;
  return true;
}

void TPreviewBuilder::LeaveDefinition(const TVPMenuItem& definition) {
  expanding_.erase(&definition);
  --nesting_;
}

void TPreviewBuilder::BuildMenuItems(QWidget* parentMenu, std::string_view name) {
  const TVPMenuItem* definition = context_.Menus.FindMenu(name);
  // EnterDefinition comes last in the test, so a return for the other reasons leaves no definition
  // marked as entered.
  if (!definition || stopped_ || !EnterDefinition(*definition)) return;
  for (const auto& entry : definition->Items) {
    // A break still reaches LeaveDefinition below; returning from the loop would leave the
    // definition marked and block its later expansions.
    if (stopped_ || !MenuHasRoom(parentMenu, definition->Text)) break;
    BuildMenuItem(parentMenu, *entry);
  }
  LeaveDefinition(*definition);
}

bool TPreviewBuilder::MayAddItem(std::string_view definitionName) {
  if (items_ < itemLimit_) return true;
  // Ends the whole build, later menus included. With a limit of 3, the third item passes while
  // items_ is 2 and the fourth is refused.
  stopped_ = true;
  LogOnce(limitLogged_, "ERROR: BuildMenuItems(): " + std::string(definitionName) + " not built beyond " +
                            std::to_string(itemLimit_) + " items");
  return false;
}

// Unlike MayAddItem this leaves stopped_ alone, so only the full menu is cut. It counts the
// actions actually in the menu, so spliced-in inclusions share the room with the menu's own
// entries.
bool TPreviewBuilder::MenuHasRoom(QWidget* parentMenu, std::string_view definitionName) {
  if (parentMenu->actions().size() < kMaxItemsPerMenu) return true;
  LogOnce(menuLimitLogged_, "ERROR: BuildMenuItems(): " + std::string(definitionName) + " not built beyond " +
                                std::to_string(kMaxItemsPerMenu) + " items in one menu");
  return false;
}

// Items belong to the menu they stand in (and submenus to theirs), so the
// preview's top menu owns its whole tree. A menu also reports highlighting
// only for items that are not the menu bar's own children.
TPreviewItem* TPreviewBuilder::NewItem(QWidget* parentMenu, std::string caption, std::optional<TShortCut> shortCut) {
  ++items_;
  return new TPreviewItem(parentMenu, qobject_cast<QMenuBar*>(parentMenu) != nullptr, context_.Images,
                          std::move(caption), shortCut);
}

std::string_view TPreviewBuilder::DefinitionName(const TVPMenuItem& entry) {
  return entry.Parent ? std::string_view(entry.Parent->Text) : std::string_view();
}

bool TPreviewBuilder::MayVisitEntry(const TVPMenuItem& entry) {
  // kEntriesPerItem is a long long, so the product is computed in that type. The default limit
  // gives 8 * 200000 = 1600000 entries; the next one stops the build.
  const long long limit = kEntriesPerItem * itemLimit_;
  if (++entriesVisited_ <= limit) return true;
  stopped_ = true;
  LogOnce(visitLimitLogged_, "ERROR: BuildMenuItems(): " + (entry.Parent ? entry.Parent->Text : std::string()) +
                                 " not expanded beyond " + std::to_string(limit) + " entries");
  return false;
}

void TPreviewBuilder::BuildMenuItem(QWidget* parentMenu, const TVPMenuItem& entry) {
  if (!MayVisitEntry(entry)) return;
  switch (entry.ItemType) {
    case itSeparator:
      BuildSeparator(parentMenu, entry);
      break;
    case itCommand:
    case itMenu:
      BuildCaptioned(parentMenu, entry);
      break;
    case itInclude:
      BuildInclude(parentMenu, entry);
      break;
    default:
      break;
  }
}

void TPreviewBuilder::BuildSeparator(QWidget* parentMenu, const TVPMenuItem& entry) {
  if (!MayAddItem(DefinitionName(entry))) return;
  TPreviewItem* item = NewItem(parentMenu, "-");
  item->SetVisible(context_.PluginEngine.CheckCondition(entry.Condition));
  List(*item);
  item->Apply();
  parentMenu->addAction(item);
}

void TPreviewBuilder::BuildCaptioned(QWidget* parentMenu, const TVPMenuItem& entry) {
  if (!MayAddItem(DefinitionName(entry))) return;
  std::string translation = context_.Translations.GetTranslation(entry.Text);
  const bool translated = !translation.empty();
  // Caption and shortcut go in with the item: the text an action is made
  // with costs nothing, setting it afterwards notifies.
  TPreviewItem* item =
      NewItem(parentMenu, translated ? std::move(translation) : entry.Text, TextToShortCut(entry.ShortCutText));
  item->SetVisible(context_.PluginEngine.CheckCondition(entry.Condition));
  item->SetStatusIcon(StatusIconFor(translated, entry.IsPlugin));
  item->Tag = &entry;
  const size_t listed = List(*item);
  if (entry.ItemType == itCommand) {
    context_.Hooks.AttachCommand(item);
  } else {
    item->Hint = "#menu#" + entry.Text + "$$$" + item->Caption();
    if (item->OnMenuBar()) item->setStatusTip(QCoreApplication::translate("TPreviewItem", kBarTitleTip));
    // A submenu without entries shows as a plain item, so the menu is only
    // handed to the item when something was built into it. It gets its parent
    // at once: moving a finished menu under another costs more than its items.
    auto submenu = std::make_unique<TPreviewMenu>(parentMenu);
    ++depth_;
    BuildMenuItems(submenu.get(), entry.Text);
    --depth_;
    if (!submenu->actions().isEmpty()) {
      context_.Hooks.AttachMenu(submenu.get());
      item->setMenu(submenu.release());
      if (listing_) listing_->ListedOpensSubmenu(listed);
    }
  }
  item->Apply();
  parentMenu->addAction(item);
}

// Passes the same parentMenu on, so the included entries take the inclusion's place: Open, an
// inclusion of Copy and Paste, then Exit become four items in one menu.
void TPreviewBuilder::BuildInclude(QWidget* parentMenu, const TVPMenuItem& entry) {
  const TVPMenuItem* definition = context_.Menus.FindMenu(entry.Text);
  if (!definition || stopped_ || !EnterDefinition(*definition)) return;
  for (const auto& included : definition->Items) {
    if (stopped_ || !MenuHasRoom(parentMenu, definition->Text)) break;
    BuildMenuItem(parentMenu, *included);
  }
  LeaveDefinition(*definition);
}

void ClearPreview(QWidget* menu) {
  // A copy of the list, since each delete below changes the menu's own child list.
  const auto children = menu->children();
  for (QObject* child : children) {
    if (qobject_cast<TPreviewItem*>(child) || qobject_cast<TPreviewMenu*>(child)) delete child;
  }
  // Anything else still listed (a design-time placeholder) goes too.
  const auto actions = menu->actions();
  for (QAction* action : actions) {
    menu->removeAction(action);
    // An action owned by something else is only taken out of the menu, not destroyed.
    if (action->parent() == menu) delete action;
  }
}

int RefreshPreviews(const TPreviewContext& context, QMenuBar* mainMenu, TVPPopups& popups, int itemLimit,
                    TPreviewIndex* listing) {
  if (listing) listing->StartListing();
  TPreviewBuilder builder(context, itemLimit, listing);
  const auto buildInto = [&](QWidget* menu, std::string_view name) {
    if (listing) listing->StartRoot();
    ClearPreview(menu);
    builder.BuildMenu(menu, name);
  };
  buildInto(mainMenu, "Main");
  for (int i = 0; i < popups.Count(); ++i) buildInto(popups[i]->PopupMenu, popups[i]->Name);
  if (listing) listing->FinishListing();
  return builder.ItemCount();
}

}  // namespace glossmith
