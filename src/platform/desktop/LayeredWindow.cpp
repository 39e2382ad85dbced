#include "platform/desktop/LayeredWindow.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <numeric>

namespace platform {
namespace {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// Frames are compared in tiles; each tile that changed adds the box around its changed pixels, so
// stars twinkling far apart repaint (and damage the screen) as small boxes, not as one large one.
constexpr int kTile = 32;

struct FrameChange {
  QRegion region;
  std::vector<int> coverageRows;  // rows where a pixel became transparent or stopped being so
};

// Brings `frame` up to `next` (same size), copying only the pixels that differ.
FrameChange CopyChanges(QImage& frame, const QImage& next) {
  const int width = next.width();
  const int height = next.height();
  const int tilesAcross = (width + kTile - 1) / kTile;
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::uint8_t* frameBits = frame.bits();
  const qsizetype frameStride = frame.bytesPerLine();
  FrameChange change;
  std::vector<QRect> boxes;
  for (int bandTop = 0; bandTop < height; bandTop += kTile) {
    boxes.assign(static_cast<std::size_t>(tilesAcross), QRect());
    const int bandBottom = std::min(height, bandTop + kTile);
    for (int y = bandTop; y < bandBottom; ++y) {
      auto* a = reinterpret_cast<std::uint32_t*>(frameBits + y * frameStride);
      const auto* b = reinterpret_cast<const std::uint32_t*>(next.constScanLine(y));
      if (std::memcmp(a, b, rowBytes) == 0) continue;
      bool coverageChanged = false;
      for (int tile = 0; tile < tilesAcross; ++tile) {
        const int x0 = tile * kTile;
        const int x1 = std::min(width, x0 + kTile);
        if (std::memcmp(a + x0, b + x0, static_cast<std::size_t>(x1 - x0) * 4) == 0) continue;
        int first = x0;
        while (a[first] == b[first]) ++first;
        int last = x1 - 1;
        while (a[last] == b[last]) --last;
        for (int x = first; x <= last && !coverageChanged; ++x) {
          coverageChanged = ((a[x] >> 24) == 0) != ((b[x] >> 24) == 0);
        }
        std::memcpy(a + first, b + first, static_cast<std::size_t>(last - first + 1) * 4);
        boxes[static_cast<std::size_t>(tile)] |= QRect(first, y, last - first + 1, 1);
      }
      if (coverageChanged) change.coverageRows.push_back(y);
    }
    for (const QRect& box : boxes) {
      if (!box.isNull()) change.region += box;
    }
  }
  return change;
}

// The pixels with alpha above 0 in one row, as runs.
void CoveredRuns(const QImage& frame, int y, std::vector<PixelRun>& runs) {
  runs.clear();
  const int width = frame.width();
  const auto* px = reinterpret_cast<const std::uint32_t*>(frame.constScanLine(y));
  for (int x = 0; x < width;) {
    if ((px[x] >> 24) == 0) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < width && (px[x] >> 24) != 0) ++x;
    runs.push_back({start, x - start});
  }
}

// The runs of all rows as rectangles, runs of equal rows below each other merged.
std::vector<QRect> MergeRuns(const std::vector<std::vector<PixelRun>>& rows) {
  std::vector<QRect> rects;
  std::vector<QRect> open;  // runs of the previous row, still growing downwards
  const std::vector<PixelRun> none;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::vector<PixelRun>& runs = rows[y];
    if (runs == (y > 0 ? rows[y - 1] : none)) {
      for (auto& o : open) o.setHeight(o.height() + 1);
      continue;
    }
    rects.insert(rects.end(), open.begin(), open.end());
    open.clear();
    for (const PixelRun& r : runs) open.emplace_back(r.left, static_cast<int>(y), r.width, 1);
  }
  rects.insert(rects.end(), open.begin(), open.end());
  return rects;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

// Device pixels to logical ones and back, each rectangle grown to whole pixels.
QRect ToLogical(const QRect& r, double ratio) {
  const int left = static_cast<int>(std::floor(r.left() / ratio));
  const int top = static_cast<int>(std::floor(r.top() / ratio));
  return QRect(QPoint(left, top),
               QPoint(static_cast<int>(std::ceil((r.right() + 1) / ratio)) - 1,
                      static_cast<int>(std::ceil((r.bottom() + 1) / ratio)) - 1));
}
QRect ToDevice(const QRect& r, double ratio) {
  const int left = static_cast<int>(std::floor(r.left() * ratio));
  const int top = static_cast<int>(std::floor(r.top() * ratio));
  return QRect(QPoint(left, top),
               QPoint(static_cast<int>(std::ceil((r.right() + 1) * ratio)) - 1,
                      static_cast<int>(std::ceil((r.bottom() + 1) * ratio)) - 1));
}

// Asks the window manager to add or remove one or two states of a mapped window.
void SendWmState(xcb_connection_t* c, xcb_window_t window, bool add, xcb_atom_t first,
                 xcb_atom_t second = XCB_ATOM_NONE) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(c, "_NET_WM_STATE");
  message.data.data32[0] = add ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
  message.data.data32[1] = first;
  message.data.data32[2] = second;
  message.data.data32[3] = 1;  // from a normal application
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

void SetShape(xcb_connection_t* c, xcb_window_t window, xcb_shape_kind_t kind,
              const std::vector<QRect>& rects) {
  std::vector<xcb_rectangle_t> xr;
  xr.reserve(rects.size());
  for (const auto& r : rects) {
    xr.push_back({static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()),
                  static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height())});
  }
  xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                       static_cast<uint32_t>(xr.size()), xr.data());
}

}  // namespace

