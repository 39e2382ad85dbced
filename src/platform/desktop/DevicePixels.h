#pragma once
#include <QRect>

namespace platform {

// Device pixels to logical ones and back, each rectangle grown to whole pixels.
QRect ToLogical(const QRect& r, double ratio);
QRect ToDevice(const QRect& r, double ratio);

}  // namespace platform
