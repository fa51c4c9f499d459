/*
 * Paints one vector drawing afresh at each of seven pixel sizes, so small icons are not blurred
 * copies of a large one.
 */
#include "program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace glossmith {

namespace {
QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Everything below is placed on a 32 by 32 grid, pen widths included: at size 64 the factor is
  // 2, and the 1.5 outline becomes 3 pixels wide.
  p.scale(size / 32.0, size / 32.0);
  p.setPen(QPen(QColor(60, 70, 90), 1.5));
  p.setBrush(QColor(250, 250, 245));
  p.drawRoundedRect(QRectF(4, 3, 20, 26), 2, 2);
  p.setPen(QPen(QColor(120, 130, 150), 2, Qt::SolidLine, Qt::RoundCap));
  for (int row = 0; row < 4; ++row) p.drawLine(QPointF(8, 9 + row * 5), QPointF(row % 2 ? 16 : 19, 9 + row * 5));
  QPainterPath arrow;
  arrow.moveTo(14, 18);
  arrow.lineTo(22, 18);
  arrow.lineTo(22, 13);
  arrow.lineTo(30, 21);
  arrow.lineTo(22, 29);
  arrow.lineTo(22, 24);
  arrow.lineTo(14, 24);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(140, 0, 0), 1));
  p.setBrush(QColor(215, 25, 25));
  p.drawPath(arrow);
  return pixmap;
}
}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(DrawIcon(size));
  return icon;
}

}  // namespace glossmith
