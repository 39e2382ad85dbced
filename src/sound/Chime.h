#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/MediaPlayer.h"
#include "sound/mpvolume.h"

// When the ornament chimes, and the volume envelope of the default sound.
namespace sound {

inline constexpr const char* DefaultSoundName = "JingleBells";  // compared case-sensitively
inline constexpr const char* SoundsFolder = "sounds";
inline constexpr const char* SoundExtension = ".mp3";

inline constexpr std::int32_t OtherSoundVolume = 700;
inline constexpr std::int32_t DefaultSoundStartVolume = 0;
inline constexpr int FadeIntervalMs = 30;         // the fade timer's interval
inline constexpr std::int32_t HoldMs = 3000;      // swell and hold until here, then fade
inline constexpr std::int32_t SwellStep = 10;     // per step, while under SwellCeiling
inline constexpr std::int32_t SwellCeiling = 60;  // the held level
inline constexpr std::int32_t FadeDecrement = 1;  // per step after HoldMs
inline constexpr std::int32_t EndVolume = 5;      // a fade step leaving less ends the sound

enum class ChimeFrequency { EveryHour, EveryHalfHour, Never };

// True when a refresh tick that reads `minute` must chime: the minute has changed since
// the last tick (`lastMinute`) and turned to 0 (hourly or half-hourly) or to 30 (half-hourly).
// A chime missed because no tick saw the change (a sleeping machine) is not made up.
// Record the new minute before playing, so a sound that fails to open is reported once.
bool ChimeDue(int minute, int lastMinute, ChimeFrequency frequency);

bool IsDefaultSound(const std::string& soundName);
// The volume a sound starts at: the default sound swells in from silence, others play at 700.
std::int32_t StartVolume(const std::string& soundName);

enum class FadeResult { Continue, Finished };

// One step of the default sound's envelope (every FadeIntervalMs): swell by 10 up to 60
// while under 3000 ms, hold until 3000 ms, then fade by 1 a step; the step that leaves the
// volume under 5 stops and closes the player. Every decision reads the volume back from
// the player. With no sound open the envelope has nothing to act on and is Finished.
// A sound shorter than HoldMs ends before the fade and stays open: Continue, for ever.
FadeResult FadeStep(platform::MediaPlayer& player);

// The step on any player with IsOpen, Position, Stop and Close, whose volume routines are
// found by argument-dependent lookup or in mpvolume.
template <typename Player>
FadeResult FadeStepOn(Player& player) {
  using mpvolume::GetPlayerVolume;
  using mpvolume::SetPlayerVolume;
  if (!player.IsOpen()) return FadeResult::Finished;
  const std::int32_t p = player.Position();
  if (p < HoldMs && GetPlayerVolume(player) < SwellCeiling)
    SetPlayerVolume(player, GetPlayerVolume(player) + SwellStep);
  if (p <= HoldMs) return FadeResult::Continue;
  SetPlayerVolume(player, GetPlayerVolume(player) - FadeDecrement);
  if (GetPlayerVolume(player) >= EndVolume) return FadeResult::Continue;
  player.Stop();
  player.Close();
  return FadeResult::Finished;
}

}  // namespace sound
