#include "platform/desktop/LayeredWindow.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/desktop/DevicePixels.h"
#include "platform/desktop/FrameChanges.h"
#include "platform/desktop/PointerButtons.h"
#include "platform/desktop/WindowFocus.h"
#include "platform/desktop/WindowMapping.h"
#include "platform/desktop/WindowStates.h"
#include "platform/desktop/Workspaces.h"
#include "platform/desktop/X11.h"

namespace platform {
namespace {

// A Wayland compositor places its windows itself and tells no client where: the place Qt
// reports there (0,0) is nowhere on the screen, and a place asked for is not taken.
bool WindowSystemPlaces() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

LayeredWindow::LayeredWindow(const QString& title) {
  // Before the title: Qt 6.8 makes and keeps the window's accessible object when the title is set.
  InstallAccessible();
  setWindowTitle(title);
  // An ordinary window, kept off task bars and pagers by its state (KeepOffTaskBar): Wayland
  // compositors treat a tool (utility) window of XWayland as a passive one, which is never moved
  // by a drag nor given the keyboard.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  // Must be set before the first show, or the window gets no alpha channel.
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoSystemBackground);
  // No backing store: a copy of the whole frame that Qt would keep, and its paint of every box.
  if (X11Connection()) setAttribute(Qt::WA_PaintOnScreen);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  compositor_.OnChanged = [this] {
    if (shown_.shape.Applied()) ApplyShape(false);
    update();
  };
  background_.OnChanged = [this] {
    if (!compositor_.Running()) update();
  };
}

// Asked again once mapped, for a window manager that dropped the states the window was mapped
// with.
void LayeredWindow::KeepOffTaskBar() {
  xcb_connection_t* c = X11Connection();
  if (!c) return;
  RequestWmState(c, NativeWindow(), true, Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                 Atom(c, "_NET_WM_STATE_SKIP_PAGER"));
}

// A task bar that learns the states only after the map shows a button for a moment. Qt merges
// the states it sets at the map into those the withdrawn window holds.
void LayeredWindow::MapOffTaskBar() {
  xcb_connection_t* c = X11Connection();
  if (!c) return;
  for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    SetWithdrawnWmState(c, NativeWindow(), Atom(c, state), true);
  }
}

bool LayeredWindow::OnWorkspaceInView() {
  xcb_connection_t* c = X11Connection();
  return !c || !isVisible() || platform::OnWorkspaceInView(c, NativeWindow());
}

void LayeredWindow::KeepOnAllWorkspaces() {
  xcb_connection_t* c = X11Connection();
  // The window manager takes state requests only for mapped windows.
  if (c && isVisible() && !mapPending_) ShowOnAllWorkspaces(c, NativeWindow());
}

void LayeredWindow::BringToWorkspaceInView() {
  if (xcb_connection_t* c = X11Connection()) MoveToWorkspaceInView(c, NativeWindow());
}

unsigned int LayeredWindow::NativeWindow() {
  winId();
  return static_cast<xcb_window_t>(windowHandle()->winId());
}

void LayeredWindow::UpdateLayered(const Bitmap& bitmap, QPoint topLeft, double ratio,
                                  const std::vector<PixelRect>* changed) {
  bool resized = false;
  const FrameChange change = shown_.Take(bitmap, ratio, changed, resized);
  // Whole logical pixels; the rest of the last ones stays transparent.
  if (resized) setFixedSize(ToLogical(shown_.image.rect(), ratio).size());
  // While the window manager takes the window in, it puts the window where it goes.
  if (!mapPending_ && Place() != topLeft && WindowSystemPlaces()) MoveTo(topLeft);
  if (change.region.isEmpty() && shown_.shape.Applied()) return;
  ApplyShape(!change.coverageRows.empty());
  if (!X11Connection()) {
    shown_.Repaint(*this, change);
    return;
  }
  // The first paint puts the whole frame.
  if (mapPending_ || !testAttribute(Qt::WA_Mapped)) return;
  PutFrame(resized ? QRegion(ToDevice(rect(), shown_.image.devicePixelRatio())) : change.region);
}

void LayeredWindow::PutFrame(const QRegion& device) {
  xcb_connection_t* c = X11Connection();
  const QImage* backdrop = shown_.image.isNull() ? nullptr : Backdrop();
  for (const QRect& r : device) shown_.Put(pixels_, c, NativeWindow(), r, backdrop);
  xcb_flush(c);
}

void LayeredWindow::ApplyShape(bool coverageChanged) {
  xcb_connection_t* c = X11Connection();
  const bool bounding = c && !compositor_.Running();
  shown_.shape.Apply(c ? NativeWindow() : 0, bounding, coverageChanged);
}

// Qt's own flag would make Qt destroy the native window at its next show and map a new one in
// its place (losing its shape), so the state is set the way EWMH has it.
void LayeredWindow::SetStaysOnTop(bool onTop) {
  onTop_ = onTop;
  xcb_connection_t* c = X11Connection();
  if (!c) {
    winId();
    windowHandle()->setFlag(Qt::WindowStaysOnTopHint, onTop);
    return;
  }
  const xcb_atom_t above = Atom(c, "_NET_WM_STATE_ABOVE");
  if (isVisible()) {
    RequestWmState(c, NativeWindow(), onTop, above);
  } else {
    SetWithdrawnWmState(c, NativeWindow(), above, onTop);
  }
}

void LayeredWindow::MoveTo(QPoint topLeft) {
  setGeometry(QRect(topLeft, size()));
}

