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
};

TEST_F(ChimeTest, FullHourPlaysTheDefaultSoundFromSilenceAndStartsTheFade) {
  TickAt(10, 59);
  EXPECT_FALSE(form->MediaPlayer1.IsOpen());
  TickAt(11, 0);
  ASSERT_TRUE(form->MediaPlayer1.IsOpen());
  EXPECT_EQ(form->MediaPlayer1.Volume(), 0);
  EXPECT_TRUE(form->tFade.isActive());
  form->tFadeTimer();
  EXPECT_EQ(form->MediaPlayer1.Volume(), 10);
}

TEST_F(ChimeTest, NeverPlaysNothingNotEvenAChosenSound) {
  form->Never1->trigger();
  TickAt(11, 0);
  EXPECT_FALSE(form->MediaPlayer1.IsOpen());
  QAction item(QStringLiteral("JingleBells"));
  item.setObjectName(QStringLiteral("JingleBells"));
  form->inmSoundsClick(&item);
  EXPECT_FALSE(form->MediaPlayer1.IsOpen());
  EXPECT_EQ(form->FSoundName, "JingleBells");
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
  item.setObjectName(QStringLiteral("jinglebells"));
  form->inmSoundsClick(&item);
  ASSERT_TRUE(form->MediaPlayer1.IsOpen());
  EXPECT_EQ(form->MediaPlayer1.Volume(), 700);
  form->tFadeTimer();
  EXPECT_EQ(form->MediaPlayer1.Volume(), 700);
}

}  // namespace
