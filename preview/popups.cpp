#include "preview/popups.h"

#include <QLabel>

#include "preview/codepage.h"
#include "preview/preview_hooks.h"
#include "preview/preview_item.h"
#include "preview/reachable_texts.h"

namespace glossmith {

TVPPopup::TVPPopup(std::string name, QWidget* window, TPreviewHooks& hooks)
    : Panel(new QLabel(window)), PopupMenu(new TPreviewMenu(window)), Name(std::move(name)) {
  hooks.AttachMenu(PopupMenu);
  Panel->setObjectName(QString::fromLatin1(Name) + QStringLiteral("Panel"));
  Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel->setLineWidth(1);
  Panel->setAlignment(Qt::AlignCenter);
  Panel->setText(ToDisplay(Name));
  Panel->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(Panel, &QWidget::customContextMenuRequested, PopupMenu,
                   [panel = Panel, menu = PopupMenu](const QPoint& at) { menu->popup(panel->mapToGlobal(at)); });
  Panel->setGeometry(0, 0, 160, 30);
  PopupMenu->setObjectName(QString::fromLatin1(Name));
}

TVPPopup::~TVPPopup() {
  delete PopupMenu.data();
  delete Panel.data();
}

int TVPPopups::Add(std::unique_ptr<TVPPopup> popup) {
  popups_.push_back(std::move(popup));
  return Count() - 1;
}

int TVPPopups::AddPopup(const std::string& name) {
  const int i = Add(std::make_unique<TVPPopup>(name, window_, hooks_));
  popups_.back()->Panel->move((i % 2) * 165 + 5, (i / 2) * 35 + 8);
  popups_.back()->Panel->show();
  return i;
}

const std::vector<std::string>& ContextMenuNames() {
  static const std::vector<std::string> names(kPreviewMenuNames.begin() + 1, kPreviewMenuNames.end());
  return names;
}

}  // namespace glossmith