LayeredWindow::LayeredWindow(const QString& title) {
  setWindowTitle(title);
  // An ordinary window, kept off task bars and pagers by its state (KeepOffTaskBar): Wayland
  // compositors treat a tool (utility) window of XWayland as a passive one, which is never moved
  // by a drag nor given the keyboard.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  // Must be set before the first show, or the window gets no alpha channel.
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  InstallAccessible();
}

// Asks the window manager, as EWMH has it for a mapped window, to leave the window out of
// task bars and pagers (Qt replaces the state set before mapping).
void LayeredWindow::KeepOffTaskBar() {
  xcb_connection_t* c = X11Connection();
  if (!c) return;
  SendWmState(c, NativeWindow(), true, Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
              Atom(c, "_NET_WM_STATE_SKIP_PAGER"));
}

unsigned int LayeredWindow::NativeWindow() {
  winId();
  return static_cast<xcb_window_t>(windowHandle()->winId());
}

LayeredWindow::~LayeredWindow() {
  if (xfixesEvent_ != 0) QCoreApplication::instance()->removeNativeEventFilter(this);
}

xcb_atom_t CompositorSelection(xcb_connection_t* c) {
  static const xcb_atom_t atom = Atom(c, "_NET_WM_CM_S0");
  return atom;
}

// Asked once; from then on the X server reports each change of the compositor's selection, so no
// frame waits for the server or brings an answer back that wakes the program.
bool LayeredWindow::CompositorRunning() {
  xcb_connection_t* c = X11Connection();
  if (!c) return true;
  if (compositorKnown_) return compositorRunning_;
  const xcb_atom_t selection = CompositorSelection(c);
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
  if (xfixes != nullptr && xfixes->present) {
    free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_xfixes_select_selection_input(c, root, selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xfixesEvent_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Without XFixes the answer stands until the window is mapped again.
  }
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
  compositorRunning_ = owner && owner->owner != XCB_NONE;
  compositorKnown_ = true;
  free(owner);
  return compositorRunning_;
}

bool LayeredWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != xfixesEvent_) return false;
  const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
  xcb_connection_t* c = X11Connection();
  if (c == nullptr || notify->selection != CompositorSelection(c)) return false;
  const bool running = notify->owner != XCB_NONE;
  if (compositorKnown_ && running != compositorRunning_) {
    compositorRunning_ = running;
    if (shapeApplied_) ApplyShape(false);
    update();
  }
  return false;  // Qt follows the same selection
}

