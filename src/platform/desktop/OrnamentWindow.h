#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace platform {

// The ornament's window, whatever display protocol is under it: a borderless window whose whole
// content is a 32-bit premultiplied frame, placed with its top-left corner at a given screen
// point. Fully transparent pixels take no mouse input.
class OrnamentWindow : public QWidget {
 public:
  // Hands the window its new content; only what changed since the last frame is repainted. The
  // frame is in device pixels, `ratio` of them to a logical pixel; the window takes the frame's
  // logical size and shows each frame pixel on one screen pixel. `changed`, when given, holds
  // every place where the frame may differ from the last one handed over; only there is it
  // compared.
  virtual void UpdateLayered(const Bitmap& frame, QPoint topLeft, double ratio = 1,
                             const std::vector<PixelRect>* changed = nullptr) = 0;
  // The frame shown, in device pixels, with its device pixel ratio.
  virtual const QImage& Frame() const = 0;
  // The device pixels that take mouse input.
  virtual const std::vector<QRect>& ShapeRects() const = 0;

  // Above ordinary windows, or among them.
  virtual void SetStaysOnTop(bool onTop) = 0;
  virtual bool StaysOnTop() const = 0;

  // Out of task bars and pagers.
  virtual void KeepOffTaskBar() = 0;

  // On every workspace where the desktop allows it; where it does not, a window shown on another
  // workspace than the one in view can be brought over.
  virtual bool OnWorkspaceInView() = 0;
  virtual void BringToWorkspaceInView() = 0;
  // Asks again to be on every workspace: mutter drops the request while a dialog of the window's
  // is shown.
  virtual void KeepOnAllWorkspaces() = 0;

  // Where the frame's top-left pixel is on the screen, and a move that puts it at a point.
  virtual QPoint Place() const = 0;
  virtual void MoveTo(QPoint topLeft) = 0;

  // Moves the window with the pointer while the left button is held.
  virtual void StartDrag() = 0;

  // Raises the window and asks for the keyboard focus, as of this moment: the request may come
  // from no event of this program (another start asks for the ornament), and a window manager
  // refuses one dated before the user's last input elsewhere. A window not mapped yet asks once
  // it is.
  virtual void TakeFocus() = 0;

  std::function<void(Qt::MouseButtons)> OnMouseMove;
  // At the pointer, or at the window's top-left when opened from the keyboard.
  std::function<void(QPoint globalPos, bool fromKeyboard)> OnContextMenu;
  // OnMoved: the window system has put the window at another place, or shown it at its place
  // (never where the window system tells no client its place).
  std::function<void()> OnActivate, OnMoved;
  std::function<void(bool inside)> OnHover;
  // Once, when the window has painted its first frame: what can wait for that waits here.
  std::function<void()> OnFirstPaint;

 protected:
  // Called at the end of each paint.
  void Painted() {
    if (painted_) return;
    painted_ = true;
    if (OnFirstPaint) OnFirstPaint();
  }
  // Screen readers meet the window as a window, with the accessible name and description that
  // its owner gives it.
  static void InstallAccessible();

 private:
  bool painted_ = false;
};

}  // namespace platform
