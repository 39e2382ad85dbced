#pragma once
#include <xcb/xcb.h>

#include <QImage>
#include <QRect>

namespace platform {

// The pixels of an area of a drawable of the screen's visual, as 0xffRRGGBB; a null image when
// the server's format is not one of 8 bits a channel in 32-bit pixels, or the area is not there.
QImage DrawablePixels(xcb_connection_t* c, xcb_drawable_t drawable, QRect area);

}  // namespace platform
