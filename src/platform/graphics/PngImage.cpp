#include "platform/graphics/PngImage.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/storage/FileErrors.h"

namespace platform {
namespace {

constexpr std::size_t kSignatureBytes = 8;

// Everything the libpng calls touch is plain data owned by the caller of Decode: a libpng error
// longjmps back into Decode, which must therefore hold nothing with a destructor, and the
// values written after setjmp live in this struct rather than in Decode's own locals.
struct DecodeJob {
  std::FILE* file;           // the source: a file ...
  const std::uint8_t* data;  // ... or memory
  std::size_t size;
  std::size_t pos;
  std::int64_t maxPixels;
  int readErrno;  // errno of a failed fread, 0 otherwise
  png_uint_32 width;
  png_uint_32 height;
  int colorType;
  int bitDepth;
  int interlace;
  std::uint8_t* rgba;   // malloc'd; the caller frees it on success and failure alike
  png_bytep* rows;      // malloc'd; likewise
  char message[256];    // libpng's words for what went wrong
  const char* problem;  // or ours, a pattern for the catalogues
  bool tooLarge;        // or the picture is over the limits
};

constexpr const char* kOutOfMemory = QT_TRANSLATE_NOOP("Errors", "out of memory");

void OnError(png_structp png, png_const_charp message) {
  auto* job = static_cast<DecodeJob*>(png_get_error_ptr(png));
  std::snprintf(job->message, sizeof job->message, "%s", message);
  png_longjmp(png, 1);
}

// Warnings (an unknown ancillary chunk, a doubtful gamma) do not stop the picture.
void OnWarning(png_structp, png_const_charp) {}

void ReadData(png_structp png, png_bytep out, std::size_t length) {
  auto* job = static_cast<DecodeJob*>(png_get_io_ptr(png));
  if (job->file != nullptr) {
    if (std::fread(out, 1, length, job->file) == length) return;
    if (std::ferror(job->file)) {
      job->readErrno = errno;
      png_error(png, "read error");
    }
  } else if (length <= job->size - job->pos) {
    std::memcpy(out, job->data + job->pos, length);
    job->pos += length;
    return;
  }
  job->problem = QT_TRANSLATE_NOOP("Errors", "unexpected end of data (the file is truncated)");
  png_error(png, job->problem);
}

// Decodes into job->rgba as 8-bit RGBA rows; false with the reason left in the job on any failure.
bool Decode(DecodeJob* job) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job, OnError, OnWarning);
  if (png == nullptr) {
    job->problem = kOutOfMemory;
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    job->problem = kOutOfMemory;
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, job, ReadData);
  png_set_sig_bytes(png, static_cast<int>(kSignatureBytes));
  // A damaged chunk is a damaged file, ancillary or not.
  png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
  png_set_chunk_malloc_max(png, 8u << 20);
  png_read_info(png, info);

  png_get_IHDR(png, info, &job->width, &job->height, &job->bitDepth, &job->colorType,
               &job->interlace, nullptr, nullptr);
  const auto pixels = static_cast<std::int64_t>(job->width) * job->height;
  if (job->width > static_cast<png_uint_32>(PngImage::kMaxSide) ||
      job->height > static_cast<png_uint_32>(PngImage::kMaxSide) || pixels > job->maxPixels) {
    job->tooLarge = true;
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }

  png_set_expand(png);  // palette to RGB, grey below 8 bits to 8 bits, tRNS to alpha
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t rowBytes = static_cast<std::size_t>(job->width) * 4;
  if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected decoded row layout");

  job->rgba = static_cast<std::uint8_t*>(std::malloc(rowBytes * job->height));
  job->rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * job->height));
  if (job->rgba == nullptr || job->rows == nullptr) {
    job->problem = kOutOfMemory;
    png_error(png, job->problem);
  }
  for (png_uint_32 y = 0; y < job->height; ++y) job->rows[y] = job->rgba + y * rowBytes;
  png_read_image(png, job->rows);
  png_read_end(png, nullptr);  // checks the chunks after the image data, up to IEND
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

[[noreturn]] void Fail(const std::string& name, Message problem) {
  throw PngError(FileError(QT_TRANSLATE_NOOP("Errors", "Cannot load the PNG picture \"%1\": %2"),
                           name, std::move(problem)));
}

void CheckSignature(const std::string& name, const std::uint8_t* bytes, std::size_t count) {
  if (count == 0) Fail(name, Message(QT_TRANSLATE_NOOP("Errors", "the file is empty")));
  if (count < kSignatureBytes || png_sig_cmp(bytes, 0, kSignatureBytes) != 0)
    Fail(name, Message(QT_TRANSLATE_NOOP("Errors", "not a PNG file")));
}

