#pragma once
#include <QImage>
#include <QRect>
#include <vector>

namespace platform {

// Pixels next to each other in one row.
struct PixelRun {
  int left, width;
  bool operator==(const PixelRun&) const = default;
};

// The pixels of a frame with alpha above 0, kept row by row, and the window shape made of them:
// always the input shape, and the bounding shape too while no compositor shows the alpha.
class InputShape {
 public:
  // A frame of a new size: every row is read again.
  void Resize(const QImage& frame);
  // Reads again the rows where pixels became transparent or stopped being so.
  void UpdateRows(const QImage& frame, const std::vector<int>& rows);
  // Sends the shape to the window when it may differ from the one sent last.
  void Apply(unsigned int window, bool bounding, bool coverageChanged);
  // The next Apply sends the shape whatever was sent before (a newly mapped window).
  void Invalidate() { applied_ = false; }
  bool Applied() const { return applied_; }
  bool Bounding() const { return bounding_; }
  // In the frame's device pixels.
  const std::vector<QRect>& Rects() const { return rects_; }

 private:
  std::vector<std::vector<PixelRun>> rows_;
  std::vector<QRect> rects_;
  bool applied_ = false;
  bool bounding_ = false;
};

}  // namespace platform
