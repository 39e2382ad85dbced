#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/desktop/CompositorWatch.h"
#include "platform/desktop/InputShape.h"
#include "platform/desktop/RootBackground.h"
#include "platform/graphics/Bitmap.h"

namespace platform {

// A borderless window whose whole content is a 32-bit premultiplied frame, placed
// with its top-left corner at a given screen point. Fully transparent pixels take
// no mouse input. Without a compositing manager the window is shaped by the
// frame's alpha instead and shows the frame blended over the desktop's background,
// so it never shows as a black box.
class LayeredWindow : public QWidget {
 public:
  explicit LayeredWindow(const QString& title);

  // Hands the window its new content; only what changed since the last frame is repainted. The
  // frame is in device pixels, `ratio` of them to a logical pixel; the window takes the frame's
  // logical size and shows each frame pixel on one screen pixel. `changed`, when given, holds
  // every place where the frame may differ from the last one handed over; only there is it
  // compared.
  void UpdateLayered(const Bitmap& frame, QPoint topLeft, double ratio = 1,
                     const std::vector<PixelRect>* changed = nullptr);
  // The frame shown, in device pixels, with its device pixel ratio.
  const QImage& Frame() const { return frame_; }
  // The device pixels that take mouse input (and, without a compositor, bound the window).
  const std::vector<QRect>& ShapeRects() const { return shape_.Rects(); }

  // The window manager's "above" state, switched without recreating the window.
  void SetStaysOnTop(bool onTop);
  bool StaysOnTop() const { return onTop_; }

  // Asks the window manager to leave the window out of task bars and pagers.
  void KeepOffTaskBar();

  // On every workspace where the window manager allows it; where it does not, a window shown on
  // another workspace than the one in view can be brought over.
  bool OnWorkspaceInView();
  void BringToWorkspaceInView();

  // Where the frame's top-left pixel is on the screen, and a move that puts it at a point. Qt's
  // own pos() and move() count a frame that a window manager puts around the window, and Qt
  // learns that frame only some time after the window is mapped: before then the two disagree.
  QPoint Place() const { return geometry().topLeft(); }
  void MoveTo(QPoint topLeft);

  // Moves the window with the pointer while the left button is held.
  void StartDrag();

  std::function<void(Qt::MouseButtons)> OnMouseMove;
  // At the pointer, or at the window's top-left when opened from the keyboard.
  std::function<void(QPoint globalPos)> OnContextMenu;
  // OnMoved: the window system has put the window at another place, or shown it at its place
  // (never on Wayland, where nobody learns it).
  std::function<void()> OnActivate, OnMoved;
  std::function<void(bool inside)> OnHover;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void contextMenuEvent(QContextMenuEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void showEvent(QShowEvent*) override;
  void moveEvent(QMoveEvent*) override;
  bool event(QEvent*) override;

 private:
  // Screen readers meet the window as a window, with the accessible name and description that
  // its owner gives it.
  static void InstallAccessible();
  // The shape follows the frame's alpha; it is sent again only when the covered pixels may have
  // changed or the compositor came or went.
  void ApplyShape(bool coverageChanged);
  unsigned int NativeWindow();
  void MapAgainIfDropped();
  void ReportPlace();
  void ReportShownPlace();
  // What lies under the window where nobody shows the frame's alpha; nullptr where someone does.
  const QImage* Backdrop();
  static constexpr int kMapCheckDelay = 2000;  // ms after a showing

  QImage frame_;
  std::vector<QRect> areas_;  // where the next frame is compared
  InputShape shape_;
  CompositorWatch compositor_;
  RootBackground background_;
  bool onTop_ = false;
  bool manualDrag_ = false;
  bool mapPending_ = false;
  QPoint dragOffset_;
};

}  // namespace platform
