#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"

// Gaussian kernel with an automatically chosen width, and a separable blur of 32-bit bitmaps.
namespace GBlur3 {

inline constexpr int MaxHalfWidth = 100;

struct TBlurKernel {
  // The kernel covers taps -HalfWidth .. +HalfWidth; 1..100 once built.
  std::uint8_t HalfWidth = 0;
  // Weights of taps -100 .. 100, stored from index 0; use Tap(j).
  float Taps[2 * MaxHalfWidth + 1] = {};

  float Tap(int j) const { return Taps[j + MaxHalfWidth]; }
  float& Tap(int j) { return Taps[j + MaxHalfWidth]; }
};

// The program's one kernel: all zero until built with (1, 255, 1); BlurBitmap blurs with it.
extern TBlurKernel GShadowKernel;

// Fills the kernel: a Gaussian of standard deviation Sigma (pixels), cut where the dropped tails
// would reach Granularity / (2 * MaxValue), renormalised. Requires Sigma > 0 and MaxValue > 0.
void BuildBlurKernel(TBlurKernel& kernel, double Sigma, double MaxValue, double Granularity);

// Blurs the line of count + 1 BGRA pixels (4 bytes each) in place, every byte separately; pixels
// beyond either end repeat the end pixel. scratch holds at least count + 1 pixels.
void BlurLine(std::uint8_t* pixels, int count, const TBlurKernel& kernel, std::uint8_t* scratch);

// Blurs all four bytes of every pixel with GShadowKernel: rows first, then columns, each pass
// rounding to bytes.
void BlurBitmap(platform::Bitmap& bitmap);

// The plain double-precision forms that the faster paths must match byte for byte.
void BlurLineReference(std::uint8_t* pixels, int count, const TBlurKernel& kernel,
                       std::uint8_t* scratch);
void BlurBitmapReference(platform::Bitmap& bitmap, const TBlurKernel& kernel);

// Whether the kernel is the one the fixed-point path handles (the taps GShadowKernel holds).
bool HasFixedPointPath(const TBlurKernel& kernel);

// One output byte of the fixed-point path: centre byte, sum of the two neighbours at distance 1,
// sum of the two at distance 2. Exposed so that tests can check it over its whole domain.
std::uint8_t BlurShadowByte(unsigned centre, unsigned near, unsigned far);

// The vector forms of the fixed-point path this CPU can run ("portable", "sse2", "avx2"), and a
// blur with GShadowKernel's taps through one of them, so that tests can check each form.
std::vector<std::string> FixedPointVariants();
void BlurBitmapWithVariant(platform::Bitmap& bitmap, const std::string& variant);

}  // namespace GBlur3
