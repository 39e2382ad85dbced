/*
 * Decides when a chime is due and how loud a sound starts, and applies the header's FadeStepOn to
 * the real player.
 */
#include "sound/Chime.h"

namespace sound {

bool ChimeDue(int minute, int lastMinute, ChimeFrequency frequency) {
  // Several ticks can read the same minute; only the first may chime.
  if (minute == lastMinute) return false;
  if (minute == 0)
    return frequency == ChimeFrequency::EveryHour || frequency == ChimeFrequency::EveryHalfHour;
  if (minute == 30) return frequency == ChimeFrequency::EveryHalfHour;
  return false;
}

bool IsDefaultSound(const std::string& soundName) {
  return soundName == DefaultSoundName;
}

std::int32_t StartVolume(const std::string& soundName) {
  return IsDefaultSound(soundName) ? DefaultSoundStartVolume : OtherSoundVolume;
}

FadeResult FadeStep(platform::MediaPlayer& player) {
  return FadeStepOn(player);
}

}  // namespace sound
