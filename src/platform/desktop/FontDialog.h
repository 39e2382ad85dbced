#pragma once
#include <QWidget>

#include "platform/graphics/Font.h"

namespace platform {

// Lets the user choose face, style, size, colour, underline and strike-out,
// starting from the given font, in a dialog that belongs to the owner (see BelongTo).
// Returns false, changing nothing, on cancel.
bool ChooseFont(Font& font, QWidget* owner);

}  // namespace platform
