#include "live_update.h"

#include <QMenu>

#include "popups.h"
#include "preview_index.h"
#include "preview_item.h"

namespace glossmith {

namespace {

// Rebuilt whole rather than cut at the first "$$$", so a definition name
// holding "$$$" keeps its hint intact.
void ReplaceHintCaption(TPreviewItem& item) {
  if (item.Hint.rfind("#menu#", 0) != 0) return;
  item.Hint = "#menu#" + item.Tag->Text + "$$$" + item.Caption();
}

}  // namespace

void TPreviewRoots::ForEach(const std::function<void(QWidget*)>& visit) const {
  visit(MainMenu);
  for (int i = 0; i < Popups->Count(); ++i) visit((*Popups)[i]->PopupMenu);
}

void UpdateTranslation(std::string_view original, std::string_view translation, QWidget* parentMenu) {
  ForEachPreviewItem(parentMenu, [&](TPreviewItem& item) {
    if (!item.Tag || item.Tag->Text != original) return;
    const bool translated = !translation.empty();
    item.SetCaption(std::string(translated ? translation : original));
    item.SetStatusIcon(StatusIconFor(translated, item.Tag->IsPlugin));
    ReplaceHintCaption(item);
    item.Apply();
  });
  // A bar title's mark can change with the same caption (a translation equal
  // to its original removed); the bar draws it, so it has to paint again.
  if (qobject_cast<QMenuBar*>(parentMenu)) parentMenu->update();
}

namespace {

void UpdateVisibility(TPluginEngine& engine, TPreviewItem& item) {
  if (!item.Tag) return;
  const bool visible = engine.CheckCondition(item.Tag->Condition);
  if (visible == item.Visible()) return;
  item.SetVisible(visible);
  item.Apply();
}

}  // namespace

void UpdateVisibility(TPluginEngine& engine, QWidget* parentMenu) {
  ForEachPreviewItem(parentMenu, [&](TPreviewItem& item) { UpdateVisibility(engine, item); });
}

void ShowTranslation(const TPreviewRoots& roots, const std::string& original, const std::string& translation) {
  roots.ForEach([&](QWidget* root) { UpdateTranslation(original, translation, root); });
  const std::string& caption = translation.empty() ? original : translation;
  if (roots.Index && caption == "-") roots.Index->NoteSeparatorCaption();
}

void SwitchPlugins(TPluginEngine& engine, const std::vector<std::pair<std::string, bool>>& lines,
                   const TPreviewRoots& roots) {
  for (const auto& [name, checked] : lines) engine.SetPluginEnabled(name, checked);
  if (roots.Index && roots.Index->Built()) {
    roots.Index->ShowPluginState(engine);
  } else {
    roots.ForEach([&](QWidget* root) { UpdateVisibility(engine, root); });
  }
}

}  // namespace glossmith
