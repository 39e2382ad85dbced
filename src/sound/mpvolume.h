#pragma once

#include <cstdint>

#include "platform/audio/MediaPlayer.h"

// The volume of the media player's open sound, 0 (silent) to 1000 (full level), linear in
// amplitude. Neither routine reports a failure: a change that cannot be made (no sound
// open, a value out of range) leaves the volume as it was, and with no sound open the
// volume reads 0.
namespace mpvolume {

void SetPlayerVolume(platform::MediaPlayer& player, std::int32_t volume);
std::int32_t GetPlayerVolume(const platform::MediaPlayer& player);

}  // namespace mpvolume
