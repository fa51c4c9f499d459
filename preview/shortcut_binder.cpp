#include "preview/shortcut_binder.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <set>

#include "preview/preview_item.h"

namespace glossmith {

void TShortcutBinder::Bind(QWidget* window, QMenuBar* mainMenu, const Click& click) {
  shortcuts_.clear();
  std::set<int> bound;
  ForEachPreviewItem(mainMenu, [&](TPreviewItem& item) {
    if (!item.ShortCut()) return;
    const QKeySequence keys = item.ShortCut()->ToKeySequence();
    if (!bound.insert(keys[0].toCombined()).second) return;
    auto shortcut = std::make_unique<QShortcut>(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut.get(), &QShortcut::activated, window, [click, target = QPointer<TPreviewItem>(&item)] {
      if (target) click(target);
    });
    shortcuts_.push_back(std::move(shortcut));
  });
}

}  // namespace glossmith
