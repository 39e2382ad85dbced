#pragma once
#include "platform/graphics/Bitmap.h"

namespace platform {

// The premultiplied bitmap resampled smoothly to width x height (averaged when shrinking,
// interpolated when growing); premultiplied pixels resample without dark fringes at the edges.
Bitmap ScaledSmooth(const Bitmap& bitmap, int width, int height);

}  // namespace platform
