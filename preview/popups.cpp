#include "popups.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "platform/code_page_display.h"
#include "preview_hooks.h"
#include "preview_item.h"

namespace glossmith {

namespace {

constexpr QSize kPanelSize(160, 30);

bool OpensMenu(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Menu:
      return true;
    case Qt::Key_F10:
      // F10 counts only together with Shift; plain F10 goes on to QLabel like any other key.
      return event.modifiers() & Qt::ShiftModifier;
    default:
      return false;
  }
}

}  // namespace

const char* const TPopupPanel::kToolTip = QT_TRANSLATE_NOOP(
    "TPopupPanel", "Click (left or right), Space, Enter, the Menu key or Shift+F10 opens this context menu");

TPopupPanel::TPopupPanel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  // Room between the bevel and the text, as a button has: a long name with
  // its count would otherwise touch the bevel, and the focus frame cross it.
  setMargin(4);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::StrongFocus);
  setToolTip(QCoreApplication::translate("TPopupPanel", kToolTip));
}

// At least the designed size, and never narrower than its text.
QSize TPopupPanel::sizeHint() const { return QLabel::sizeHint().expandedTo(kPanelSize); }
QSize TPopupPanel::minimumSizeHint() const { return sizeHint(); }

void TPopupPanel::OpenMenu(std::optional<QPoint> global) {
  // menu_ turns null when the menu is destroyed, so a panel that outlives its menu, or never got
  // one, ignores the request.
  if (menu_) menu_->popup(global.value_or(mapToGlobal(rect().bottomLeft())));
}

void TPopupPanel::mousePressEvent(QMouseEvent* event) {
  // The right button arrives as a context-menu event as well.
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  OpenMenu(event->globalPosition().toPoint());
}

void TPopupPanel::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    OpenMenu(event->globalPos());
  } else {
    OpenMenu();
  }
}

void TPopupPanel::keyPressEvent(QKeyEvent* event) {
  if (!OpensMenu(*event)) return QLabel::keyPressEvent(event);
  OpenMenu();
}

void DrawLocatedFrame(QPainter& painter, const QRect& rect, const QPalette& palette) {
  painter.save();
  painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
  painter.setBrush(Qt::NoBrush);
  // The 2-pixel pen is centred on the outline, so insetting by 1 keeps its full width inside: a
  // 160 by 30 panel gets a 158 by 28 rectangle.
  painter.drawRect(rect.adjusted(1, 1, -1, -1));
  painter.restore();
}

void TPopupPanel::SetLocated(bool located) {
  if (located_ == located) return;
  located_ = located;
  update();
}

void TPopupPanel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // This painter must be gone before the focus painter below begins, since a widget takes one
  // active painter at a time; the block ends it.
  if (located_) {
    QPainter painter(this);
    DrawLocatedFrame(painter, rect(), palette());
  }
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = contentsRect().adjusted(2, 2, -2, -2);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

TVPPopup::TVPPopup(std::string name, QWidget* window, TPreviewHooks& hooks)
    : Panel(new TPopupPanel(ToDisplay(name), window)), PopupMenu(new TPreviewMenu(window)), Name(std::move(name)) {
  hooks.AttachMenu(PopupMenu);
  Panel->setObjectName(QString::fromLatin1(Name) + QStringLiteral("Panel"));
  Panel->SetMenu(PopupMenu);
  Panel->resize(kPanelSize);
  PopupMenu->setObjectName(QString::fromLatin1(Name));
}

TVPPopup::~TVPPopup() {
  // Both pointers are null if the window has already destroyed its children, and deleting null
  // does nothing.
  delete PopupMenu.data();
  delete Panel.data();
}

int TVPPopups::Add(std::unique_ptr<TVPPopup> popup) {
  popups_.push_back(std::move(popup));
  return Count() - 1;
}

int TVPPopups::AddPopup(const std::string& name) {
  const int i = Add(std::make_unique<TVPPopup>(name, window_, hooks_));
  TPopupPanel* panel = popups_.back()->Panel;
  if (auto* grid = qobject_cast<QGridLayout*>(window_->layout())) {
    // Index 3 lands in row 1, column 1; without a grid that is x 170, y 43.
    grid->addWidget(panel, i / 2, i % 2);
  } else {
    panel->move((i % 2) * 165 + 5, (i / 2) * 35 + 8);
  }
  // A child added to a window already on screen stays hidden until it is shown.
  panel->show();
  return i;
}

}  // namespace glossmith
