/*
 * Draws each status picture once, at construction, and afterwards hands out copies of the finished
 * icons. A draw function works in 16x16 units and knows nothing of the scale; Render applies that,
 * and MakeIcon collects both sizes in one icon. Pixmaps need a running QGuiApplication, so it must
 * exist before a TMenuImages is made.
 */
#include "menu_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace glossmith {

namespace {

using Painter = std::function<void(QPainter&)>;

void DrawArrow(QPainter& p) {
  QPainterPath arrow;
  arrow.moveTo(3, 6.5);
  arrow.lineTo(8.5, 6.5);
  arrow.lineTo(8.5, 3.5);
  arrow.lineTo(13.5, 8);
  arrow.lineTo(8.5, 12.5);
  arrow.lineTo(8.5, 9.5);
  arrow.lineTo(3, 9.5);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(140, 0, 0), 0.8));
  p.setBrush(QColor(220, 20, 20));
  p.drawPath(arrow);
}

void DrawLetterP(QPainter& p) {
  QPainterPath letter;
  letter.moveTo(4.5, 14);
  letter.lineTo(4.5, 2.5);
  letter.lineTo(8.5, 2.5);
  letter.cubicTo(12.5, 2.5, 12.5, 9, 8.5, 9);
  letter.lineTo(4.5, 9);
  p.setPen(QPen(QColor(128, 128, 128), 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  // Without a brush the bowl stays hollow, whatever brush the painter held before.
  p.setBrush(Qt::NoBrush);
  p.drawPath(letter);
}

QPixmap Render(const Painter& paint, int scale) {
  QPixmap pixmap(16 * scale, 16 * scale);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  paint(p);
  p.end();
  // Set only after painting: a painter opened on a pixmap with ratio 2 would already scale by 2,
  // doubling the drawing again.
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}

QIcon MakeIcon(const Painter& paint) {
  QIcon icon;
  icon.addPixmap(Render(paint, 1));
  icon.addPixmap(Render(paint, 2));
  return icon;
}

void DrawLetterPWithArrow(QPainter& p) {
  DrawLetterP(p);
  p.save();
  // Moving before shrinking keeps the offset in full units: the arrow's tip (13.5, 8) lands at
  // (13.8, 10.4).
  p.translate(3, 4);
  p.scale(0.8, 0.8);
  DrawArrow(p);
  p.restore();
}

}  // namespace

TMenuImages::TMenuImages()
    : untranslated_(MakeIcon(DrawArrow)),
      plugin_(MakeIcon(DrawLetterP)),
      untranslatedPlugin_(MakeIcon(DrawLetterPWithArrow)) {}

QIcon TMenuImages::Icon(TStatusIcon icon) const {
  switch (icon) {
    case TStatusIcon::Untranslated:
      return untranslated_;
    case TStatusIcon::Plugin:
      return plugin_;
    case TStatusIcon::UntranslatedPlugin:
      return untranslatedPlugin_;
    case TStatusIcon::None:
      break;
  }
  return {};
}

}  // namespace glossmith
