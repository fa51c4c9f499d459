// Moving through the previews from the tool bar: next and previous
// untranslated item, and find.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QStringListModel>

#include "app/main_form.h"
#include "preview/navigation.h"
#include "preview/preview_item.h"

namespace glossmith {

// Enter on a revealed submenu item translates it, as F2 would, instead of
// only opening it: the submenu is open with nothing highlighted, or the item
// itself is highlighted in its menu.
class TRevealedSubmenuKeys : public QObject {
 public:
  TRevealedSubmenuKeys(TMainForm* form) : QObject(form), form_(form) { qApp->installEventFilter(this); }
  QPointer<TPreviewItem> Item;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !Item || !Item->menu()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    const bool onItem = menu && menu->activeAction() == Item.data();
    const bool inItsEmptySubmenu = menu && menu == Item->menu() && !menu->activeAction();
    if (!onItem && !inItsEmptySubmenu) return false;
    TPreviewItem* item = Item;
    Item.clear();
    CloseOpenMenus();
    form_->TranslateSubmenu(item);
    return true;
  }

 private:
  static void CloseOpenMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  TMainForm* form_;
};

void TMainForm::CreateNavigation() {
  revealedKeys_ = new TRevealedSubmenuKeys(this);
  connect(NextUntranslatedAction, &QAction::triggered, this, [this] { GoToUntranslated(true); });
  connect(PreviousUntranslatedAction, &QAction::triggered, this, [this] { GoToUntranslated(false); });

  findModel_ = new QStringListModel(this);
  FindResults = new QCompleter(findModel_, this);
  QCompleter* completer = FindResults;
  completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer->setMaxVisibleItems(15);
  completer->setWidget(FindEdit);
  connect(FindEdit, &QLineEdit::textEdited, this, &TMainForm::FindTextChanged);
  connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this](const QModelIndex& index) { ChooseFound(index.row()); });
  connect(FindEdit, &QLineEdit::returnPressed, this, [this, completer] {
    if (!completer->popup()->isVisible() && !found_.empty()) ChooseFound(0);
  });
}

void TMainForm::GoToUntranslated(bool forward) {
  const TNavigationStep step = forward ? NextUntranslated(Roots(), Document->Table(), lastVisited_)
                                       : PreviousUntranslated(Roots(), Document->Table(), lastVisited_);
  if (!step.Item) {
    statusBar()->showMessage(QStringLiteral("Every text you can see is translated."), 5000);
    return;
  }
  Reveal(step.Item);
  if (step.Wrapped) {
    statusBar()->showMessage(forward ? QStringLiteral("Reached the end; went on from the start.")
                                     : QStringLiteral("Reached the start; went on from the end."),
                             5000);
  }
}

void TMainForm::Reveal(TPreviewItem* item) {
  lastVisited_ = item;
  revealedKeys_->Item = item->menu() ? item : nullptr;
  RevealItem(Roots(), item);
}

void TMainForm::FindTextChanged(const QString& text) {
  found_.clear();
  QStringList paths;
  for (const TFoundItem& found : findIndex_.Find(Roots(), Document->Table(), text)) {
    found_.emplace_back(found.Item);
    paths.append(found.Path);
  }
  findModel_->setStringList(paths);
  if (!paths.isEmpty()) FindResults->complete();
  if (!text.isEmpty() && paths.isEmpty()) statusBar()->showMessage(QStringLiteral("Nothing found."), 3000);
}

void TMainForm::ChooseFound(int row) {
  if (row < 0 || static_cast<size_t>(row) >= found_.size() || !found_[static_cast<size_t>(row)]) return;
  const QString typed = FindEdit->text();
  Reveal(found_[static_cast<size_t>(row)]);
  // Choosing puts the path into the field; the search text is the user's.
  QMetaObject::invokeMethod(
      FindEdit, [this, typed] { FindEdit->setText(typed); }, Qt::QueuedConnection);
}

}  // namespace glossmith
