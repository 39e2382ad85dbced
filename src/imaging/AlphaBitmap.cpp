#include "imaging/AlphaBitmap.h"

#include <cmath>
#include <stdexcept>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "imaging/GBlur3.h"
#include "platform/graphics/AlphaBlend.h"
#include "platform/graphics/Text.h"

namespace AlphaBitmap {
namespace {

constexpr platform::TColor kShadowTextColour = 0x808080;
constexpr std::uint8_t kShadowOpacity = 175;
constexpr std::uint8_t kTextOpacity = 255;
constexpr unsigned kContrastThreshold = 1024;
constexpr std::uint8_t kOpaqueAbove = 155;
// The arguments GShadowKernel is built with.
constexpr double kShadowSigma = 1, kShadowMaxValue = 255, kShadowGranularity = 1;

void RequireSameSize(const platform::Bitmap& a, const platform::Bitmap& b, const char* what) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    throw std::invalid_argument(std::string(what) + ": the bitmaps differ in size");
}

// The text's coverage in colour `ink` at (at, at): drawn over white on `white` and over black on
// `black`, the difference giving black's alpha.
void DrawMask(platform::Bitmap& white, platform::Bitmap& black, std::string_view text,
              const platform::Font& font, double scale, int at, platform::TColor ink) {
  white.Fill(platform::clWhite);
  platform::DrawText(white, font, at, at, text, ink, scale);
  black.Fill(platform::clBlack);
  platform::DrawText(black, font, at, at, text, ink, scale);
  MaskFromDifference(black, white);
}

// The shadow's blur. On a screen with more device pixels to a logical one the Gaussian widens
// with the scale, so that the shadow is as soft as on a 1x screen.
void BlurShadow(platform::Bitmap& sheet, double scale) {
  if (scale == 1) return GBlur3::BlurBitmap(sheet);
  thread_local double kernelScale = 0;
  thread_local GBlur3::TBlurKernel kernel;
  if (kernelScale != scale) {
    GBlur3::BuildBlurKernel(kernel, kShadowSigma * scale, kShadowMaxValue, kShadowGranularity);
    kernelScale = scale;
  }
  GBlur3::BlurBitmapReference(sheet, kernel);
}

}  // namespace

void NextPixel(int& x, int& y, int width) {
  if (x < width - 1) {
    ++x;
  } else {
    x = 0;
    ++y;
  }
}

// The per-pixel routines walk row-major from the top-left pixel, as NextPixel steps, fetching
// each row's start once.

void MaskFromDifference(platform::Bitmap& onBlack, const platform::Bitmap& onWhite) {
  RequireSameSize(onBlack, onWhite, "MaskFromDifference");
  const int width = onBlack.Width();
  for (int y = 0; y < onBlack.Height(); ++y) {
    std::uint8_t* k = onBlack.ScanLine(y);
    const std::uint8_t* w = onWhite.ScanLine(y);
    int x = 0;
#ifdef __SSE2__
    // Four pixels at a time, each in a 32-bit lane; (sum * 21846) >> 16 is sum div 3 for
    // sum <= 765.
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    const __m128i third = _mm_set1_epi32(21846);
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    for (; x + 4 <= width; x += 4, k += 16, w += 16) {
      const __m128i kv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(k));
      const __m128i d = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(w)), kv);
      __m128i sum =
          _mm_add_epi32(_mm_and_si128(d, lowByte), _mm_and_si128(_mm_srli_epi32(d, 8), lowByte));
      sum = _mm_add_epi32(sum, _mm_and_si128(_mm_srli_epi32(d, 16), lowByte));
      const __m128i alpha = _mm_sub_epi32(lowByte, _mm_mulhi_epu16(sum, third));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(k),
                       _mm_or_si128(_mm_and_si128(kv, colour), _mm_slli_epi32(alpha, 24)));
    }
#endif
    for (; x < width; ++x, k += 4, w += 4) {
      // Byte differences wrap: a channel that came out brighter on black counts as large.
      unsigned sum = 0;
      for (int c = 0; c < 3; ++c) sum += static_cast<std::uint8_t>(w[c] - k[c]);
      k[3] = static_cast<std::uint8_t>(255 - sum / 3);
    }
  }
}

