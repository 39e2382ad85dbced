#include "imaging/GBlur3.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define GBLUR3_X86 1
#endif

namespace GBlur3 {

TBlurKernel GShadowKernel;

void BuildBlurKernel(TBlurKernel& kernel, double Sigma, double MaxValue, double Granularity) {
  for (int j = -MaxHalfWidth; j <= MaxHalfWidth; ++j) {
    const double t = j / Sigma;
    kernel.Tap(j) = static_cast<float>(std::exp(-t * t / 2.0));
  }
  double sum = 0;
  for (int j = -MaxHalfWidth; j <= MaxHalfWidth; ++j) sum += kernel.Tap(j);
  for (int j = -MaxHalfWidth; j <= MaxHalfWidth; ++j)
    kernel.Tap(j) = static_cast<float>(kernel.Tap(j) / sum);

  // Drop tails while both together stay under the cut-off; the tap that crosses it is dropped
  // too, and at least taps -1..1 remain.
  const double threshold = Granularity / (2.0 * MaxValue);
  std::uint8_t j = MaxHalfWidth;
  double dropped = 0;
  while (dropped < threshold && j > 1) {
    dropped += 2.0 * kernel.Tap(j);
    --j;
  }
  kernel.HalfWidth = j;

  const int h = kernel.HalfWidth;
  sum = 0;
  for (int i = -h; i <= h; ++i) sum += kernel.Tap(i);
  for (int i = -h; i <= h; ++i) kernel.Tap(i) = static_cast<float>(kernel.Tap(i) / sum);
}

namespace {

std::uint8_t ToByte(double sum) {
  return static_cast<std::uint8_t>(static_cast<long long>(std::nearbyint(sum)) & 0xFF);
}

// Sums in j order in doubles, each byte rounded half to even; `source` maps i + j to the pixel
// read.
template <typename Source>
void BlurPixelReference(const std::uint8_t* line, int i, const TBlurKernel& kernel,
                        std::uint8_t* out, Source source) {
  const int h = kernel.HalfWidth;
  double sums[4] = {0, 0, 0, 0};
  for (int j = -h; j <= h; ++j) {
    const std::uint8_t* pixel = line + 4 * source(i + j);
    const double weight = kernel.Tap(j);
    for (int c = 0; c < 4; ++c) sums[c] += weight * pixel[c];
  }
  for (int c = 0; c < 4; ++c) out[4 * i + c] = ToByte(sums[c]);
}

}  // namespace

void BlurLineReference(std::uint8_t* pixels, int count, const TBlurKernel& kernel,
                       std::uint8_t* scratch) {
  if (count < 0) return;
  const int h = kernel.HalfWidth;
  if (count < 2 * h) {
    // Too short for the three ranges: clamp at both ends everywhere.
    for (int i = 0; i <= count; ++i)
      BlurPixelReference(pixels, i, kernel, scratch,
                         [count](int s) { return std::clamp(s, 0, count); });
  } else {
    for (int i = 0; i < h; ++i)
      BlurPixelReference(pixels, i, kernel, scratch, [](int s) { return std::max(0, s); });
    for (int i = h; i <= count - h - 1; ++i)
      BlurPixelReference(pixels, i, kernel, scratch, [](int s) { return s; });
    for (int i = count - h; i <= count; ++i)
      BlurPixelReference(pixels, i, kernel, scratch, [count](int s) { return std::min(count, s); });
  }
  std::memcpy(pixels, scratch, static_cast<std::size_t>(count + 1) * 4);
}

void BlurBitmapReference(platform::Bitmap& bitmap, const TBlurKernel& kernel) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  if (width == 0 || height == 0) return;
  std::vector<std::uint8_t*> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = bitmap.ScanLine(y);
  std::vector<std::uint8_t> column(static_cast<std::size_t>(height) * 4);
  std::vector<std::uint8_t> scratch(static_cast<std::size_t>(width) * 4);

  for (int y = 0; y < height; ++y) BlurLineReference(rows[y], width - 1, kernel, scratch.data());

  scratch.resize(static_cast<std::size_t>(height) * 4);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) std::memcpy(&column[4 * y], rows[y] + 4 * x, 4);
    BlurLineReference(column.data(), height - 1, kernel, scratch.data());
    for (int y = 0; y < height; ++y) std::memcpy(rows[y] + 4 * x, &column[4 * y], 4);
  }
}

