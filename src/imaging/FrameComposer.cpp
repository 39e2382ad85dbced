#include "imaging/FrameComposer.h"

#include <algorithm>
#include <cstring>

#include "imaging/AlphaBitmap.h"
#include "platform/graphics/AlphaBlend.h"

namespace AlphaBitmap {
namespace {

using platform::Bitmap;
using platform::PixelRect;

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

PixelRect Bounds(const Placed& placed) {
  if (!placed.Picture) return {};
  return {placed.X, placed.Y, placed.X + placed.Picture->Width(),
          placed.Y + placed.Picture->Height()};
}

// The sprite centred on the star's point.
Placed SpriteAt(const Placed& sprite, const FrameLayers::Star& star) {
  Placed placed = sprite;
  placed.X = star.X - sprite.Picture->Width() / 2;
  placed.Y = star.Y - sprite.Picture->Height() / 2;
  placed.Alpha = star.Alpha;
  return placed;
}

// Composes the layers, with the first `stars` stars as `drawn` has them, into `target` inside
// `clip`; the target's pixel (0, 0) is the frame's (originX, originY), and `clip` is in the
// frame's pixels. What lies in the clip is cleared first, then drawn layer over layer.
void ComposeInto(Bitmap& target, int originX, int originY, const FrameLayers& layers,
                 const std::vector<bool>& drawn, std::size_t stars, const PixelRect& clip) {
  const PixelRect area = Intersection(
      {clip.Left - originX, clip.Top - originY, clip.Right - originX, clip.Bottom - originY},
      target.Rect());
  if (area.Empty()) return;
  for (int y = area.Top; y < area.Bottom; ++y) {
    std::memset(target.ScanLine(y) + 4 * area.Left, 0, 4 * static_cast<std::size_t>(area.Width()));
  }
  const auto blend = [&](const Placed& placed) {
    if (!placed.Picture) return;
    platform::AlphaBlend(target, placed.X - originX, placed.Y - originY, *placed.Picture,
                         placed.Alpha, area);
  };
  blend(layers.Skin);
  blend(layers.Text);
  for (std::size_t i = 0; i < stars; ++i) {
    if (drawn[i]) blend(SpriteAt(layers.Sprite, layers.Stars[i]));
  }
}

// Whether each star's sprite is drawn: the test looks at the frame composed so far at the star's
// point, which is worked out for that one pixel.
std::vector<bool> DrawnStars(const FrameLayers& layers) {
  std::vector<bool> drawn(layers.Stars.size(), false);
  if (!layers.Sprite.Picture) return drawn;
  Bitmap pixel(1, 1);
  for (std::size_t i = 0; i < layers.Stars.size(); ++i) {
    const FrameLayers::Star& star = layers.Stars[i];
    if (star.X < 0 || star.Y < 0 || star.X >= layers.Width || star.Y >= layers.Height) continue;
    ComposeInto(pixel, star.X, star.Y, layers, drawn, i, {star.X, star.Y, star.X + 1, star.Y + 1});
    drawn[i] = IsOpaqueAt(pixel, 0, 0);
  }
  return drawn;
}

}  // namespace

std::unique_ptr<Bitmap> ComposeFrame(const FrameLayers& layers) {
  auto frame = std::make_unique<Bitmap>(layers.Width, layers.Height);
  ComposeInto(*frame, 0, 0, layers, DrawnStars(layers), layers.Stars.size(), frame->Rect());
  return frame;
}

const Bitmap& FrameComposer::Compose(const FrameLayers& layers, std::vector<PixelRect>& changed) {
  changed.clear();
  std::vector<bool> drawn = DrawnStars(layers);
  const bool whole = !composed_ || layers.Width != frame_.Width() ||
                     layers.Height != frame_.Height() || !(layers.Skin == last_.Skin) ||
                     !(layers.Sprite == last_.Sprite);
  if (whole) {
    if (layers.Width != frame_.Width() || layers.Height != frame_.Height()) {
      frame_.SetSize(layers.Width, layers.Height);
    }
    changed.push_back(frame_.Rect());
  } else {
    const auto add = [&](const PixelRect& r) {
      const PixelRect inside = Intersection(r, frame_.Rect());
      if (!inside.Empty() && std::find(changed.begin(), changed.end(), inside) == changed.end()) {
        changed.push_back(inside);
      }
    };
    // The last frame's pictures may be gone by now: their places were kept.
    if (!(layers.Text == last_.Text)) {
      add(lastText_);
      add(Bounds(layers.Text));
    }
    const std::size_t count = std::max(layers.Stars.size(), last_.Stars.size());
    for (std::size_t i = 0; i < count; ++i) {
      const bool before = i < drawn_.size() && drawn_[i];
      const bool now = i < drawn.size() && drawn[i];
      if (!before && !now) continue;
      if (before && now && layers.Stars[i] == last_.Stars[i]) continue;
      if (before) add(lastSprites_[i]);
      if (now) add(Bounds(SpriteAt(layers.Sprite, layers.Stars[i])));
    }
  }
  for (const PixelRect& r : changed) {
    ComposeInto(frame_, 0, 0, layers, drawn, layers.Stars.size(), r);
  }
  last_ = layers;
  lastText_ = Bounds(layers.Text);
  lastSprites_.assign(layers.Stars.size(), {});
  for (std::size_t i = 0; i < layers.Stars.size(); ++i) {
    if (drawn[i]) lastSprites_[i] = Bounds(SpriteAt(layers.Sprite, layers.Stars[i]));
  }
  drawn_ = std::move(drawn);
  composed_ = true;
  return frame_;
}

void FrameComposer::Clear() {
  frame_ = Bitmap();
  last_ = {};
  lastText_ = {};
  lastSprites_.clear();
  drawn_.clear();
  composed_ = false;
}

}  // namespace AlphaBitmap
