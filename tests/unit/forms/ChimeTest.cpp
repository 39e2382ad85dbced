#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <thread>

#include "FormFixture.h"

namespace {

using platform::EncodeDateTime;

// The chime rule is tested on its own; here, that the form plays, reports and fades.
class ChimeTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    std::filesystem::copy_file(
        std::filesystem::path(GLIMMER_PROGRAM_DIR) / "sounds" / "JingleBells.mp3",
        folder_ / "sounds" / "JingleBells.mp3");
    clock.now = EncodeDateTime({2026, 12, 24, 10, 59, 59, 500});
    CreateForm();
  }
  // As the refresh timer runs it: an error that escapes is reported in a box.
  void TickAt(int hour, int minute) {
    clock.now = EncodeDateTime({2026, 12, 24, hour, minute, 0, 100});
    platform::RunHandler([this] { form->tmrRefreshTimer(); });
  }
  // Runs the event loop until the condition holds or some seconds have passed.
  static bool EventuallyHolds(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
};

TEST_F(ChimeTest, FullHourPlaysTheDefaultSoundFromSilenceAndStartsTheFade) {
  TickAt(10, 59);
  EXPECT_FALSE(form->MediaPlayer1.IsOpen());
  TickAt(11, 0);
  ASSERT_TRUE(form->MediaPlayer1.IsOpen());
  EXPECT_EQ(form->MediaPlayer1.Volume(), 0);
  EXPECT_TRUE(form->tFade.Enabled());
  form->tFadeTimer();
  EXPECT_EQ(form->MediaPlayer1.Volume(), 10);
}

TEST_F(ChimeTest, NeverPlaysNothingNotEvenAChosenSound) {
  form->Never1->trigger();
  TickAt(11, 0);
  EXPECT_FALSE(form->MediaPlayer1.IsOpen());
  QAction item(QStringLiteral("JingleBells"));
  item.setData(QByteArray("JingleBells"));
  form->inmSoundsClick(&item);
  EXPECT_FALSE(form->MediaPlayer1.IsOpen());
  EXPECT_EQ(form->FSoundName, "JingleBells");
}

// "Play Now" plays the chosen sound whatever the frequency; the chosen volume sets the player's
// level for that sound, at once while it plays and for each sound that starts.
TEST_F(ChimeTest, PlayNowPlaysTheChosenSoundAtTheChosenVolume) {
  std::filesystem::copy_file(std::filesystem::path(GLIMMER_PROGRAM_DIR) / "sounds" / "MusicBox.mp3",
                             folder_ / "sounds" / "MusicBox.mp3");
  form->Never1->trigger();
  form->PlayNow1->trigger();
  ASSERT_TRUE(form->MediaPlayer1.IsPlaying());
  EXPECT_EQ(form->MediaPlayer1.FileName(), (folder_ / "sounds" / "JingleBells.mp3").string());
  EXPECT_EQ(form->MediaPlayer1.Volume(), 0);  // the envelope swells in as at a chime
  EXPECT_TRUE(form->tFade.Enabled());
  EXPECT_EQ(form->MediaPlayer1.Level(), 1000);

  struct Case {
    const char* volume;
    const char* sound;
    std::int32_t level;
  } const cases[] = {
      {"Loud", "JingleBells", 11667}, {"Quiet", "JingleBells", 500}, {"Loud", "MusicBox", 1000},
      {"Quiet", "MusicBox", 500},     {"Normal", "MusicBox", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volume << " " << c.sound);
    form->FSoundName = c.sound;
    for (QAction* item : form->Volume1->actions()) {
      if (item->text() == c.volume) item->trigger();
    }
    EXPECT_EQ(form->MediaPlayer1.Level(), c.level);
    form->MediaPlayer1.Close();
    form->PlayNow1->trigger();
    EXPECT_TRUE(form->MediaPlayer1.IsPlaying());
    EXPECT_EQ(form->MediaPlayer1.Level(), c.level);
  }
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(ChimeTest, AMissingSoundIsReportedOnceInItsMinuteAndStaysChosen) {
  form->FSoundName = "Gone";
  TickAt(11, 0);
  TickAt(11, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Gone.mp3"), std::string::npos);
  EXPECT_EQ(form->FSoundName, "Gone");
  EXPECT_FALSE(form->MediaPlayer1.IsOpen());
}

TEST_F(ChimeTest, AnotherSoundPlaysAtSevenHundredAndTheFadeLeavesIt) {
  std::filesystem::copy_file(folder_ / "sounds" / "JingleBells.mp3",
                             folder_ / "sounds" / "jinglebells.mp3");
  QAction item(QStringLiteral("jinglebells"));
  item.setData(QByteArray("jinglebells"));
  form->inmSoundsClick(&item);
  ASSERT_TRUE(form->MediaPlayer1.IsOpen());
  EXPECT_EQ(form->MediaPlayer1.Volume(), 700);
  form->tFadeTimer();
  EXPECT_EQ(form->MediaPlayer1.Volume(), 700);
}

// Hidden, nothing is drawn: the refresh timer rests and a tick comes only as the minute turns,
// aimed from the wall clock; that tick chimes.
TEST_F(ChimeTest, HiddenTheTurnOfTheMinuteTicksAndChimes) {
  form->SetVisible(true);
  EXPECT_TRUE(form->tmrRefresh.Enabled());
  EXPECT_FALSE(form->tmrMinute.IsActive());
  clock.now = EncodeDateTime({2026, 12, 24, 10, 59, 59, 900});
  form->SetVisible(false);
  EXPECT_FALSE(form->tmrRefresh.Enabled());
  ASSERT_TRUE(form->tmrMinute.IsActive());
  EXPECT_LE(form->tmrMinute.RemainingTime(), 150);
  clock.now = EncodeDateTime({2026, 12, 24, 11, 0, 0, 30});  // what the clock reads by then
  ASSERT_TRUE(EventuallyHolds([&] { return form->MediaPlayer1.IsOpen(); }));
  EXPECT_GT(form->tmrMinute.RemainingTime(), 59000);  // aimed at the next turn
  form->SetVisible(true);
  EXPECT_TRUE(form->tmrRefresh.Enabled());
  EXPECT_FALSE(form->tmrMinute.IsActive());
}

// The fade timer runs only while the envelope can change what is heard.
TEST_F(ChimeTest, TheFadeTimerRunsOnlyWhileTheDefaultSoundPlays) {
  std::filesystem::copy_file(folder_ / "sounds" / "JingleBells.mp3",
                             folder_ / "sounds" / "Other.mp3");
  QAction other(QStringLiteral("Other"));
  other.setData(QByteArray("Other"));
  form->inmSoundsClick(&other);
  EXPECT_FALSE(form->tFade.Enabled());
  ASSERT_TRUE(form->MediaPlayer1.IsOpen());

  // A default sound shorter than the hold: never faded, but over when it has played out.
  std::filesystem::copy_file(
      std::filesystem::path(GLIMMER_FIXTURES_DIR) / "sound" / "ShortBell.mp3",
      folder_ / "sounds" / "JingleBells.mp3", std::filesystem::copy_options::overwrite_existing);
  QAction jingle(QStringLiteral("JingleBells"));
  jingle.setData(QByteArray("JingleBells"));
  form->inmSoundsClick(&jingle);
  EXPECT_TRUE(form->tFade.Enabled());
  ASSERT_TRUE(EventuallyHolds([&] { return !form->tFade.Enabled(); }));
  EXPECT_TRUE(form->MediaPlayer1.IsOpen());  // it stays open at its end
}

}  // namespace
