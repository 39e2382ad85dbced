#include "platform/graphics/AlphaBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {
namespace {

inline std::uint32_t LoadPixel(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Rounding: both products are divided by 255 rounding to nearest (no ties can occur), and the
// sum saturates at 255. So S' = S exactly when constantAlpha is 255, and D = S' when the
// destination is 0 or S'.alpha is 255; a source of four zero bytes leaves D exactly as it was.
inline unsigned Div255(unsigned v) {  // round(v / 255) for v <= 255 * 255
  const unsigned t = v + 128;
  return (t + (t >> 8)) >> 8;
}

void BlendPixel(const std::uint8_t* s, std::uint8_t* d, unsigned constantAlpha) {
  const std::uint32_t source = LoadPixel(s);
  if (source == 0) return;  // adds nothing and keeps all of D
  if (constantAlpha == 255 && ((source >> 24) == 255 || LoadPixel(d) == 0)) {
    std::memcpy(d, s, 4);  // S' = S, and either nothing of D is kept or D is 0
    return;
  }
  const unsigned alpha = Div255(s[3] * constantAlpha);
  for (int c = 0; c < 4; ++c) {
    const unsigned scaled = c == 3 ? alpha : Div255(s[c] * constantAlpha);
    d[c] = static_cast<std::uint8_t>(std::min(255u, scaled + Div255(d[c] * (255 - alpha))));
  }
}

#ifdef __SSE2__
inline __m128i Div255(__m128i v) {
  const __m128i t = _mm_add_epi16(v, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels as eight words.
inline __m128i BlendWords(__m128i s, __m128i d, __m128i constantAlpha) {
  const __m128i scaled = Div255(_mm_mullo_epi16(s, constantAlpha));
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(scaled, 0xFF), 0xFF);
  const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_packus_epi16(scaled, Div255(_mm_mullo_epi16(d, inverse)));
}
#endif

void BlendRow(const std::uint8_t* s, std::uint8_t* d, int pixels, unsigned constantAlpha) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(static_cast<short>(constantAlpha));
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const bool whole = constantAlpha == 255;
  for (; i + 4 <= pixels; i += 4) {
    // Frames are mostly transparent source over untouched destination and opaque source:
    // the same shortcuts as BlendPixel, taken when all four pixels qualify.
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(sv, zero)) == 0xFFFF) continue;
    __m128i copy = _mm_cmpeq_epi32(_mm_and_si128(sv, alphaBytes), alphaBytes);
    if (whole && _mm_movemask_epi8(copy) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i), sv);
      continue;
    }
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4 * i));
    if (whole) {
      copy = _mm_or_si128(copy, _mm_cmpeq_epi32(dv, zero));
      if (_mm_movemask_epi8(copy) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i), sv);
        continue;
      }
    }
    // Each result holds the scaled source in its low half and the kept destination in its high.
    const __m128i lo = BlendWords(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero), k);
    const __m128i hi = BlendWords(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero), k);
    const __m128i sources = _mm_unpacklo_epi64(lo, hi);
    const __m128i kept = _mm_unpackhi_epi64(lo, hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i), _mm_adds_epu8(sources, kept));
  }
#endif
  for (; i < pixels; ++i) BlendPixel(s + 4 * i, d + 4 * i, constantAlpha);
}

}  // namespace

void AlphaBlend(Bitmap& dst, int x, int y, const Bitmap& src, std::uint8_t constantAlpha) {
  AlphaBlend(dst, x, y, src, constantAlpha, dst.Rect());
}

void AlphaBlend(Bitmap& dst, int x, int y, const Bitmap& src, std::uint8_t constantAlpha,
                const PixelRect& clip) {
  // Overlap of the source rectangle with the destination and the clip, in 64 bits so that no
  // sum overflows.
  const long long left = std::max<long long>({x, 0, clip.Left});
  const long long top = std::max<long long>({y, 0, clip.Top});
  const long long right =
      std::min<long long>({static_cast<long long>(x) + src.Width(), dst.Width(), clip.Right});
  const long long bottom =
      std::min<long long>({static_cast<long long>(y) + src.Height(), dst.Height(), clip.Bottom});
  if (left >= right || top >= bottom) return;
  const int pixels = static_cast<int>(right - left);
  const int srcColumn = static_cast<int>(left - x);
  for (long long row = top; row < bottom; ++row) {
    const std::uint8_t* s = src.ScanLine(static_cast<int>(row - y)) + 4 * srcColumn;
    std::uint8_t* d = dst.ScanLine(static_cast<int>(row)) + 4 * left;
    BlendRow(s, d, pixels, constantAlpha);
  }
}

}  // namespace platform
