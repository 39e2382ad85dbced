#include "sound/ChimeVolume.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/MediaPlayer.h"
#include "sound/Chime.h"

using sound::ChimeVolume;

namespace {

// What is heard while a sound holds its level: its own volume (the default sound's envelope holds
// at SwellCeiling) times the chosen level, on the player's 0..1000 scale.
double HeldLevel(ChimeVolume volume, const std::string& sound) {
  const std::int32_t own =
      sound::IsDefaultSound(sound) ? sound::SwellCeiling : sound::StartVolume(sound);
  return own * sound::ChimeLevel(volume, sound) / 1000.0;
}

TEST(ChimeVolume, LevelsOfEachVolumeAndSound) {
  struct Case {
    ChimeVolume volume;
    const char* sound;
    std::int32_t level;
    double held;
  } const cases[] = {
      {ChimeVolume::Normal, "JingleBells", 1000, 60},  // today's levels
      {ChimeVolume::Normal, "MusicBox", 1000, 700},
      {ChimeVolume::Loud, "JingleBells", 11667, 700},  // as loud as the others
      {ChimeVolume::Loud, "MusicBox", 1000, 700},
      {ChimeVolume::Loud, "jinglebells", 1000, 700},  // only the default sound, named exactly
      {ChimeVolume::Quiet, "JingleBells", 500, 30},   // half of Normal
      {ChimeVolume::Quiet, "MusicBox", 500, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << sound::ChimeVolumeName(c.volume) << " " << c.sound);
    EXPECT_EQ(sound::ChimeLevel(c.volume, c.sound), c.level);
    EXPECT_NEAR(HeldLevel(c.volume, c.sound), c.held, 0.05);
  }
}

TEST(ChimeVolume, NamesReadBackAndNothingElseIsAVolume) {
  for (ChimeVolume volume : {ChimeVolume::Quiet, ChimeVolume::Normal, ChimeVolume::Loud}) {
    EXPECT_EQ(sound::ParseChimeVolume(sound::ChimeVolumeName(volume)), volume);
  }
  EXPECT_STREQ(sound::ChimeVolumeName(ChimeVolume::Loud), "Loud");
  for (const char* text : {"", "loud", "Medium", " Quiet", "2"}) {
    EXPECT_EQ(sound::ParseChimeVolume(text), std::nullopt) << text;
  }
}

// The gain the player applies to the mixed samples: volume and level together, clipped.
TEST(ChimeVolume, PlayerGainScalesByVolumeAndLevelAndClips) {
  struct Case {
    std::int32_t volume, level;
    std::vector<std::int16_t> expected;  // of 10000, -10000, 32767, -32768, 1
  } const cases[] = {
      {1000, 1000, {10000, -10000, 32767, -32768, 1}},
      {700, 1000, {7000, -7000, 22936, -22937, 0}},  // as the volume alone scaled them
      {60, 11667, {7000, -7000, 22937, -22938, 0}},
      {700, 500, {3500, -3500, 11468, -11468, 0}},
      {1000, 2000, {20000, -20000, 32767, -32768, 2}},
      {0, 11667, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volume << " at level " << c.level);
    std::vector<std::int16_t> samples{10000, -10000, 32767, -32768, 1};
    platform::MediaPlayer::ApplyGain(samples.data(), static_cast<int>(samples.size()), c.volume,
                                     c.level);
    EXPECT_EQ(samples, c.expected);
  }
}

}  // namespace
