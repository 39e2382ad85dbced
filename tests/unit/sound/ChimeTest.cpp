#include "sound/Chime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using sound::ChimeDue;
using sound::ChimeFrequency;
using sound::FadeResult;

namespace {

TEST(ChimeDue, ChimesOnceWhenTheMinuteTurnsToZeroOrThirty) {
  constexpr auto Hour = ChimeFrequency::EveryHour;
  constexpr auto Half = ChimeFrequency::EveryHalfHour;
  constexpr auto Never = ChimeFrequency::Never;
  struct Case {
    int minute, last;
    bool hour, half, never;
  } const cases[] = {
      {0, 59, true, true, false},    // the turn of the hour
      {30, 29, false, true, false},  // the turn of the half hour
      {0, 0, false, false, false},   // later ticks of minute 0; also a start in minute 0
      {30, 30, false, false, false}, {1, 0, false, false, false},
      {15, 14, false, false, false}, {5, 58, false, false, false},  // slept through minute 0
      {0, 45, true, true, false},  // a jump straight into minute 0 still chimes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.last << " -> " << c.minute);
    EXPECT_EQ(ChimeDue(c.minute, c.last, Hour), c.hour);
    EXPECT_EQ(ChimeDue(c.minute, c.last, Half), c.half);
    EXPECT_EQ(ChimeDue(c.minute, c.last, Never), c.never);
  }
}

TEST(ChimeDue, StartedAtHalfPastTenChimesFirstAtEleven) {
  // Ticks from a start at 10:00:30 (minute recorded at creation) to 11:00.
  int last = 0;
  std::vector<int> chimedAt;
  for (int tick = 0; tick <= 61; ++tick) {
    const int minute = tick % 60;
    if (ChimeDue(minute, last, ChimeFrequency::EveryHour)) chimedAt.push_back(tick);
    last = minute;
  }
  EXPECT_EQ(chimedAt, std::vector<int>{60});
}

TEST(SoundNames, OnlyTheExactDefaultNameGetsTheEnvelope) {
  EXPECT_EQ(sound::StartVolume("JingleBells"), 0);
  EXPECT_EQ(sound::StartVolume("jinglebells"), 700);
  EXPECT_EQ(sound::StartVolume("Westminster"), 700);
}

// A player whose position the test moves; records what the envelope does to it.
struct FakePlayer {
  bool open = true;
  int position = 0;
  int volume = 0;
  bool acceptsVolume = true;
  int stops = 0, closes = 0;

  bool IsOpen() const { return open; }
  int Position() const { return position; }
  void Stop() { ++stops; }
  void Close() {
    ++closes;
    open = false;
  }
};
void SetPlayerVolume(FakePlayer& p, std::int32_t v) {
  if (p.acceptsVolume && v >= 0 && v <= 1000) p.volume = v;
}
std::int32_t GetPlayerVolume(const FakePlayer& p) {
  return p.volume;
}

// Runs fade steps 30 ms apart (the position advancing with them up to `length`) until the
// envelope finishes or `maxSteps` have run; returns the volume after each step.
std::vector<int> RunEnvelope(FakePlayer& player, int length, int maxSteps) {
  std::vector<int> volumes;
  for (int step = 0; step < maxSteps; ++step) {
    player.position = std::min(step * 30, length);
    const FadeResult r = sound::FadeStepOn(player);
    volumes.push_back(player.volume);
    if (r == FadeResult::Finished) break;
  }
  return volumes;
}

TEST(FadeStep, SwellsHoldsUntilThreeSecondsThenFadesOutAndCloses) {
  FakePlayer player;
  const std::vector<int> v = RunEnvelope(player, 10000, 1000);
  ASSERT_GE(v.size(), 7u);
  EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + 7),
            (std::vector<int>{10, 20, 30, 40, 50, 60, 60}));
  // Held at 60 through position 3000 ms (step 100), then one less a step down to 4.
  for (size_t i = 5; i <= 100; ++i) EXPECT_EQ(v[i], 60) << i;
  for (size_t i = 101; i < v.size(); ++i) EXPECT_EQ(v[i], v[i - 1] - 1) << i;
  EXPECT_EQ(v.back(), 4);
  EXPECT_EQ(v.size() - 1, 156u);  // the last step at 4680 ms, some 1.7 s after the hold
  EXPECT_EQ(player.stops, 1);
  EXPECT_EQ(player.closes, 1);
}

TEST(FadeStep, ASoundShorterThanTheHoldIsNeverFadedOut) {
  FakePlayer player;
  const std::vector<int> v = RunEnvelope(player, 1500, 1000);
  EXPECT_EQ(v.size(), 1000u);
  EXPECT_EQ(v.back(), 60);
  EXPECT_EQ(player.stops + player.closes, 0);
  EXPECT_TRUE(player.open);
}

TEST(FadeStep, DecidesOnTheVolumeThePlayerReportsBack) {
  FakePlayer player;
  player.acceptsVolume = false;  // a player that keeps every change from happening
  const std::vector<int> v = RunEnvelope(player, 10000, 1000);
  EXPECT_EQ(v.size(), 102u);  // no swell; the first fade step reads 0 and ends the sound
  EXPECT_EQ(player.closes, 1);
}

TEST(FadeStep, WithNoSoundOpenEndsTheFadeWithoutTouchingThePlayer) {
  FakePlayer player;
  player.open = false;
  EXPECT_EQ(sound::FadeStepOn(player), FadeResult::Finished);
  EXPECT_EQ(player.stops + player.closes, 0);

  platform::MediaPlayer real;  // and the real player, never opened
  EXPECT_EQ(sound::FadeStep(real), FadeResult::Finished);
}

TEST(FadeStep, SwellsTheRealPlayerFromSilence) {
  platform::MediaPlayer player;
  player.SetFileName(std::string(GLIMMER_FIXTURES_DIR) + "/sound/ShortBell.mp3");
  player.Open();  // opened, not played: its position stays at 0
  mpvolume::SetPlayerVolume(player, sound::StartVolume("JingleBells"));
  std::vector<int> volumes;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(sound::FadeStep(player), FadeResult::Continue);
    volumes.push_back(mpvolume::GetPlayerVolume(player));
  }
  EXPECT_EQ(volumes, (std::vector<int>{10, 20, 30, 40, 50, 60, 60, 60}));
}

}  // namespace
