/*
 * Tests PNG decoding through PngImage: the pixels and header fields of good files, the messages
 * for broken ones, and drawing onto a bitmap. Good pictures are compared with stored RGBA bytes or
 * with their interlaced twins. A failed load throws PngError and leaves the object as it was,
 * empty if nothing had been loaded and otherwise with its earlier picture. LoadFromMemory differs
 * in that the caller passes the name used in messages and a limit on the pixels.
 */
#include "platform/graphics/PngImage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "PngFixtures.h"

using platform::PngError;
using platform::PngImage;

namespace {

// One picture of the table, with the header fields the loaded object must report. The colour types
// are those of the PNG standard: 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGB with alpha.
struct Decodable {
  const char* file;
  const char* expected;  // the .rgba of the same picture
  int colorType;
  int bitDepth;
  bool interlaced;
};

// An interlaced picture names the same .rgba as its plain counterpart, so both orders must give
// equal pixels. The trns rows have colour types 0, 2 and 3, whose transparency comes from a tRNS
// chunk and not from an alpha channel.
const Decodable kDecodable[] = {
    {"grey1.png", "grey1.rgba", 0, 1, false},
    {"grey2.png", "grey2.rgba", 0, 2, false},
    {"grey4.png", "grey4.rgba", 0, 4, false},
    {"grey8.png", "grey8.rgba", 0, 8, false},
    {"grey16.png", "grey16.rgba", 0, 16, false},
    {"grey16-interlaced.png", "grey16.rgba", 0, 16, true},
    {"rgb8.png", "rgb8.rgba", 2, 8, false},
    {"rgb16.png", "rgb16.rgba", 2, 16, false},
    {"palette1.png", "palette1.rgba", 3, 1, false},
    {"palette2.png", "palette2.rgba", 3, 2, false},
    {"palette2-interlaced.png", "palette2.rgba", 3, 2, true},
    {"palette4.png", "palette4.rgba", 3, 4, false},
    {"palette8.png", "palette8.rgba", 3, 8, false},
    {"greyalpha8.png", "greyalpha8.rgba", 4, 8, false},
    {"greyalpha8-interlaced.png", "greyalpha8.rgba", 4, 8, true},
    {"greyalpha16.png", "greyalpha16.rgba", 4, 16, false},
    {"greyalpha16-interlaced.png", "greyalpha16.rgba", 4, 16, true},
    {"rgba8.png", "rgba8.rgba", 6, 8, false},
    {"rgba8-interlaced.png", "rgba8.rgba", 6, 8, true},
    {"rgba16.png", "rgba16.rgba", 6, 16, false},
    {"rgba16-interlaced.png", "rgba16.rgba", 6, 16, true},
    {"palette4-trns.png", "palette4-trns.rgba", 3, 4, false},
    {"grey2-trns.png", "grey2-trns.rgba", 0, 2, false},
    {"rgb16-trns.png", "rgb16-trns.rgba", 2, 16, false},
};

TEST(PngImage, DecodesEveryColourTypeBitDepthAndInterlacing) {
  for (const Decodable& c : kDecodable) {
    SCOPED_TRACE(c.file);
    const PngImage png = LoadPng(c.file);
    // The pictures in the table are 7 x 5. Seven pixels of 1, 2 or 4 bits don't fill their last
    // byte, and each of the seven Adam7 passes still has a pixel, as pass 2 starts at column 4 and
    // pass 3 at row 4.
    EXPECT_EQ(png.Width(), 7);
    EXPECT_EQ(png.Height(), 5);
    EXPECT_EQ(png.ColorType(), c.colorType);
    EXPECT_EQ(png.BitDepth(), c.bitDepth);
    EXPECT_EQ(png.Interlaced(), c.interlaced);
    const std::vector<std::uint8_t> rgba = RgbaOf(png);
    ASSERT_EQ(rgba, ReadBytes(PngFixture(c.expected)));

    // Opacity is the decoded alpha of every colour type; the alpha channel only exists for 4, 6.
    const bool hasAlphaChannel = c.colorType == 4 || c.colorType == 6;
    for (int y = 0; y < png.Height(); ++y) {
      // A null pointer marks a picture without an alpha channel, so it must be tested before
      // reading; a palette picture with tRNS gives null here and shows its transparency through
      // OpacityScanline.
      EXPECT_EQ(png.AlphaScanline(y) != nullptr, hasAlphaChannel);
      for (int x = 0; x < png.Width(); ++x) {
        const std::uint8_t alpha = rgba[(y * png.Width() + x) * 4 + 3];
        EXPECT_EQ(png.OpacityScanline(y)[x], alpha);
        if (hasAlphaChannel) {
          EXPECT_EQ(png.AlphaScanline(y)[x], alpha);
        }
      }
    }
  }
}

// Public conformance pictures: header fields, and interlaced twins decoding to the same pixels.
TEST(PngImage, ReadsPngSuitePicturesAndTheirInterlacedTwins) {
  const char* names[] = {
      "basn0g01",  "basn0g02",  "basn0g04",  "basn0g08",  "basn0g16",  "basn2c08",  "basn2c16",
      "basn3p01",  "basn3p02",  "basn3p04",  "basn3p08",  "basn4a08",  "basn4a16",  "basn6a08",
      "basn6a16",  "ftbbn0g01", "ftbbn0g02", "ftbbn0g04", "ftbbn3p08", "ftbgn3p08", "ftbwn0g16",
      "ftbwn3p08", "ftbyn3p08", "ftp0n0g08", "ftp0n2c08", "ftp0n3p08", "ftp1n3p08"};
  for (const std::string name : names) {
    SCOPED_TRACE(name);
    const PngImage plain = LoadPng("pngsuite/" + name + ".png");
    const PngImage twin = LoadPng("pngsuite/i" + name + ".png");
    EXPECT_EQ(plain.Width(), 32);
    EXPECT_EQ(plain.Height(), 32);
    // The file names end in the colour type, a letter and two digits of bit depth: in basn3p08 the
    // fourth character from the end is 3 and the last two give 8.
    EXPECT_EQ(plain.ColorType(), name[name.size() - 4] - '0');
    EXPECT_EQ(plain.BitDepth(), std::stoi(name.substr(name.size() - 2)));
    EXPECT_FALSE(plain.Interlaced());
    EXPECT_TRUE(twin.Interlaced());
    EXPECT_EQ(RgbaOf(plain), RgbaOf(twin));
  }
}

// The "ftb" pictures carry tRNS transparency; "ftp0" ones are opaque.
TEST(PngImage, HonoursTransparencyOfPngSuitePictures) {
  // Counts only fully transparent pixels; partial opacity doesn't add to n.
  auto transparentPixels = [](const PngImage& png) {
    int n = 0;
    for (int y = 0; y < png.Height(); ++y)
      for (int x = 0; x < png.Width(); ++x) n += png.OpacityScanline(y)[x] == 0;
    return n;
  };
  for (const char* name :
       {"ftbbn0g04.png", "ftbbn2c16.png", "ftbbn3p08.png", "ftbrn2c08.png", "ftbwn0g16.png"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(transparentPixels(LoadPng(std::string("pngsuite/") + name)), 0);
  }
  for (const char* name : {"ftp0n0g08.png", "ftp0n2c08.png", "ftp0n3p08.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(transparentPixels(LoadPng(std::string("pngsuite/") + name)), 0);
  }
}

TEST(PngImage, RefusesBrokenFilesWithAMessageNamingFileAndProblem) {
  struct Broken {
    const char* file;
    const char* problem;
  };
  // The limit on a side is 4096 pixels, so 4097 x 1 is refused although its area is small, and
  // 100000 x 100000 is ten thousand million pixels, more than 32 bits can count.
  const Broken cases[] = {
      {"missing.png", "no such file"},
      {"pngsuite", "directory"},
      {"empty.png", "empty"},
      {"not-a-png.png", "not a PNG file"},
      {"signature-only.png", "truncated"},
      {"truncated.png", "truncated"},
      {"no-end.png", "truncated"},
      {"bad-crc-header.png", "CRC"},
      {"bad-crc-data.png", "CRC"},
      {"bad-crc-text.png", "CRC"},
      {"bad-deflate.png", "IDAT"},
      {"short-data.png", "image data"},
      {"bad-depth.png", "IHDR"},
      {"huge.png", "too large to load (100000 x 100000"},
      {"wide.png", "too large to load (20000 x 1"},
      {"large-area.png", "too large to load (16384 x 16384"},
      {"over-side.png", "too large to load (4097 x 1 pixels; at most 4096 pixels a side"},
      {"over-side-tall.png", "too large to load (1 x 4097"},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path path = PngFixture(c.file);
    PngImage png;
    try {
      png.LoadFromFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const PngError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("\"" + path.string() + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
    EXPECT_TRUE(png.Empty());
  }
}

// A FIFO would block the open until a writer came; a folder has nothing to read.
TEST(PngImage, RefusesWhatIsNotAFileWithoutWaiting) {
  // mkdtemp writes the unique name over the X characters, so this must be a writable array and not
  // a pointer to a literal.
  char pattern[] = "/tmp/glimmer-png-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  ASSERT_EQ(mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder.png");
  // The whole message is compared here, with the path in quotes and the reason at the end.
  for (const auto& [name, problem] : {std::pair{"pipe.png", "it is not a regular file"},
                                      std::pair{"folder.png", "it is a directory"}}) {
    PngImage png;
    try {
      png.LoadFromFile(dir / name);
      ADD_FAILURE() << "loaded " << name;
    } catch (const PngError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot load the PNG picture \"" + (dir / name).string() + "\": " + problem);
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(PngImage, LoadsAPictureOfTheLargestSide) {
  PngImage png;
  png.LoadFromFile(PngFixture("widest.png"));
  // The limit is inclusive: 4096 x 1 loads, while over-side.png with 4097 x 1 is refused above.
  EXPECT_EQ(png.Width(), PngImage::kMaxSide);
  EXPECT_EQ(png.Height(), 1);
}

TEST(PngImage, LoadingReplacesThePictureAndAFailedLoadKeepsIt) {
  PngImage png;
  png.LoadFromFile(PngFixture("rgba16.png"));
  // The second picture differs from the first in width, height and bit depth, so anything left
  // over from the first would show in the checks.
  png.LoadFromFile(PngFixture("blend.png"));
  EXPECT_EQ(png.Width(), 5);
  EXPECT_EQ(png.Height(), 1);
  EXPECT_EQ(png.ColorType(), 6);
  EXPECT_EQ(png.BitDepth(), 8);
  const std::vector<std::uint8_t> before = RgbaOf(png);

  EXPECT_THROW(png.LoadFromFile(PngFixture("truncated.png")), PngError);
  EXPECT_THROW(png.LoadFromFile(PngFixture("huge.png")), PngError);
  EXPECT_EQ(png.Width(), 5);
  EXPECT_EQ(RgbaOf(png), before);
}

TEST(PngImage, LoadsFromMemoryUnderAGivenPixelCap) {
  const std::vector<std::uint8_t> bytes = ReadBytes(PngFixture("rgba8-interlaced.png"));
  PngImage png;
  // The picture has 7 * 5 = 35 pixels, so a cap of 34 refuses it and a cap of 35 just admits it.
  EXPECT_THROW(png.LoadFromMemory(bytes.data(), bytes.size(), "small cap", 34), PngError);
  png.LoadFromMemory(bytes.data(), bytes.size(), "exact cap", 35);
  EXPECT_EQ(RgbaOf(png), ReadBytes(PngFixture("rgba8.rgba")));
  try {
    // Cutting 20 bytes takes away the closing IEND chunk, which is 12 bytes long, and part of what
    // stands before it.
    png.LoadFromMemory(bytes.data(), bytes.size() - 20, "the sprite", 35);
    ADD_FAILURE() << "loaded";
  } catch (const PngError& e) {
    EXPECT_NE(std::string(e.what()).find("\"the sprite\""), std::string::npos) << e.what();
  }
}

// blend.png: (255,0,100) at alpha 128, (10,20,30) opaque, (40,50,60) transparent, (1,1,1) at
// 254, white at 128.
TEST(PngImage, DrawBlendsOverTheFillAndLeavesAlphaBytes) {
  const PngImage png = LoadPng("blend.png");
  platform::Bitmap bitmap(6, 2);
  bitmap.Fill(platform::clGray);
  // The marker is written after Fill, so that Fill can't change it. The bitmap has one column and
  // one row more than the picture, which shows that pixels outside it keep the fill.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x) bitmap.ScanLine(y)[x * 4 + 3] = 7;
  png.Draw(bitmap);

  const std::vector<std::uint8_t> row0(bitmap.ScanLine(0), bitmap.ScanLine(0) + 24);
  const std::vector<std::uint8_t> expected = {
      // blue, green, red, alpha; blends round to nearest: (c*a + fill*(255-a) + 127) / 255
      114, 64,  192, 7,   // (100*128 + 128*127 + 127) / 255 = 114, 64, 192
      30,  20,  10,  7,   // opaque: the picture's colour
      128, 128, 128, 7,   // transparent: the fill
      1,   1,   1,   7,   // (1*254 + 128 + 127) / 255 = 1
      192, 192, 192, 7,   // (255*128 + 128*127 + 127) / 255 = 192
      128, 128, 128, 7};  // outside the picture
  EXPECT_EQ(row0, expected);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(bitmap.ScanLine(1)[x * 4], 128);

  // A bitmap of the right width but without rows can't hold the one-row picture, and Draw throws
  // instead of clipping.
  platform::Bitmap small(5, 0);
  EXPECT_THROW(png.Draw(small), std::invalid_argument);
}

}  // namespace
