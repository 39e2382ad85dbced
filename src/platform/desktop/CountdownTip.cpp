#include "platform/desktop/CountdownTip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QScreen>
#include <QWindow>

namespace platform {
namespace {

constexpr int kMargin = 6;
constexpr int kRestMs = 500;

QColor ToQColor(TColor c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

CountdownTip::CountdownTip(QWidget* owner, const QString& title, const QString& text,
                           TColor background, TColor textColour)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      owner_(owner),
      title_(title),
      text_(text),
      background_(ToQColor(background)),
      textColour_(ToQColor(textColour)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // A screen reader names the tip by its title and reads its line as the description.
  setWindowTitle(title_);
  setAccessibleName(title_);
  setAccessibleDescription(text_);
  restTimer_.setSingleShot(true);
  restTimer_.setInterval(kRestMs);
  connect(&restTimer_, &QTimer::timeout, this, &CountdownTip::Popup);
  // Sees the owner's events and the showing of every other window of the program.
  qApp->installEventFilter(this);
}

bool CountdownTip::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Hide:
    case QEvent::WindowBlocked:
      if (watched == owner_) PointerLeft();
      break;
    case QEvent::Show:
      if (watched != this && watched != owner_ && watched->isWidgetType() &&
          static_cast<QWidget*>(watched)->isWindow()) {
        PointerLeft();
      }
      break;
    default:
      break;
  }
  return false;
}

void CountdownTip::PointerEntered() {
  restTimer_.start();
}

void CountdownTip::PointerLeft() {
  restTimer_.stop();
  hide();
}

void CountdownTip::Popup() {
  // A menu or a modal window took the pointer while it rested.
  if (!owner_->isVisible() || QApplication::activePopupWidget() != nullptr ||
      QApplication::activeModalWidget() != nullptr) {
    return;
  }
  // Measured at its first showing: the desktop's font is loaded for it only then, not at the
  // start, where the tip is made before the first frame.
  if (!sized_) {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics titleMetrics(bold), textMetrics(font());
    const int width =
        std::max(titleMetrics.horizontalAdvance(title_), textMetrics.horizontalAdvance(text_)) +
        2 * kMargin;
    const int height = titleMetrics.height() + textMetrics.height() + 2 * kMargin + 2;
    setFixedSize(width, height);
    sized_ = true;
  }
  // The owner's size now, not when the tip was made: a later frame may be larger.
  const QRect owner(owner_->mapToGlobal(QPoint(0, 0)), owner_->size());
  QPoint at(owner.center().x() - width() / 2, owner.bottom() + 1);
  if (const QScreen* screen = QGuiApplication::screenAt(owner.topLeft())) {
    const QRect area = screen->geometry();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
    if (at.y() + height() > area.bottom()) at.setY(owner.top() - height());
  }
  move(at);
  // On Wayland a tip without a parent surface is a window of its own, which the compositor
  // places where it likes and beneath an ornament in its top layer; as a popup of the ornament
  // it stands at its place above it.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    winId();
    windowHandle()->setTransientParent(owner_->window()->windowHandle());
  }
  show();
  raise();
}

void CountdownTip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), background_);
  p.setPen(textColour_);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics titleMetrics(bold);
  p.setFont(bold);
  // Drawn as plain text: an ampersand shows as it is.
  p.drawText(kMargin, kMargin + titleMetrics.ascent(), title_);
  p.setFont(font());
  p.drawText(kMargin, kMargin + 2 + titleMetrics.height() + QFontMetrics(font()).ascent(), text_);
}

}  // namespace platform