void ApplyMaskAlpha(platform::Bitmap& target, const platform::Bitmap& mask) {
  RequireSameSize(target, mask, "ApplyMaskAlpha");
  const int width = target.Width();
  for (int y = 0; y < target.Height(); ++y) {
    std::uint8_t* t = target.ScanLine(y);
    const std::uint8_t* m = mask.ScanLine(y);
    int x = 0;
#ifdef __SSE2__
    // Products in 16-bit words; (p * 32897) >> 23 is p div 255 for p <= 255 * 255.
    const __m128i zero = _mm_setzero_si128();
    const __m128i inverse255 = _mm_set1_epi16(static_cast<short>(32897));
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    for (; x + 4 <= width; x += 4, t += 16, m += 16) {
      const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
      const __m128i mv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m));
      const __m128i a = _mm_srli_epi32(mv, 24);
      const __m128i aa = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // alpha in both words
      auto premultiply = [&](__m128i pixels, __m128i alphas) {
        const __m128i product = _mm_mullo_epi16(pixels, alphas);
        return _mm_srli_epi16(_mm_mulhi_epu16(product, inverse255), 7);
      };
      const __m128i lo = premultiply(_mm_unpacklo_epi8(tv, zero), _mm_unpacklo_epi32(aa, aa));
      const __m128i hi = premultiply(_mm_unpackhi_epi8(tv, zero), _mm_unpackhi_epi32(aa, aa));
      const __m128i result = _mm_packus_epi16(lo, hi);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t),
                       _mm_or_si128(_mm_and_si128(result, colour), _mm_andnot_si128(colour, mv)));
    }
#endif
    for (; x < width; ++x, t += 4, m += 4) {
      const unsigned alpha = m[3];
      t[3] = static_cast<std::uint8_t>(alpha);
      for (int c = 0; c < 3; ++c) t[c] = static_cast<std::uint8_t>(t[c] * alpha / 255);
    }
  }
}

bool IsOpaqueAt(const platform::Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return false;
  return bitmap.ScanLine(y)[4 * x + 3] > kOpaqueAbove;
}

platform::TColor ContrastColor(platform::TColor colour) {
  const unsigned brightness =
      2u * platform::RedOf(colour) + 5u * platform::GreenOf(colour) + platform::BlueOf(colour);
  return brightness >= kContrastThreshold ? platform::clBlack : platform::clWhite;
}

platform::TextExtent TextBitmapSize(std::string_view text, const platform::Font& font,
                                    double scale) {
  const platform::TextExtent extent = platform::MeasureText(font, text, scale);
  const int offset = static_cast<int>(std::lround(ShadowOffset * scale));
  return {extent.Width + offset, extent.Height + offset};
}

std::unique_ptr<platform::Bitmap> RenderTextBitmap(std::string_view text,
                                                   const platform::Font& font, bool shadow,
                                                   platform::TColor shadowColour, double scale) {
  const auto [width, height] = TextBitmapSize(text, font, scale);
  const int offset = static_cast<int>(std::lround(ShadowOffset * scale));
  // The white sheet takes the drawings on white and then the colour layer; the black sheet
  // takes the drawings on black and carries the mask.
  platform::Bitmap white(width, height);
  platform::Bitmap black(width, height);
  auto result = std::make_unique<platform::Bitmap>(width, height);

  if (shadow) {
    DrawMask(white, black, text, font, scale, offset, kShadowTextColour);
    white.Fill(shadowColour);
    ApplyMaskAlpha(white, black);
    BlurShadow(white, scale);
    platform::AlphaBlend(*result, 0, 0, white, kShadowOpacity);
  }

  DrawMask(white, black, text, font, scale, 0, ContrastColor(font.Color));
  white.Fill(font.Color);
  ApplyMaskAlpha(white, black);
  platform::AlphaBlend(*result, 0, 0, white, kTextOpacity);
  return result;
}

}  // namespace AlphaBitmap
