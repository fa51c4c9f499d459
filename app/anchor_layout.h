#pragma once
// Keeps child widgets at their designed positions as their parent resizes:
// an edge that is anchored keeps its distance to the parent's same edge, so
// a widget anchored left and right stretches, one anchored right only moves.
#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace glossmith {

enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

class TAnchorLayout : public QObject {
 public:
  TAnchorLayout(QWidget* parent, QSize designSize);

  void Place(QWidget* widget, QRect design, int anchors = akLeft | akTop);
  void Apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placed {
    QWidget* Widget;
    QRect Design;
    int Anchors;
  };
  QWidget* parent_;
  QSize designSize_;
  std::vector<Placed> placed_;
};

}  // namespace glossmith
