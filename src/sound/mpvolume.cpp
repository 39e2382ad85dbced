/*
 * Forwards volume reads and writes straight to the media player, keeping no state.
 */
#include "sound/mpvolume.h"

namespace mpvolume {

void SetPlayerVolume(platform::MediaPlayer& player, std::int32_t volume) {
  player.SetVolume(volume);
}

std::int32_t GetPlayerVolume(const platform::MediaPlayer& player) {
  return player.Volume();
}

}  // namespace mpvolume