// Why the decoding stopped, from what it left in the job.
Message DecodeProblem(const DecodeJob& job) {
  if (job.readErrno != 0) return FileProblem(job.readErrno);
  if (job.tooLarge) {
    const auto number = [](auto n) { return Message::Verbatim(std::to_string(n)); };
    return Message(
        QT_TRANSLATE_NOOP("Errors",
                          "the picture is too large to load (%1 x %2 pixels; at most %3 "
                          "pixels a side and %4 pixels in all)"),
        {number(job.width), number(job.height), number(PngImage::kMaxSide), number(job.maxPixels)});
  }
  if (job.problem != nullptr) return Message(job.problem);
  return Message::Verbatim(job.message);
}

std::uint8_t Blend(std::uint8_t colour, std::uint8_t fill, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((colour * alpha + fill * (255 - alpha) + 127) / 255);
}

}  // namespace

// Turns a finished decoding into the picture, or its failure into a PngError; the picture is
// only touched once everything has succeeded.
struct PngLoader {
  static void Commit(PngImage& image, DecodeJob& job, const std::string& name);
};

void PngImage::LoadFromFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  // Opened without waiting, and its type checked on what was opened: a FIFO or a device would
  // otherwise block the open or the reads for good.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) Fail(name, FileProblem(errno));
  struct stat st = {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    Fail(name,
         Message(S_ISDIR(st.st_mode) ? QT_TRANSLATE_NOOP("Errors", "it is a directory")
                                     : QT_TRANSLATE_NOOP("Errors", "it is not a regular file")));
  }
  std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "rb"));
  if (!file) {
    ::close(fd);
    Fail(name, FileProblem(errno));
  }
  std::uint8_t signature[kSignatureBytes];
  const std::size_t got = std::fread(signature, 1, kSignatureBytes, file.get());
  if (std::ferror(file.get())) Fail(name, FileProblem(errno));
  CheckSignature(name, signature, got);

  DecodeJob job{};
  job.file = file.get();
  job.maxPixels = kMaxPixels;
  PngLoader::Commit(*this, job, name);
}

void PngImage::LoadFromMemory(const void* data, std::size_t size, const std::string& sourceName,
                              std::int64_t maxPixels) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  CheckSignature(sourceName, bytes, size);
  DecodeJob job{};
  job.data = bytes;
  job.size = size;
  job.pos = kSignatureBytes;
  job.maxPixels = maxPixels;
  PngLoader::Commit(*this, job, sourceName);
}

void PngLoader::Commit(PngImage& image, DecodeJob& job, const std::string& name) {
  const bool ok = Decode(&job);
  PngImage::Buffer rgba(job.rgba);
  std::free(job.rows);
  if (!ok) Fail(name, DecodeProblem(job));

  const std::size_t pixels = static_cast<std::size_t>(job.width) * job.height;
  PngImage::Buffer opacity(static_cast<std::uint8_t*>(std::malloc(pixels)));
  if (!opacity) Fail(name, Message(kOutOfMemory));
  for (std::size_t i = 0; i < pixels; ++i) opacity[i] = rgba[i * 4 + 3];

  image.width_ = static_cast<int>(job.width);
  image.height_ = static_cast<int>(job.height);
  image.colorType_ = job.colorType;
  image.bitDepth_ = job.bitDepth;
  image.interlaced_ = job.interlace != PNG_INTERLACE_NONE;
  image.rgba_ = std::move(rgba);
  image.opacity_ = std::move(opacity);
}

const std::uint8_t* PngImage::RgbaScanline(int row) const {
  return rgba_.get() + static_cast<std::size_t>(row) * width_ * 4;
}

const std::uint8_t* PngImage::AlphaScanline(int row) const {
  if (colorType_ != PNG_COLOR_TYPE_GRAY_ALPHA && colorType_ != PNG_COLOR_TYPE_RGB_ALPHA)
    return nullptr;
  return OpacityScanline(row);
}

const std::uint8_t* PngImage::OpacityScanline(int row) const {
  return opacity_.get() + static_cast<std::size_t>(row) * width_;
}

void PngImage::Draw(Bitmap& target) const {
  if (target.Width() < width_ || target.Height() < height_)
    throw std::invalid_argument("PngImage::Draw: the bitmap is smaller than the picture");
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* src = RgbaScanline(y);
    std::uint8_t* dst = target.ScanLine(y);
    for (int x = 0; x < width_; ++x, src += 4, dst += 4) {
      const std::uint8_t alpha = src[3];
      if (alpha == 255) {
        dst[0] = src[2];
        dst[1] = src[1];
        dst[2] = src[0];
      } else if (alpha != 0) {
        dst[0] = Blend(src[2], dst[0], alpha);
        dst[1] = Blend(src[1], dst[1], alpha);
        dst[2] = Blend(src[0], dst[2], alpha);
      }
    }
  }
}

}  // namespace platform
