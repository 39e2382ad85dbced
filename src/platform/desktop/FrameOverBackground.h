#pragma once
#include <QImage>
#include <QRect>

namespace platform {

// What the screen shows of a premultiplied frame over an opaque background of the same size, for
// one area of the frame: each channel F + B * (255 - F.alpha) / 255, rounded; alpha 255.
QImage FrameOverBackground(const QImage& frame, const QImage& background, QRect area);

}  // namespace platform
