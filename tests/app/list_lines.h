#pragma once
// The lines a list view shows, as its model describes them.
#include <QAbstractItemView>
#include <QStringList>

namespace glossmith {

inline QStringList LinesOf(const QAbstractItemView* view) {
  QStringList lines;
  const QAbstractItemModel* model = view->model();
  for (int i = 0; i < model->rowCount(); ++i) lines.append(model->index(i, 0).data().toString());
  return lines;
}

}  // namespace glossmith
