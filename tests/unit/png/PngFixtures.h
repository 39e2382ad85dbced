#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics/PngImage.h"

// The png fixtures: small pictures written by tests/fixtures/png/make_fixtures.py, each X.png
// with X.rgba holding the straight 8-bit RGBA a correct reader gives, and PngSuite copies.
inline std::filesystem::path PngFixture(const std::string& name) {
  return std::filesystem::path(GLIMMER_FIXTURES_DIR) / "png" / name;
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline platform::PngImage LoadPng(const std::string& name) {
  platform::PngImage png;
  png.LoadFromFile(PngFixture(name));
  return png;
}

// All decoded RGBA bytes, rows one after another.
inline std::vector<std::uint8_t> RgbaOf(const platform::PngImage& png) {
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < png.Height(); ++y)
    bytes.insert(bytes.end(), png.RgbaScanline(y), png.RgbaScanline(y) + png.Width() * 4);
  return bytes;
}
