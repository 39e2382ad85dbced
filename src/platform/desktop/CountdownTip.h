#pragma once
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "platform/graphics/Color.h"

namespace platform {

// A tip with a bold title line and a text line in given colours. It appears
// centred below its tool rectangle while the pointer rests on the owner window,
// also when that window is not active, and goes when the pointer leaves.
class CountdownTip : public QWidget {
 public:
  CountdownTip(QWidget* owner, const QString& title, const QString& text, TColor background,
               TColor textColour);

  // The owner's area, in the owner's coordinates, that the tip belongs to.
  void SetToolRect(const QRect& rect) { toolRect_ = rect; }
  void PointerEntered();
  void PointerLeft();

  QString Title() const { return title_; }
  QString Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Popup();

  QWidget* owner_;
  QString title_, text_;
  QColor background_, textColour_;
  QRect toolRect_;
  QTimer restTimer_;
};

}  // namespace platform