void LayeredWindow::UpdateLayered(const Bitmap& bitmap, QPoint topLeft, double ratio) {
  const QImage next(bitmap.Bits(), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
                    QImage::Format_ARGB32_Premultiplied);
  FrameChange change;
  if (frame_.size() == next.size() && frame_.devicePixelRatio() == ratio) {
    change = CopyChanges(frame_, next);
  } else {
    frame_ = next.copy();
    frame_.setDevicePixelRatio(ratio);
    change.region = QRegion(frame_.rect());
    change.coverageRows.resize(static_cast<std::size_t>(frame_.height()));
    std::iota(change.coverageRows.begin(), change.coverageRows.end(), 0);
    coverRuns_.resize(static_cast<std::size_t>(frame_.height()));
    // Whole logical pixels; the rest of the last ones stays transparent.
    setFixedSize(ToLogical(frame_.rect(), ratio).size());
  }
  for (int y : change.coverageRows) CoveredRuns(frame_, y, coverRuns_[static_cast<std::size_t>(y)]);
  if (pos() != topLeft) move(topLeft);
  if (change.region.isEmpty() && shapeApplied_) return;
  ApplyShape(!change.coverageRows.empty());
  if (ratio == std::floor(ratio)) {
    QRegion logical;
    for (const QRect& r : change.region) logical += ToLogical(r, ratio);
    update(logical);
  } else {
    // At fractional ratios a logical rectangle's edges fall inside device pixels, and Qt rounds
    // them its own way when it shows the repaint: only a whole repaint is sure to be exact.
    update();
  }
}

void LayeredWindow::ApplyShape(bool coverageChanged) {
  xcb_connection_t* c = X11Connection();
  const bool bounding = c && !CompositorRunning();
  if (shapeApplied_ && bounding == boundingShaped_ && !coverageChanged) return;
  auto rects = MergeRuns(coverRuns_);
  if (shapeApplied_ && bounding == boundingShaped_ && rects == shapeRects_) return;
  if (c) {
    const xcb_window_t window = NativeWindow();
    SetShape(c, window, XCB_SHAPE_SK_INPUT, rects);
    if (bounding) {
      SetShape(c, window, XCB_SHAPE_SK_BOUNDING, rects);
    } else if (boundingShaped_) {
      xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, XCB_NONE);
    }
    xcb_flush(c);
  }
  boundingShaped_ = bounding;
  shapeRects_ = std::move(rects);
  shapeApplied_ = true;
}

// Qt's own flag would make Qt destroy the native window at its next show and map a new one in
// its place (losing its shape), so the state is set the way EWMH has it: a property while the
// window is withdrawn, which the window manager reads when it maps it, and a request to the
// window manager once it is mapped.
void LayeredWindow::SetStaysOnTop(bool onTop) {
  onTop_ = onTop;
  xcb_connection_t* c = X11Connection();
  if (!c) {
    winId();
    windowHandle()->setFlag(Qt::WindowStaysOnTopHint, onTop);
    return;
  }
  const xcb_window_t window = NativeWindow();
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
  const xcb_atom_t above = Atom(c, "_NET_WM_STATE_ABOVE");
  if (isVisible()) {
    SendWmState(c, window, onTop, above);
    return;
  }
  std::vector<xcb_atom_t> atoms;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
  if (reply && reply->format == 32) {
    const auto* begin = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    atoms.assign(begin, begin + xcb_get_property_value_length(reply) / 4);
  }
  free(reply);
  std::erase(atoms, above);
  if (onTop) atoms.push_back(above);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(atoms.size()), atoms.data());
  xcb_flush(c);
}

void LayeredWindow::StartDrag() {
  if (manualDrag_) {
    move(QCursor::pos() - dragOffset_);
    return;
  }
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  // Without a window manager that moves windows for us, follow the pointer ourselves.
  manualDrag_ = true;
  dragOffset_ = QCursor::pos() - pos();
}

