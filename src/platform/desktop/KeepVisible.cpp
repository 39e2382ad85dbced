#include "platform/desktop/KeepVisible.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace platform {
namespace {

std::int64_t Area(const QRect& r) {
  return r.isEmpty() ? 0 : std::int64_t{r.width()} * r.height();
}

std::int64_t Area(const QRegion& region) {
  std::int64_t area = 0;
  for (const QRect& r : region) area += Area(r);  // a region's rectangles never overlap
  return area;
}

// Squared distance between two rectangles; 0 when they touch or overlap.
std::int64_t Distance(const QRect& a, const QRect& b) {
  const std::int64_t dx = std::max<std::int64_t>(
      {0, std::int64_t{b.left()} - a.right() - 1, std::int64_t{a.left()} - b.right() - 1});
  const std::int64_t dy = std::max<std::int64_t>(
      {0, std::int64_t{b.top()} - a.bottom() - 1, std::int64_t{a.top()} - b.bottom() - 1});
  return dx * dx + dy * dy;
}

const QRect& Nearest(const QRect& box, const std::vector<QRect>& areas) {
  const QRect* best = &areas.front();
  std::int64_t bestOverlap = -1;
  std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
  for (const QRect& area : areas) {
    const std::int64_t overlap = Area(box & area);
    const std::int64_t distance = Distance(box, area);
    if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && distance < bestDistance)) {
      best = &area;
      bestOverlap = overlap;
      bestDistance = distance;
    }
  }
  return *best;
}

// The start of a span of `size` moved the shortest way into [low, low + room).
int Fit(int start, int size, int low, int room) {
  if (size >= room) return low;
  return std::clamp(start, low, low + room - size);
}

}  // namespace

QPoint KeepVisible(QPoint topLeft, const QRegion& shown, const std::vector<QRect>& areas) {
  // A screen not yet (or no longer) measured reports an empty area: nowhere to go.
  std::vector<QRect> workAreas;
  std::copy_if(areas.begin(), areas.end(), std::back_inserter(workAreas),
               [](const QRect& area) { return !area.isEmpty(); });
  if (shown.isEmpty() || workAreas.empty()) return topLeft;
  const QRegion placed = shown.translated(topLeft);
  QRegion screens;
  for (const QRect& area : workAreas) screens += area;
  if (4 * Area(placed & screens) >= Area(placed)) return topLeft;

  const QRect box = placed.boundingRect();
  const QRect& area = Nearest(box, workAreas);
  const int left = Fit(box.left(), box.width(), area.left(), area.width());
  const int top = Fit(box.top(), box.height(), area.top(), area.height());
  return topLeft + QPoint(left - box.left(), top - box.top());
}

}  // namespace platform
