/*
 * Turns the alpha of a frame into rectangles for the X Shape extension. Resize reads all rows into
 * runs and UpdateRows only those named; Apply merges the runs and sends the result. Resize must
 * come first for each frame height, because UpdateRows indexes the rows without growing them.
 * Apply remembers what it sent, so that an unchanged shape costs no request.
 */
#include "platform/desktop/InputShape.h"

#include <xcb/shape.h>

#include <cstdint>

#include "platform/desktop/X11.h"

namespace platform {
namespace {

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
    // Only a row equal as a whole extends the open rectangles: run {2, 3} in rows 0 and 1 gives
    // one rectangle at (2, 0), 3 wide and 2 high. If one run differs, all are closed, so
    // rectangles side by side share top and height.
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

void SetShape(xcb_connection_t* c, xcb_window_t window, xcb_shape_kind_t kind,
              const std::vector<QRect>& rects) {
  std::vector<xcb_rectangle_t> xr;
  xr.reserve(rects.size());
  for (const auto& r : rects) {
    xr.push_back({static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()),
                  static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height())});
  }
  // YX_BANDED promises the server rectangles sorted by row, then column, in bands of equal top and
  // height; MergeRuns yields them so.
  xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                       static_cast<uint32_t>(xr.size()), xr.data());
}

}  // namespace

void InputShape::Resize(const QImage& frame) {
  rows_.resize(static_cast<std::size_t>(frame.height()));
  for (int y = 0; y < frame.height(); ++y)
    CoveredRuns(frame, y, rows_[static_cast<std::size_t>(y)]);
}

void InputShape::UpdateRows(const QImage& frame, const std::vector<int>& rows) {
  for (int y : rows) CoveredRuns(frame, y, rows_[static_cast<std::size_t>(y)]);
}

void InputShape::Apply(unsigned int window, bool bounding, bool coverageChanged) {
  if (applied_ && bounding == bounding_ && !coverageChanged) return;
  auto rects = MergeRuns(rows_);
  // The flag only says that the shape may differ; the rectangles themselves decide.
  if (applied_ && bounding == bounding_ && rects == rects_) return;
  if (xcb_connection_t* c = X11Connection()) {
    SetShape(c, window, XCB_SHAPE_SK_INPUT, rects);
    if (bounding) {
      SetShape(c, window, XCB_SHAPE_SK_BOUNDING, rects);
    } else if (bounding_) {
      // A mask of XCB_NONE removes the bounding shape set earlier, giving the window its full
      // rectangle again.
      xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, XCB_NONE);
    }
    xcb_flush(c);
  }
  bounding_ = bounding;
  rects_ = std::move(rects);
  applied_ = true;
}

}  // namespace platform