void LayeredWindow::paintEvent(QPaintEvent* event) {
  if (mapPending_) {
    // Shaped and stated afresh once mapped: the compositor may have come or gone meanwhile, and
    // the window manager takes state requests only for mapped windows.
    mapPending_ = false;
    shapeApplied_ = false;
    if (xfixesEvent_ == 0) compositorKnown_ = false;
    ApplyShape(true);
    KeepOffTaskBar();
  }
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (frame_.isNull()) {
    painter.fillRect(rect(), Qt::transparent);
    return;
  }
  // Painted in device pixels, each frame pixel onto one pixel of the window.
  const double ratio = frame_.devicePixelRatio();
  painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  for (const QRect& r : event->region()) {
    const QRect device = ToDevice(r, ratio);
    const QRect inside = device & frame_.rect();
    if (!inside.isEmpty()) painter.drawImage(QRectF(inside), frame_, QRectF(inside));
    // Past the frame's last device pixel, up to the window's last logical one.
    for (const QRect& rest : QRegion(device) - QRegion(frame_.rect()))
      painter.fillRect(rest, Qt::transparent);
  }
}

namespace {

// After a move by the window manager, which takes the pointer, Qt never sees the button's
// release and reports it held until the next click, so a bare move would drag again. The X
// server knows which buttons are down.
Qt::MouseButtons ButtonsHeld(Qt::MouseButtons reported) {
  xcb_connection_t* c = X11Connection();
  if (reported == Qt::NoButton || c == nullptr) return reported;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
  if (reply == nullptr) return reported;
  Qt::MouseButtons held;
  if (reply->mask & XCB_BUTTON_MASK_1) held |= Qt::LeftButton;
  if (reply->mask & XCB_BUTTON_MASK_2) held |= Qt::MiddleButton;
  if (reply->mask & XCB_BUTTON_MASK_3) held |= Qt::RightButton;
  free(reply);
  return held;
}

}  // namespace

void LayeredWindow::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(ButtonsHeld(event->buttons()));
}

void LayeredWindow::mouseReleaseEvent(QMouseEvent*) {
  manualDrag_ = false;
}

void LayeredWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (!OnContextMenu) return;
  if (event->reason() == QContextMenuEvent::Keyboard) {
    OnContextMenu(mapToGlobal(QPoint(0, 0)));
  } else {
    OnContextMenu(event->globalPos());
  }
}

void LayeredWindow::enterEvent(QEnterEvent*) {
  if (OnHover) OnHover(true);
}
void LayeredWindow::leaveEvent(QEvent*) {
  if (OnHover) OnHover(false);
}
// The first paint comes after the window is mapped and managed.
void LayeredWindow::showEvent(QShowEvent*) {
  mapPending_ = true;
  QTimer::singleShot(kMapCheckDelay, this, [this] { MapAgainIfDropped(); });
}

// A window manager may drop a map request: openbox, starting at that moment, gives up on a
// window for which it finds an unmap event already queued, and nothing maps it after that. A
// window that is still unmapped and unmanaged (no WM_STATE; an iconified one has it) a while
// after its showing asks again.
void LayeredWindow::MapAgainIfDropped() {
  xcb_connection_t* c = X11Connection();
  if (!c || !isVisible() || !mapPending_) return;
  const xcb_window_t window = NativeWindow();
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
  const bool unmapped = attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED;
  free(attributes);
  const xcb_atom_t wmState = Atom(c, "WM_STATE");
  xcb_get_property_reply_t* state =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 2), nullptr);
  const bool managed = state && state->type == wmState;
  free(state);
  if (!unmapped || managed) return;
  xcb_map_window(c, window);
  xcb_flush(c);
  QTimer::singleShot(kMapCheckDelay, this, [this] { MapAgainIfDropped(); });
}
void LayeredWindow::moveEvent(QMoveEvent*) {
  if (OnMoved) OnMoved();
}

bool LayeredWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && OnActivate) OnActivate();
  return QWidget::event(event);
}

}  // namespace platform
