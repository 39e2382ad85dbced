#pragma once
#include <QImage>
#include <QPoint>
#include <vector>

#include "platform/desktop/CompositorWatch.h"
#include "platform/desktop/OrnamentWindow.h"
#include "platform/desktop/RootBackground.h"
#include "platform/desktop/ShownFrame.h"
#include "platform/graphics/Bitmap.h"

namespace platform {

// The ornament's window on X11. Without a compositing manager the window is shaped by the
// frame's alpha instead and shows the frame blended over the desktop's background,
// so it never shows as a black box.
class LayeredWindow : public OrnamentWindow {
 public:
  explicit LayeredWindow(const QString& title);

  void UpdateLayered(const Bitmap& frame, QPoint topLeft, double ratio = 1,
                     const std::vector<PixelRect>* changed = nullptr) override;
  const QImage& Frame() const override { return shown_.image; }
  // The device pixels that take mouse input (and, without a compositor, bound the window).
  const std::vector<QRect>& ShapeRects() const override { return shown_.shape.Rects(); }

  // The window manager's "above" state, switched without recreating the window.
  void SetStaysOnTop(bool onTop) override;
  bool StaysOnTop() const override { return onTop_; }

  // Asks the window manager to leave the window out of task bars and pagers.
  void KeepOffTaskBar() override;

  bool OnWorkspaceInView() override;
  void BringToWorkspaceInView() override;
  void KeepOnAllWorkspaces() override;

  // Where the frame's top-left pixel is on the screen, and a move that puts it at a point. Qt's
  // own pos() and move() count a frame that a window manager puts around the window, and Qt
  // learns that frame only some time after the window is mapped: before then the two disagree.
  QPoint Place() const override { return geometry().topLeft(); }
  void MoveTo(QPoint topLeft) override;

  void StartDrag() override;

  // _NET_ACTIVE_WINDOW from an application (source 1), dated by the X server's clock.
  void TakeFocus() override;

 protected:
  // None on X11, where the frame is put straight onto the window.
  QPaintEngine* paintEngine() const override;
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
  // The shape follows the frame's alpha; it is sent again only when the covered pixels may have
  // changed or the compositor came or went.
  void ApplyShape(bool coverageChanged);
  // Puts the frame's pixels in `device` onto the X window, each rectangle in a request of its
  // own: the server damages, and the compositor redraws, only these.
  void PutFrame(const QRegion& device);
  unsigned int NativeWindow();
  void MapOffTaskBar();
  void MapAgainIfDropped();
  void ReportPlace();
  void ReportShownPlace();
  // Where Qt's idea of the window's place is not the X server's, tells Qt the server's (as a
  // window manager would) and answers true; Qt's move event reports it.
  bool TellPlaceIfStale();
  // What lies under the window where nobody shows the frame's alpha; nullptr where someone does.
  const QImage* Backdrop();
  static constexpr int kMapCheckDelay = 2000;  // ms after a showing

  ShownFrame shown_;
  WindowPixels pixels_;
  CompositorWatch compositor_;
  RootBackground background_;
  bool onTop_ = false;
  bool manualDrag_ = false;
  bool placeToldForDrag_ = false;
  bool mapPending_ = false;
  bool focusAtMap_ = false;
  QPoint dragOffset_;
};

}  // namespace platform
