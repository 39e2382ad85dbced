#pragma once
#include <QString>
#include <QTimer>
#include <QWidget>

#include "platform/graphics/Color.h"

namespace platform {

// A tip with a bold title line and a text line in given colours. It appears
// centred below the owner window, as that window is when the tip shows, while the
// pointer rests on it, also when it is not active, and goes when the pointer leaves.
// It never outstays the moment it belongs to: it goes as soon as the owner is hidden,
// moved or blocked by a modal window, or another window of the program (a box, a menu,
// a dialog) opens.
class CountdownTip : public QWidget {
 public:
  CountdownTip(QWidget* owner, const QString& title, const QString& text, TColor background,
               TColor textColour);

  void PointerEntered();
  void PointerLeft();

  QString Title() const { return title_; }
  QString Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Popup();

  QWidget* owner_;
  QString title_, text_;
  QColor background_, textColour_;
  QTimer restTimer_;
  bool sized_ = false;
};

}  // namespace platform
