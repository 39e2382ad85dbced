#pragma once
#include <QWidget>

#include "platform/graphics/Font.h"

namespace platform {

// Lets the user choose face, style, size, colour, underline and strike-out,
// starting from the given font. Returns false, changing nothing, on cancel.
bool ChooseFont(Font& font, QWidget* parent);

}  // namespace platform