// Fixed-point path for the shadow kernel. Each of its singles is an exact multiple of 2^-28, so
// the reference's double sums are exact: with T the taps scaled by 2^28, a byte is
// round(S / 2^28) for S = T0*centre + T1*near + T2*far (the tap pairs are symmetric).
// S needs 36 bits, so it is carried as Sh*2^14 + Sl with Sh and Sl in 32 bits, which maps onto
// 16x16->32-bit multiply-adds. No S in the domain (centre < 256, near and far < 511) lies on a
// half, so round-half-up gives the same bytes as half-to-even; a test checks every triple.
namespace {

constexpr std::uint32_t kT0 = 0x067121A0;  // single 0x3ECE2434 times 2^28
constexpr std::uint32_t kT1 = 0x03E83FAC;  // single 0x3E7A0FEB times 2^28
constexpr std::uint32_t kT2 = 0x00DF2F87;  // single 0x3D5F2F87 times 2^28
constexpr int kSplit = 14;
constexpr std::uint32_t kLowMask = (1u << kSplit) - 1;
constexpr std::uint32_t kH0 = kT0 >> kSplit, kL0 = kT0 & kLowMask;
constexpr std::uint32_t kH1 = kT1 >> kSplit, kL1 = kT1 & kLowMask;
constexpr std::uint32_t kH2 = kT2 >> kSplit, kL2 = kT2 & kLowMask;
constexpr std::uint32_t kHalf = 1u << (27 - kSplit);  // 2^27 in units of 2^14
static_assert(kH0 < 0x8000 && kH1 < 0x8000 && kH2 < 0x8000 && kHalf < 0x8000,
              "high halves must fit signed 16-bit multiply-adds");

// out[k] = blur of centre[k] with near0[k] + near1[k] and far0[k] + far1[k], for k < n.
using RowKernel = void (*)(const std::uint8_t* far0, const std::uint8_t* near0,
                           const std::uint8_t* centre, const std::uint8_t* near1,
                           const std::uint8_t* far1, std::uint8_t* out, int n);

void RowKernelScalar(const std::uint8_t* far0, const std::uint8_t* near0,
                     const std::uint8_t* centre, const std::uint8_t* near1,
                     const std::uint8_t* far1, std::uint8_t* out, int n) {
  for (int k = 0; k < n; ++k)
    out[k] = BlurShadowByte(centre[k], unsigned{near0[k]} + near1[k], unsigned{far0[k]} + far1[k]);
}

struct Variant {
  const char* Name;
  RowKernel Kernel;
};

#ifdef GBLUR3_X86

int Pack16(std::uint32_t low, std::uint32_t high) {
  return static_cast<int>(low | (high << 16));
}

// 8 words each of centre, near and far sums -> 8 result words.
inline __m128i Combine8(__m128i x, __m128i y, __m128i z) {
  const __m128i one = _mm_set1_epi16(1);
  const __m128i h01 = _mm_set1_epi32(Pack16(kH0, kH1));
  const __m128i h2 = _mm_set1_epi32(Pack16(kH2, kHalf));  // the 1 beside far adds the half
  const __m128i l01 = _mm_set1_epi32(Pack16(kL0, kL1));
  const __m128i l2 = _mm_set1_epi32(Pack16(kL2, 0));
  const __m128i xyLo = _mm_unpacklo_epi16(x, y), xyHi = _mm_unpackhi_epi16(x, y);
  const __m128i z1Lo = _mm_unpacklo_epi16(z, one), z1Hi = _mm_unpackhi_epi16(z, one);
  const __m128i hLo = _mm_add_epi32(_mm_madd_epi16(xyLo, h01), _mm_madd_epi16(z1Lo, h2));
  const __m128i hHi = _mm_add_epi32(_mm_madd_epi16(xyHi, h01), _mm_madd_epi16(z1Hi, h2));
  const __m128i lLo = _mm_add_epi32(_mm_madd_epi16(xyLo, l01), _mm_madd_epi16(z1Lo, l2));
  const __m128i lHi = _mm_add_epi32(_mm_madd_epi16(xyHi, l01), _mm_madd_epi16(z1Hi, l2));
  const __m128i rLo = _mm_srli_epi32(_mm_add_epi32(hLo, _mm_srli_epi32(lLo, kSplit)), kSplit);
  const __m128i rHi = _mm_srli_epi32(_mm_add_epi32(hHi, _mm_srli_epi32(lHi, kSplit)), kSplit);
  return _mm_packs_epi32(rLo, rHi);
}

inline __m128i Load(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void RowKernelSse2(const std::uint8_t* far0, const std::uint8_t* near0, const std::uint8_t* centre,
                   const std::uint8_t* near1, const std::uint8_t* far1, std::uint8_t* out, int n) {
  constexpr int kStep = 16;
  if (n < kStep) return RowKernelScalar(far0, near0, centre, near1, far1, out, n);
  const __m128i zero = _mm_setzero_si128();
  auto step = [&](int k) {
    const __m128i c = Load(centre + k), a = Load(near0 + k), b = Load(near1 + k);
    const __m128i d = Load(far0 + k), e = Load(far1 + k);
    const __m128i xLo = _mm_unpacklo_epi8(c, zero), xHi = _mm_unpackhi_epi8(c, zero);
    const __m128i yLo = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
    const __m128i yHi = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
    const __m128i zLo = _mm_add_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(e, zero));
    const __m128i zHi = _mm_add_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(e, zero));
    const __m128i r = _mm_packus_epi16(Combine8(xLo, yLo, zLo), Combine8(xHi, yHi, zHi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), r);
  };
  int k = 0;
  for (; k <= n - kStep; k += kStep) step(k);
  if (k < n) step(n - kStep);  // one overlapping step covers the tail
}

