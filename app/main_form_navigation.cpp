// Moving through the previews from the tool bar: next and previous
// untranslated item, and find.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringListModel>
#include <algorithm>

#include "main_form.h"
#include "platform/code_page_display.h"
#include "platform/code_pages.h"
#include "preview/navigation.h"
#include "preview/preview_item.h"
#include "translations/same_text.h"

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

// A line edit takes Ctrl+Z for itself even with nothing to undo; then the
// key belongs to the window, which undoes the last answer.
class TFieldUndoFirst : public QObject {
 public:
  explicit TFieldUndoFirst(QLineEdit* field) : QObject(field), field_(field) { field->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo) && !field_->isUndoAvailable();
    const bool redo = key->matches(QKeySequence::Redo) && !field_->isRedoAvailable();
    if (undo || redo) {
      event->ignore();
      return true;
    }
    return false;
  }

 private:
  QLineEdit* field_;
};

void TMainForm::CreateNavigation() {
  new TFieldUndoFirst(find_.FindEdit);
  navigation_.RevealedKeys = new TRevealedSubmenuKeys(this);
  connect(actions_.NextUntranslatedAction, &QAction::triggered, this, [this] { GoToUntranslated(true); });
  connect(actions_.PreviousUntranslatedAction, &QAction::triggered, this, [this] { GoToUntranslated(false); });

  find_.Model = new QStringListModel(this);
  find_.FindResults = new QCompleter(find_.Model, this);
  find_.FindResults->setObjectName(QStringLiteral("FindResults"));
  QCompleter* completer = find_.FindResults;
  completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer->setMaxVisibleItems(15);
  completer->setWidget(find_.FindEdit);
  connect(find_.FindEdit, &QLineEdit::textEdited, this, &TMainForm::FindTextChanged);
  connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this](const QModelIndex& index) { ChooseFound(index.row()); });
  connect(find_.FindEdit, &QLineEdit::returnPressed, this, [this, completer] {
    if (!completer->popup()->isVisible() && !find_.Found.empty()) ChooseFound(0);
  });
}

void TMainForm::GoToUntranslated(bool forward) {
  const auto wanted = [this](const std::string& text) { return FollowsReleaseChanges(text); };
  const TNavigationStep step = forward
                                   ? NextUntranslated(Roots(), document_->Table(), navigation_.LastVisited, wanted)
                                   : PreviousUntranslated(Roots(), document_->Table(), navigation_.LastVisited, wanted);
  if (!step.Item) {
    statusBar()->showMessage(tr("Every text you can see is translated."), 5000);
    return;
  }
  Reveal(step.Item);
  if (step.Wrapped) {
    statusBar()->showMessage(
        forward ? tr("Reached the end; went on from the start.") : tr("Reached the start; went on from the end."),
        5000);
  }
}

void TMainForm::Reveal(TPreviewItem* item) {
  navigation_.LastVisited = item;
  navigation_.RevealedKeys->Item = item->menu() ? item : nullptr;
  RevealItem(Roots(), item);
  ShowDetailsOf(item->Tag->Text, item);
}

namespace {

// "Öffnen — Open  ·  Main › Datei › Öffnen": what the item shows, the text it
// translates and where it lives, as a reader sees them (no access-key "&").
QString FoundEntry(const TPreviewItem& item, const QString& path) {
  const QString shown = ToDisplay(CaptionText(item.Caption()));
  const QString original = ToDisplay(CaptionText(item.Tag->Text));
  // The path's captions are shown already; the same rule for their "&".
  const QString plainPath = ToDisplay(CaptionText(path.toStdString()), kUtf8CodePage);
  const QString texts = shown == original ? original : QStringLiteral("%1 \u2014 %2").arg(shown, original);
  return QStringLiteral("%1  \u00B7  %2").arg(texts, plainPath);
}

}  // namespace

void TMainForm::FindTextChanged(const QString& text) {
  find_.Found.clear();
  QStringList entries;
  for (const TFoundItem& found : find_.Index.Find(Roots(), document_->Table(), text)) {
    find_.Found.emplace_back(found.Item);
    entries.append(FoundEntry(*found.Item, found.Path));
  }
  find_.Model->setStringList(entries);
  if (!entries.isEmpty()) ShowFindResults(entries);
  if (!text.isEmpty() && entries.isEmpty()) statusBar()->showMessage(tr("Nothing found."), 3000);
}

// As wide as the longest entry, so that no two read alike, within the screen.
void TMainForm::ShowFindResults(const QStringList& entries) {
  QAbstractItemView* list = find_.FindResults->popup();
  int widest = find_.FindEdit->width();
  for (const QString& entry : entries) widest = std::max(widest, list->fontMetrics().horizontalAdvance(entry));
  widest += list->verticalScrollBar()->sizeHint().width() + 4 * list->frameWidth() + 16;
  if (const QScreen* screen = find_.FindEdit->screen()) {
    widest = std::min(widest, screen->availableGeometry().right() - find_.FindEdit->mapToGlobal(QPoint()).x());
  }
  find_.FindResults->complete(QRect(0, 0, std::max(widest, find_.FindEdit->width()), find_.FindEdit->height()));
}

void TMainForm::ChooseFound(int row) {
  if (row < 0 || static_cast<size_t>(row) >= find_.Found.size() || !find_.Found[static_cast<size_t>(row)]) return;
  const QString typed = find_.FindEdit->text();
  // The answer that follows belongs to the previews: back there, not in the field.
  FocusPreviews();
  Reveal(find_.Found[static_cast<size_t>(row)]);
  // Choosing puts the path into the field; the search text is the user's.
  QMetaObject::invokeMethod(
      find_.FindEdit, [this, typed] { find_.FindEdit->setText(typed); }, Qt::QueuedConnection);
}

}  // namespace glossmith
