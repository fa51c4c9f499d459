/*
 * Makes a line edit take a dropped .cfg file by filtering its drag and drop events before
 * QLineEdit sees them. DroppedConfigFile decides both while the drag hovers and at the drop, so
 * the two answers agree.
 */
#include "file_drop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace glossmith {

namespace {

class TConfigFileDrop : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DroppedConfigFile(drag->mimeData()).isEmpty()) {
          drag->ignore();
        } else {
          drag->acceptProposedAction();
        }
        // True for a refusal too, or QLineEdit would go on to handle the drag as dropped text.
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = DroppedConfigFile(drop->mimeData());
        if (file.isEmpty()) {
          drop->ignore();
        } else {
          // The cast holds because AcceptDroppedConfigFiles installs this filter on line edits.
          static_cast<QLineEdit*>(watched)->setText(file);
          drop->acceptProposedAction();
        }
        return true;
      }
      default:
        return false;
    }
  }
};

}  // namespace

QString DroppedConfigFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  if (!url.isLocalFile()) return {};
  const QString file = url.toLocalFile();
  // Goes by the last suffix, in either case: "menus.de.CFG" passes, "menus.cfg.bak" does not.
  return QFileInfo(file).suffix().compare(QStringLiteral("cfg"), Qt::CaseInsensitive) == 0 ? file : QString();
}

void AcceptDroppedConfigFiles(QLineEdit* edit) {
  edit->setAcceptDrops(true);
  // The edit is the filter's parent and deletes it.
  edit->installEventFilter(new TConfigFileDrop(edit));
}

}  // namespace glossmith