#define GBLUR3_AVX2 __attribute__((target("avx2")))

// 16 words each of centre, near and far sums -> 16 result words, in order (the unpacks and the
// pack both work within 128-bit lanes).
GBLUR3_AVX2 inline __m256i Combine16(__m256i x, __m256i y, __m256i z) {
  const __m256i one = _mm256_set1_epi16(1);
  const __m256i h01 = _mm256_set1_epi32(Pack16(kH0, kH1));
  const __m256i h2 = _mm256_set1_epi32(Pack16(kH2, kHalf));
  const __m256i l01 = _mm256_set1_epi32(Pack16(kL0, kL1));
  const __m256i l2 = _mm256_set1_epi32(Pack16(kL2, 0));
  const __m256i xyLo = _mm256_unpacklo_epi16(x, y), xyHi = _mm256_unpackhi_epi16(x, y);
  const __m256i z1Lo = _mm256_unpacklo_epi16(z, one), z1Hi = _mm256_unpackhi_epi16(z, one);
  const __m256i hLo = _mm256_add_epi32(_mm256_madd_epi16(xyLo, h01), _mm256_madd_epi16(z1Lo, h2));
  const __m256i hHi = _mm256_add_epi32(_mm256_madd_epi16(xyHi, h01), _mm256_madd_epi16(z1Hi, h2));
  const __m256i lLo = _mm256_add_epi32(_mm256_madd_epi16(xyLo, l01), _mm256_madd_epi16(z1Lo, l2));
  const __m256i lHi = _mm256_add_epi32(_mm256_madd_epi16(xyHi, l01), _mm256_madd_epi16(z1Hi, l2));
  const __m256i rLo =
      _mm256_srli_epi32(_mm256_add_epi32(hLo, _mm256_srli_epi32(lLo, kSplit)), kSplit);
  const __m256i rHi =
      _mm256_srli_epi32(_mm256_add_epi32(hHi, _mm256_srli_epi32(lHi, kSplit)), kSplit);
  return _mm256_packs_epi32(rLo, rHi);
}

GBLUR3_AVX2 inline __m256i Widen(const std::uint8_t* p) {
  return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

GBLUR3_AVX2 void RowKernelAvx2(const std::uint8_t* far0, const std::uint8_t* near0,
                               const std::uint8_t* centre, const std::uint8_t* near1,
                               const std::uint8_t* far1, std::uint8_t* out, int n) {
  constexpr int kStep = 32;
  if (n < kStep) return RowKernelSse2(far0, near0, centre, near1, far1, out, n);
  auto step = [&](int k) GBLUR3_AVX2 {
    __m256i words[2];
    for (int half = 0; half < 2; ++half) {
      const int o = k + 16 * half;
      const __m256i x = Widen(centre + o);
      const __m256i y = _mm256_add_epi16(Widen(near0 + o), Widen(near1 + o));
      const __m256i z = _mm256_add_epi16(Widen(far0 + o), Widen(far1 + o));
      words[half] = Combine16(x, y, z);
    }
    // packus interleaves the 128-bit lanes of its two inputs; the permute puts them back.
    const __m256i bytes =
        _mm256_permute4x64_epi64(_mm256_packus_epi16(words[0], words[1]), _MM_SHUFFLE(3, 1, 2, 0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), bytes);
  };
  int k = 0;
  for (; k <= n - kStep; k += kStep) step(k);
  if (k < n) step(n - kStep);
}

// Fastest first.
std::vector<Variant> Variants() {
  std::vector<Variant> variants;
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) variants.push_back({"avx2", RowKernelAvx2});
  variants.push_back({"sse2", RowKernelSse2});
  variants.push_back({"portable", RowKernelScalar});
  return variants;
}

