#pragma once
#include <string>

#include "platform/graphics/Color.h"

namespace platform {

// Style bits as the settings store them.
enum FontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct Font {
  std::string Name = "DS-Digital";
  int Size = 15;  // points
  TColor Color = 4227327;
  int Style = 0;  // FontStyle bits

  bool operator==(const Font&) const = default;
};

}  // namespace platform
