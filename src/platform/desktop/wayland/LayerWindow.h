#pragma once
#include <QImage>
#include <QPoint>
#include <vector>

#include "platform/desktop/OrnamentWindow.h"
#include "platform/desktop/ShownFrame.h"

namespace platform {

// The ornament's window on a Wayland compositor with layer-shell: a layer surface anchored at
// its output's top-left corner, its place kept as the margins. It is on every workspace and in
// no task list by nature. The compositor tells a client nothing of where the pointer is on the
// screen, so a drag follows the pointer's motion over the surface.
class LayerWindow : public OrnamentWindow {
 public:
  explicit LayerWindow(const QString& title);

  void UpdateLayered(const Bitmap& frame, QPoint topLeft, double ratio = 1,
                     const std::vector<PixelRect>* changed = nullptr) override;
  const QImage& Frame() const override { return shown_.image; }
  const std::vector<QRect>& ShapeRects() const override { return shown_.shape.Rects(); }

  // The top layer, or the bottom one.
  void SetStaysOnTop(bool onTop) override;
  bool StaysOnTop() const override { return onTop_; }

  void KeepOffTaskBar() override {}
  bool OnWorkspaceInView() override { return true; }
  void BringToWorkspaceInView() override {}
  void KeepOnAllWorkspaces() override {}  // a layer surface is on every workspace

  // The place is the output's corner plus the margins, kept as the widget's position.
  QPoint Place() const override { return pos(); }
  void MoveTo(QPoint topLeft) override { move(topLeft); }

  void StartDrag() override;
  // The compositor gives the keyboard to a layer surface as its keyboard interactivity says.
  void TakeFocus() override {
    raise();
    activateWindow();
  }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void contextMenuEvent(QContextMenuEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void showEvent(QShowEvent*) override;
  void moveEvent(QMoveEvent*) override;
  bool event(QEvent*) override;

 private:
  // The layer, output and margins for the window's place and on-top state.
  void ApplyPlacement();
  // Clicks go through wherever the frame is fully transparent.
  void ApplyInputRegion();

  ShownFrame shown_;
  bool onTop_ = true;
  bool blocked_ = false;  // by a modal box or dialog
  bool dragging_ = false;
  const bool pointerFromPress_;  // the pointer's place during a press is relative to pressedAt_
  QPoint pressedAt_;             // the window's place when the left button went down
  QPoint grab_;                  // where the left button went down, on the surface
  QPoint pointer_;               // the pointer's latest place on the surface
};

}  // namespace platform
