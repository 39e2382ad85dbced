#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How loud the chimes play, on top of each sound's own volume and envelope.
namespace sound {

enum class ChimeVolume { Quiet, Normal, Loud };

// The names the settings file stores: "Quiet", "Normal", "Loud"; nullopt for any other text.
std::optional<ChimeVolume> ParseChimeVolume(std::string_view text);
const char* ChimeVolumeName(ChimeVolume volume);

// The player's level for the sound, in thousandths of the sound's own volume. Normal leaves every
// sound as it is. Loud brings the default sound's held level up to the level of the others (they
// are at full level already and stay there); Quiet halves what Normal gives.
std::int32_t ChimeLevel(ChimeVolume volume, const std::string& soundName);

}  // namespace sound
