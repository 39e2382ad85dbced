#pragma once
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <vector>

namespace platform {

// Where a window stands so that it cannot be lost. `shown` holds the pixels it shows, relative
// to its top-left corner `topLeft`; `workAreas` are the screens less their panels.
//
// The window stays where it is while the work areas together show at least a quarter of its
// pixels: enough to see it and take hold of it. Otherwise it moves the shortest way onto the
// nearest work area (the one holding most of the box around its pixels, else the closest one)
// until that box lies wholly on it; a box larger than the area keeps its top or left edge on
// it. Without pixels or work areas (empty ones do not count) it stays.
QPoint KeepVisible(QPoint topLeft, const QRegion& shown, const std::vector<QRect>& workAreas);

}  // namespace platform