#else

std::vector<Variant> Variants() {
  return {{"portable", RowKernelScalar}};
}

#endif

RowKernel SelectRowKernel() {
  return Variants().front().Kernel;
}

RowKernel ActiveRowKernel() {
  static const RowKernel kernel = SelectRowKernel();
  return kernel;
}

// Blurs one line of `width` pixels from src into dst. padded holds width + 4 pixels: the line
// is copied between two repeats of each end pixel, so one vector loop covers the ends too.
void BlurRowFixed(const std::uint8_t* src, int width, std::uint8_t* dst, std::uint8_t* padded,
                  RowKernel rowKernel) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  std::memcpy(padded + 8, src, rowBytes);
  for (int i = 0; i < 2; ++i) {
    std::memcpy(padded + 4 * i, src, 4);
    std::memcpy(padded + 8 + rowBytes + 4 * i, src + rowBytes - 4, 4);
  }
  rowKernel(padded, padded + 4, padded + 8, padded + 12, padded + 16, dst,
            static_cast<int>(rowBytes));
}

// Rows pass into a ring of five blurred rows, columns pass from it back into the bitmap, so
// that the bitmap is streamed through once. The columns pass works on whole rows: each output
// row is the blur of the five ring rows around it.
void BlurBitmapFixed(platform::Bitmap& bitmap, RowKernel rowKernel) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  if (width == 0 || height == 0) return;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> ring(5 * rowBytes + rowBytes + 16);
  std::uint8_t* padded = ring.data() + 5 * rowBytes;
  auto slot = [&](int row) { return ring.data() + static_cast<std::size_t>(row % 5) * rowBytes; };
  auto blurred = [&](int row) { return slot(std::clamp(row, 0, height - 1)); };

  for (int row = 0; row < std::min(2, height); ++row)
    BlurRowFixed(bitmap.ScanLine(row), width, slot(row), padded, rowKernel);
  for (int row = 0; row < height; ++row) {
    if (row + 2 < height)
      BlurRowFixed(bitmap.ScanLine(row + 2), width, slot(row + 2), padded, rowKernel);
    rowKernel(blurred(row - 2), blurred(row - 1), blurred(row), blurred(row + 1), blurred(row + 2),
              bitmap.ScanLine(row), static_cast<int>(rowBytes));
  }
}

}  // namespace

std::uint8_t BlurShadowByte(unsigned centre, unsigned near, unsigned far) {
  const std::uint32_t high = kH0 * centre + kH1 * near + kH2 * far + kHalf;
  const std::uint32_t low = kL0 * centre + kL1 * near + kL2 * far;
  return static_cast<std::uint8_t>((high + (low >> kSplit)) >> kSplit);
}

bool HasFixedPointPath(const TBlurKernel& kernel) {
  auto bits = [&](int j) { return std::bit_cast<std::uint32_t>(kernel.Tap(j)); };
  return kernel.HalfWidth == 2 && bits(0) == 0x3ECE2434 && bits(-1) == 0x3E7A0FEB &&
         bits(1) == 0x3E7A0FEB && bits(-2) == 0x3D5F2F87 && bits(2) == 0x3D5F2F87;
}

void BlurLine(std::uint8_t* pixels, int count, const TBlurKernel& kernel, std::uint8_t* scratch) {
  if (!HasFixedPointPath(kernel)) return BlurLineReference(pixels, count, kernel, scratch);
  if (count < 0) return;
  std::vector<std::uint8_t> padded(static_cast<std::size_t>(count + 5) * 4);
  BlurRowFixed(pixels, count + 1, scratch, padded.data(), ActiveRowKernel());
  std::memcpy(pixels, scratch, static_cast<std::size_t>(count + 1) * 4);
}

void BlurBitmap(platform::Bitmap& bitmap) {
  if (HasFixedPointPath(GShadowKernel))
    BlurBitmapFixed(bitmap, ActiveRowKernel());
  else
    BlurBitmapReference(bitmap, GShadowKernel);
}

std::vector<std::string> FixedPointVariants() {
  std::vector<std::string> names;
  for (const Variant& variant : Variants()) names.emplace_back(variant.Name);
  return names;
}

void BlurBitmapWithVariant(platform::Bitmap& bitmap, const std::string& variant) {
  for (const Variant& candidate : Variants())
    if (variant == candidate.Name) return BlurBitmapFixed(bitmap, candidate.Kernel);
  throw std::invalid_argument("GBlur3: no blur variant " + variant + " on this machine");
}

}  // namespace GBlur3
