/*
 * Turns the chosen chime volume into its stored name and back, and into the player's level for one
 * sound. Parsing compares the text with what ChimeVolumeName returns, so the two directions cannot
 * disagree on a spelling; the match is exact, case included.
 */
#include "sound/ChimeVolume.h"

#include "sound/Chime.h"

namespace sound {

namespace {

constexpr std::int32_t kUnchanged = 1000;
// The default sound held at SwellCeiling then plays as loud as the others at OtherSoundVolume.
constexpr std::int32_t kDefaultSoundLoud =
    (OtherSoundVolume * kUnchanged + SwellCeiling / 2) / SwellCeiling;

}  // namespace

std::optional<ChimeVolume> ParseChimeVolume(std::string_view text) {
  // A value left out of this list would have a name that reads back as nullopt.
  for (ChimeVolume volume : {ChimeVolume::Quiet, ChimeVolume::Normal, ChimeVolume::Loud}) {
    if (text == ChimeVolumeName(volume)) return volume;
  }
  return std::nullopt;
}

const char* ChimeVolumeName(ChimeVolume volume) {
  switch (volume) {
    case ChimeVolume::Quiet:
      return "Quiet";
    case ChimeVolume::Loud:
      return "Loud";
    case ChimeVolume::Normal:
      break;
  }
  return "Normal";
}

std::int32_t ChimeLevel(ChimeVolume volume, const std::string& soundName) {
  switch (volume) {
    case ChimeVolume::Quiet:
      return kUnchanged / 2;
    case ChimeVolume::Loud:
      // Only here does the level depend on the sound.
      return IsDefaultSound(soundName) ? kDefaultSoundLoud : kUnchanged;
    case ChimeVolume::Normal:
      break;
  }
  return kUnchanged;
}

}  // namespace sound
