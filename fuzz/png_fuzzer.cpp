// Feeds arbitrary bytes to the PNG reader and the premultiplied conversion: any input must end
// in a picture or a PngError, never in a crash, a leak or undefined behaviour.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "imaging/PngConversion.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PngImage.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Well below the reader's own cap, so that forged headers do not slow every run down with
// large allocations; the cap itself is the same code path.
constexpr std::int64_t kFuzzMaxPixels = std::int64_t{1} << 20;
constexpr std::size_t kSignature = 8;
constexpr std::size_t kMaxRaw = 1 << 18;

struct Chunk {
  std::size_t offset;  // of the length field
  std::uint32_t length;
};

std::uint32_t ReadBig(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

void WriteBig(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

std::vector<Chunk> Chunks(const std::uint8_t* data, std::size_t size) {
  std::vector<Chunk> chunks;
  std::size_t pos = kSignature;
  while (pos + 12 <= size) {
    const std::uint32_t length = ReadBig(data + pos);
    if (length > size - pos - 12) break;
    chunks.push_back({pos, length});
    pos += 12 + length;
  }
  return chunks;
}

bool IsIdat(const std::uint8_t* data, const Chunk& c) {
  return std::memcmp(data + c.offset + 4, "IDAT", 4) == 0;
}

// Mutations inside a chunk would almost all stop at its CRC: mend the CRCs so they go further.
void FixCrcs(std::uint8_t* data, std::size_t size) {
  for (const Chunk& c : Chunks(data, size)) {
    const std::uint8_t* typeAndData = data + c.offset + 4;
    const auto crc = static_cast<std::uint32_t>(crc32(0, typeAndData, c.length + 4));
    WriteBig(data + c.offset + 8 + c.length, crc);
  }
}

// Mutates the inflated image data, so that filters and pixels change rather than the deflate
// stream; returns 0 when the input has no usable image data.
std::size_t MutateImageData(std::uint8_t* data, std::size_t size, std::size_t maxSize) {
  const std::vector<Chunk> chunks = Chunks(data, size);
  std::vector<std::uint8_t> compressed;
  for (const Chunk& c : chunks)
    if (IsIdat(data, c))
      compressed.insert(compressed.end(), data + c.offset + 8, data + c.offset + 8 + c.length);
  if (compressed.empty()) return 0;
  static std::vector<std::uint8_t> raw(kMaxRaw);
  uLongf rawSize = raw.size();
  const int inflated = uncompress(raw.data(), &rawSize, compressed.data(), compressed.size());
  if (inflated != Z_OK && inflated != Z_BUF_ERROR) return 0;
  rawSize = LLVMFuzzerMutate(raw.data(), rawSize, raw.size());
  std::vector<std::uint8_t> deflated(compressBound(rawSize));
  uLongf deflatedSize = deflated.size();
  if (compress2(deflated.data(), &deflatedSize, raw.data(), rawSize, 6) != Z_OK) return 0;

  // The chunks before the first IDAT, one IDAT with the new data, the chunks after the last.
  std::vector<std::uint8_t> out(data, data + kSignature);
  bool idatWritten = false;
  for (const Chunk& c : chunks) {
    if (IsIdat(data, c)) {
      if (idatWritten) continue;
      idatWritten = true;
      std::uint8_t head[8];
      WriteBig(head, static_cast<std::uint32_t>(deflatedSize));
      std::memcpy(head + 4, "IDAT", 4);
      out.insert(out.end(), head, head + 8);
      out.insert(out.end(), deflated.data(), deflated.data() + deflatedSize);
      out.insert(out.end(), 4, 0);
    } else {
      out.insert(out.end(), data + c.offset, data + c.offset + 12 + c.length);
    }
  }
  if (out.size() > maxSize) return 0;
  std::memcpy(data, out.data(), out.size());
  FixCrcs(data, out.size());
  return out.size();
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  switch (random() % 4) {
    case 0:  // also exercise the CRC checks
      return LLVMFuzzerMutate(data, size, maxSize);
    case 1:
      if (const std::size_t n = MutateImageData(data, size, maxSize)) return n;
      [[fallthrough]];
    default:
      size = LLVMFuzzerMutate(data, size, maxSize);
      FixCrcs(data, size);
      return size;
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::PngImage png;
  try {
    png.LoadFromMemory(data, size, "fuzz input", kFuzzMaxPixels);
  } catch (const platform::PngError&) {
    return 0;
  }
  platform::Bitmap bitmap;
  AlphaBitmap::PngToPremultipliedBitmap(png, bitmap, 0x808080);
  // A premultiplied colour byte never exceeds its alpha.
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint8_t* p = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x, p += 4)
      if (p[0] > p[3] || p[1] > p[3] || p[2] > p[3]) __builtin_trap();
  }
  return 0;
}
