#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace AlphaBitmap {

// A whole picture drawn onto the frame with its top-left at (X, Y) and a constant alpha.
struct Placed {
  const platform::Bitmap* Picture = nullptr;  // null: not drawn
  // Tells pictures apart that come at the same address: a new value whenever the picture was
  // drawn anew.
  std::uint64_t Serial = 0;
  int X = 0, Y = 0;
  std::uint8_t Alpha = 255;
  bool operator==(const Placed&) const = default;
};

// One frame, layer over layer on a transparent frame: the skin, the text picture, then the star
// sprite centred on each star's point with the star's alpha, where the frame composed so far
// (with the stars before it) is opaque at that point (IsOpaqueAt).
struct FrameLayers {
  int Width = 0, Height = 0;
  Placed Skin, Text;
  Placed Sprite;  // its X, Y and Alpha are not used
  struct Star {
    int X = 0, Y = 0;
    std::uint8_t Alpha = 0;
    bool operator==(const Star&) const = default;
  };
  std::vector<Star> Stars;  // not drawn without a sprite
};

// The frame composed from nothing.
std::unique_ptr<platform::Bitmap> ComposeFrame(const FrameLayers& layers);

// Keeps the last frame and composes the next one again only where it can differ from it: the
// old and new places of each star that moved, changed its alpha or came or went, and the text
// when its picture changed. Any other change (size, skin, sprite, the text's place) composes the
// whole frame. Every frame is byte for byte the one ComposeFrame gives.
class FrameComposer {
 public:
  // The frame for these layers; `changed` receives the rectangles where it may differ from the
  // frame before (they may overlap).
  const platform::Bitmap& Compose(const FrameLayers& layers,
                                  std::vector<platform::PixelRect>& changed);
  // Frees the frame; the next one is composed whole.
  void Clear();

 private:
  platform::Bitmap frame_;
  FrameLayers last_;  // its pictures may have been freed since; only compared by address
  platform::PixelRect lastText_;
  std::vector<bool> drawn_;  // per star of the last frame: whether its sprite was drawn
  std::vector<platform::PixelRect> lastSprites_;  // and where
  bool composed_ = false;
};

}  // namespace AlphaBitmap
