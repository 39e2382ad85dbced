#include "platform/desktop/wayland/LayerWindow.h"

#include <LayerShellQt/window.h>

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "platform/desktop/DevicePixels.h"
#include "platform/desktop/FrameChanges.h"
#include "platform/desktop/wayland/LayerPlacement.h"

namespace platform {
namespace {

// sway reports the pointer during a press as if the surface still stood where it was pressed;
// labwc reports it over the surface where it stands now.
bool PointerFromPress() {
  return !qEnvironmentVariableIsEmpty("SWAYSOCK") ||
         qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':').contains("sway");
}

std::vector<QRect> Outputs() {
  std::vector<QRect> outputs;
  for (const QScreen* screen : QGuiApplication::screens()) outputs.push_back(screen->geometry());
  return outputs;
}

}  // namespace

LayerWindow::LayerWindow(const QString& title) : pointerFromPress_(PointerFromPress()) {
  setWindowTitle(title);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  InstallAccessible();
  // The surface's role is given once, before it is first shown.
  winId();
  LayerShellQt::Window* layer = LayerShellQt::Window::get(windowHandle());
  layer->setScope(QStringLiteral("glimmerpine"));
  layer->setAnchors(LayerShellQt::Window::Anchors(LayerShellQt::Window::AnchorTop |
                                                  LayerShellQt::Window::AnchorLeft));
  // -1: the surface stands exactly at its margins, whatever panels reserve.
  layer->setExclusiveZone(-1);
  layer->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityOnDemand);
  layer->setScreenConfiguration(LayerShellQt::Window::ScreenFromQWindow);
  ApplyPlacement();
}

void LayerWindow::ApplyPlacement() {
  const std::vector<QRect> outputs = Outputs();
  // Beneath windows while a box or dialog of the program waits for an answer: windows of their
  // own, they could not stand above a surface of the top layer.
  const LayerPlacement placement = PlaceLayer(pos(), onTop_ && !blocked_, outputs);
  LayerShellQt::Window* layer = LayerShellQt::Window::get(windowHandle());
  if (!isVisible() && placement.output < static_cast<int>(outputs.size())) {
    windowHandle()->setScreen(QGuiApplication::screens().at(placement.output));
  }
  layer->setLayer(placement.layer == LayerPlacement::Layer::Top
                      ? LayerShellQt::Window::LayerTop
                      : LayerShellQt::Window::LayerBottom);
  layer->setMargins(placement.margins);
  // The new margins take effect with the surface's next commit; a drag reads the pointer over
  // the surface where it then stands, so that commit must not wait for the next frame.
  if (isVisible()) update(QRect(0, 0, 1, 1));
}

void LayerWindow::UpdateLayered(const Bitmap& bitmap, QPoint topLeft, double ratio,
                                const std::vector<PixelRect>* changed) {
  bool resized = false;
  const FrameChange change = shown_.Take(bitmap, ratio, changed, resized);
  if (resized) setFixedSize(ToLogical(shown_.image.rect(), ratio).size());
  if (pos() != topLeft) move(topLeft);
  if (change.region.isEmpty() && shown_.shape.Applied()) return;
  if (!change.coverageRows.empty() || !shown_.shape.Applied()) ApplyInputRegion();
  shown_.Repaint(*this, change);
}

void LayerWindow::ApplyInputRegion() {
  shown_.shape.Apply(0, false, true);
  const double ratio = shown_.image.devicePixelRatio();
  QRegion region;
  for (const QRect& r : shown_.shape.Rects()) region += ToLogical(r, ratio);
  // An empty mask would mean no mask at all: the whole window would take clicks.
  if (region.isEmpty()) region = QRect(-1, -1, 1, 1);
  windowHandle()->setMask(region);
}

void LayerWindow::SetStaysOnTop(bool onTop) {
  onTop_ = onTop;
  ApplyPlacement();
}

void LayerWindow::StartDrag() {
  if (!dragging_) return;
  const QPoint motion = pointer_ - grab_;
  if (motion.isNull()) return;
  move(pointerFromPress_ ? pressedAt_ + motion : pos() + motion);
}

void LayerWindow::paintEvent(QPaintEvent* event) {
  shown_.Paint(*this, event->region());
  Painted();
}

void LayerWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  grab_ = pointer_ = event->position().toPoint();
  pressedAt_ = pos();
}

void LayerWindow::mouseMoveEvent(QMouseEvent* event) {
  pointer_ = event->position().toPoint();
  if (OnMouseMove) OnMouseMove(event->buttons());
}

void LayerWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
}

void LayerWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (!OnContextMenu) return;
  if (event->reason() == QContextMenuEvent::Keyboard) {
    OnContextMenu(mapToGlobal(QPoint(0, 0)), true);
  } else {
    OnContextMenu(mapToGlobal(event->pos()), false);
  }
}

void LayerWindow::enterEvent(QEnterEvent*) {
  if (OnHover) OnHover(true);
}
void LayerWindow::leaveEvent(QEvent*) {
  if (OnHover) OnHover(false);
}

// A new surface for every showing: its place and input region are given again.
void LayerWindow::showEvent(QShowEvent*) {
  ApplyPlacement();
  if (shown_.shape.Applied()) {
    windowHandle()->setMask(QRegion());
    ApplyInputRegion();
  }
}

void LayerWindow::moveEvent(QMoveEvent*) {
  ApplyPlacement();
  if (OnMoved) OnMoved();
}

bool LayerWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && OnActivate) OnActivate();
  if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
    blocked_ = event->type() == QEvent::WindowBlocked;
    ApplyPlacement();
  }
  return QWidget::event(event);
}

}  // namespace platform