void LayeredWindow::StartDrag() {
  if (manualDrag_) {
    MoveTo(QCursor::pos() - dragOffset_);
    return;
  }
  // Qt's move request maps the pointer through the place Qt last heard of; where that is stale
  // (see ReportShownPlace; KWin on XWayland too), the move would start a window's offset away
  // from the pointer. Qt hears the true place first, and the next motion starts the move.
  if (!placeToldForDrag_ && TellPlaceIfStale()) {
    placeToldForDrag_ = true;
    return;
  }
  placeToldForDrag_ = false;
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  // Without a window manager that moves windows for us, follow the pointer ourselves.
  manualDrag_ = true;
  dragOffset_ = QCursor::pos() - Place();
}

void LayeredWindow::TakeFocus() {
  if (!isVisible()) return;
  xcb_connection_t* c = X11Connection();
  if (!c) {
    raise();
    activateWindow();
    return;
  }
  // The window manager takes no request about a window it has not taken in yet.
  if (mapPending_) {
    focusAtMap_ = true;
    return;
  }
  raise();
  RequestFocus(c, NativeWindow(), ServerTime());
}

QPaintEngine* LayeredWindow::paintEngine() const {
  return X11Connection() ? nullptr : QWidget::paintEngine();
}

void LayeredWindow::paintEvent(QPaintEvent* event) {
  xcb_connection_t* c = X11Connection();
  // Qt paints into its backing store only once the window is exposed; the same holds for puts.
  if (c && !testAttribute(Qt::WA_Mapped)) return;
  if (mapPending_) {
    // Shaped and stated afresh once mapped: the compositor may have come or gone meanwhile, and
    // the window manager takes state requests only for mapped windows.
    mapPending_ = false;
    ReportShownPlace();
    shown_.shape.Invalidate();
    compositor_.ForgetUnlessFollowed();
    ApplyShape(true);
    KeepOffTaskBar();
    KeepOnAllWorkspaces();
    if (std::exchange(focusAtMap_, false)) TakeFocus();
  }
  if (c) {
    QRegion device;
    for (const QRect& r : event->region()) device += ToDevice(r, shown_.image.devicePixelRatio());
    PutFrame(device);
  } else {
    shown_.Paint(*this, event->region());
  }
  Painted();
}

void LayeredWindow::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(ButtonsHeld(event->buttons()));
}

void LayeredWindow::mouseReleaseEvent(QMouseEvent*) {
  manualDrag_ = false;
  placeToldForDrag_ = false;
}

void LayeredWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (!OnContextMenu) return;
  if (event->reason() == QContextMenuEvent::Keyboard) {
    OnContextMenu(mapToGlobal(QPoint(0, 0)), true);
  } else {
    OnContextMenu(event->globalPos(), false);
  }
}

void LayeredWindow::enterEvent(QEnterEvent*) {
  if (OnHover) OnHover(true);
}
void LayeredWindow::leaveEvent(QEvent*) {
  if (OnHover) OnHover(false);
}

// The first paint comes after the window is mapped and managed. Qt sends this event before it
// maps the window.
void LayeredWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) MapOffTaskBar();
  mapPending_ = true;
  QTimer::singleShot(kMapCheckDelay, this, [this] { MapAgainIfDropped(); });
}

// A window manager may drop a map request: openbox, starting at that moment, gives up on a
// window for which it finds an unmap event already queued, and nothing maps it after that. A
// window still dropped a while after its showing asks again.
void LayeredWindow::MapAgainIfDropped() {
  xcb_connection_t* c = X11Connection();
  if (!c || !isVisible() || !mapPending_) return;
  const xcb_window_t window = NativeWindow();
  if (!DroppedByWindowManager(c, window)) return;
  xcb_map_window(c, window);
  xcb_flush(c);
  QTimer::singleShot(kMapCheckDelay, this, [this] { MapAgainIfDropped(); });
}

const QImage* LayeredWindow::Backdrop() {
  if (!X11Connection() || compositor_.Running()) return nullptr;
  const QImage& under = background_.Under(NativeWindow(), shown_.image.size());
  return under.size() == shown_.image.size() ? &under : nullptr;
}

void LayeredWindow::moveEvent(QMoveEvent*) {
  background_.Moved();
  if (X11Connection() && !compositor_.Running()) update();
  // Until the window is shown, the places Qt reports are those it passes through while the
  // window manager takes it in (0,0 inside a frame not yet placed, on openbox): the one it is
  // shown at is reported at the first paint.
  if (!mapPending_) ReportPlace();
}

// Qt asks the X server for the window's place at each ConfigureNotify the server sends; one that
// came while the window manager's frame was still at the screen's corner leaves Qt with 0,0, and
// openbox, which then puts the frame where the window asked to be, tells the window nothing
// more. The place the window shows at is the server's: Qt is told it, as a window manager would,
// when it has another.
void LayeredWindow::ReportShownPlace() {
  if (!TellPlaceIfStale()) ReportPlace();
}

bool LayeredWindow::TellPlaceIfStale() {
  xcb_connection_t* c = X11Connection();
  const std::optional<ServerPlace> shown = c ? PlaceOnServer(c, NativeWindow()) : std::nullopt;
  const double ratio = devicePixelRatioF();
  if (!shown || QPoint(shown->X, shown->Y) ==
                    QPoint(qRound(Place().x() * ratio), qRound(Place().y() * ratio))) {
    return false;
  }
  TellPlace(c, NativeWindow(), *shown);
  return true;
}

void LayeredWindow::ReportPlace() {
  if (OnMoved && WindowSystemPlaces()) OnMoved();
}

bool LayeredWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && OnActivate) OnActivate();
  return QWidget::event(event);
}

}  // namespace platform
