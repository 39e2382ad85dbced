/*
 * Drives MediaPlayer with a real sound and with deliberately bad files, and checks its effect on
 * the process as well as its answers. Two probes look past the player: one asks SDL whether its
 * audio is initialised, the other whether the mixer library is mapped. Both see state that all
 * players share, so a test that leaves a sound playing could disturb the next. Releases that
 * happen by themselves need a running event loop, which EventsUntil provides with a time limit.
 */
#include "platform/audio/MediaPlayer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "WithoutAccessOverride.h"

namespace fs = std::filesystem;
using platform::MediaError;
using platform::MediaPlayer;

namespace {

// Sounds in these tests play to SDL's silent dummy output unless a driver is chosen.
const bool kSilentAudio = ::setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

const std::string kGoodSound = std::string(GLIMMER_FIXTURES_DIR) + "/sound/ShortBell.mp3";

// Takes an initialised SDL audio subsystem as the sign of a held device. SDL keeps that state for
// the whole process, so a device held by another player counts too.
bool AudioDeviceHeld() {
  return SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

bool MixerLoaded() {
  // Linux lists each mapped file of the process here, so the library can be looked for without
  // loading it, which would spoil the answer.
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libSDL2_mixer") != std::string::npos) return true;
  return false;
}

// Runs the event loop until `done` or 10 s have passed.
bool EventsUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Asked once more, so that a condition that came true during the last sleep still counts.
  return done();
}

std::string Write(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the file
  // is complete before its path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("glimmer-sound-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

// One way for Open to fail. `make` gets the test's folder, creates there what the case needs, and
// returns the name to open.
struct BadFile {
  const char* label;
  MediaError::Kind kind;
  std::function<std::string(const fs::path&)> make;
};

TEST_F(MediaPlayerTest, OpenReportsEachKindOfBadFileAndHoldsNoDevice) {
  const BadFile cases[] = {
      {"missing", MediaError::Kind::Missing,
       [](const fs::path& d) { return (d / "gone.mp3").string(); }},
      {"missing folder", MediaError::Kind::Missing,
       [](const fs::path& d) { return (d / "nowhere" / "x.mp3").string(); }},
      {"empty name", MediaError::Kind::Missing, [](const fs::path&) { return std::string(); }},
      {"folder", MediaError::Kind::Directory,
       [](const fs::path& d) {
         fs::create_directory(d / "Folder.mp3");
         return (d / "Folder.mp3").string();
       }},
      {"pipe", MediaError::Kind::NotRegular,
       [](const fs::path& d) {
         // Opening a pipe for reading normally blocks until a writer comes, so a player that
         // opened this one before checking its type would hang here instead of failing.
         const std::string p = (d / "pipe.mp3").string();
         ::mkfifo(p.c_str(), 0600);
         return p;
       }},
      {"empty", MediaError::Kind::Empty,
       [](const fs::path& d) { return Write(d / "empty.mp3", ""); }},
      {"text", MediaError::Kind::Unsupported,
       [](const fs::path& d) {
         std::string text;
         for (int i = 0; i < 200; ++i) text += "not a sound at all\n";
         return Write(d / "text.mp3", text);
       }},
      {"wave data", MediaError::Kind::Unsupported,
       [](const fs::path& d) {
         // The explicit length of 16 keeps the zero bytes inside the header; without it the text
         // would end after the fifth byte.
         return Write(d / "wave.mp3",
                      std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(4000, '\0'));
       }},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.label);
    MediaPlayer player;
    player.SetFileName(c.make(dir_));
    try {
      player.Open();
      ADD_FAILURE() << "opened";
    } catch (const MediaError& e) {
      EXPECT_EQ(e.kind(), c.kind) << e.what();
      // An empty name is found in any text, so looking for it in the message would prove nothing.
      if (!player.FileName().empty()) {
        EXPECT_NE(std::string(e.what()).find(player.FileName()), std::string::npos) << e.what();
      }
    }
    EXPECT_FALSE(player.IsOpen());
    EXPECT_FALSE(AudioDeviceHeld());
  }
}

TEST_F(MediaPlayerTest, OpenReportsAFileItMayNotRead) {
  // Three bytes of content, because a file with none is reported as Empty instead.
  const std::string path = Write(dir_ / "locked.mp3", "ID3");
  fs::permissions(path, fs::perms::none);
  MediaPlayer player;
  player.SetFileName(path);
  try {
    // A process with root's rights can read a file whatever its mode, so perms::none alone would
    // not be enough. The object lives only inside the try block and is gone before the catch block
    // runs.
    const WithoutAccessOverride asAUser;
    player.Open();
    ADD_FAILURE() << "opened";
  } catch (const MediaError& e) {
    EXPECT_EQ(e.kind(), MediaError::Kind::Unreadable) << e.what();
  }
}

TEST_F(MediaPlayerTest, OpenReportsAMissingAudioDevice) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // A copy, because the pointer from getenv may no longer be valid once the variable is changed.
  const std::string saved = previous ? previous : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MediaPlayer player;
  player.SetFileName(kGoodSound);
  try {
    player.Open();
    ADD_FAILURE() << "opened";
  } catch (const MediaError& e) {
    EXPECT_EQ(e.kind(), MediaError::Kind::NoDevice) << e.what();
  }
  // Restored before the checks, and removed if it was unset before, since later tests in this
  // process need a working driver.
  previous ? ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(player.IsOpen());
  EXPECT_FALSE(AudioDeviceHeld());
}

TEST_F(MediaPlayerTest, AFailedOpenHasClosedTheSoundBefore) {
  MediaPlayer player;
  player.SetFileName(kGoodSound);
  player.Open();
  ASSERT_TRUE(player.IsOpen());
  player.SetFileName((dir_ / "gone.mp3").string());
  EXPECT_THROW(player.Open(), MediaError);
  // The earlier sound is given up even though nothing could take its place.
  EXPECT_FALSE(player.IsOpen());
  EXPECT_FALSE(AudioDeviceHeld());
}

TEST_F(MediaPlayerTest, VolumeReadsBackExactlyAsSet) {
  MediaPlayer player;
  player.SetFileName(kGoodSound);
  player.Open();
  EXPECT_EQ(player.Volume(), 1000);
  // Neighbouring values must stay distinct. Read back from SDL_mixer's own scale of 0 to 128, 59
  // and 60 would be the same: 7.55 and 7.68 both cut down to 7. The list ends with 1000, the value
  // the next loop expects to find unchanged.
  for (const int volume : {0, 1, 4, 5, 59, 60, 700, 999, 1000}) {
    EXPECT_TRUE(player.SetVolume(volume));
    EXPECT_EQ(player.Volume(), volume);
  }
  // A change that cannot be made leaves the volume as it was.
  for (const int volume : {-1, 1001, -2147483647 - 1}) {
    EXPECT_FALSE(player.SetVolume(volume));
    EXPECT_EQ(player.Volume(), 1000);
  }
  player.Close();
  EXPECT_FALSE(player.SetVolume(60));
  EXPECT_EQ(player.Volume(), 0);
  player.Open();  // a fresh sound starts at full level
  EXPECT_EQ(player.Volume(), 1000);
}

TEST_F(MediaPlayerTest, StopNeedsAnOpenSoundAndCloseNeverFails) {
  MediaPlayer player;
  try {
    player.Stop();
    ADD_FAILURE() << "stopped";
  } catch (const MediaError& e) {
    EXPECT_EQ(e.kind(), MediaError::Kind::NotOpen);
    EXPECT_STREQ(e.what(), "No sound is open");
  }
  EXPECT_NO_THROW(player.Close());
  EXPECT_NO_THROW(player.Close());
  EXPECT_EQ(player.Position(), 0);
  // Without an open sound Play answers false, where Stop throws.
  EXPECT_FALSE(player.Play());
}

TEST_F(MediaPlayerTest, PlayStopAndCloseTakeAndGiveBackTheDevice) {
  MediaPlayer player;
  player.SetFileName(kGoodSound);
  player.Open();
  EXPECT_EQ(player.Position(), 0);
  EXPECT_FALSE(player.IsPlaying());

  ASSERT_TRUE(player.Play());
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(AudioDeviceHeld());

  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(player.IsOpen());  // stopped, not closed
  EXPECT_FALSE(AudioDeviceHeld());
  const int stoppedAt = player.Position();
  EXPECT_GE(stoppedAt, 0);
  EXPECT_EQ(player.Position(), stoppedAt);
  // A second Stop is harmless while the sound is open; only a player without a sound throws.
  EXPECT_NO_THROW(player.Stop());

  ASSERT_TRUE(player.Play());  // plays again from the start, taking the device again
  EXPECT_TRUE(AudioDeviceHeld());
  player.Close();
  EXPECT_FALSE(player.IsOpen());
  EXPECT_FALSE(AudioDeviceHeld());
}

// Nothing may ask for a minute while the ornament is hidden: the event loop alone gives it back.
TEST_F(MediaPlayerTest, ASoundThatPlaysOutGivesBackTheDeviceUnasked) {
  MediaPlayer player;
  player.SetFileName(kGoodSound);
  player.Open();
  ASSERT_TRUE(player.Play());
  EXPECT_TRUE(EventsUntil([] { return !AudioDeviceHeld(); }));
  // Playing out ends like Stop, not like Close: the device is free but the sound can be played
  // again.
  EXPECT_TRUE(player.IsOpen());
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(MediaPlayerTest, OneSoundAtATimeAcrossPlayers) {
  MediaPlayer first, second;
  first.SetFileName(kGoodSound);
  second.SetFileName(kGoodSound);
  first.Open();
  first.Play();
  second.Open();
  // Opening the second player's sound closed the first one's, although nobody called Close on it.
  EXPECT_FALSE(first.IsOpen());
  EXPECT_TRUE(second.IsOpen());
  second.Close();
  EXPECT_FALSE(AudioDeviceHeld());
}

// The audio stack is loaded for a sound and unloaded once it has been quiet for a while; a
// sound taken up again before that keeps it.
TEST_F(MediaPlayerTest, TheMixerLibraryIsLoadedForASoundAndUnloadedWhenQuiet) {
  const auto quiet = std::chrono::milliseconds(300);
  MediaPlayer player(quiet);
  player.SetFileName(kGoodSound);
  // The library has to be gone at the start, or finding it after Open would show nothing.
  ASSERT_TRUE(EventsUntil([] { return !MixerLoaded(); }));  // after the other tests' players
  player.Open();
  EXPECT_TRUE(MixerLoaded());
  ASSERT_TRUE(player.Play());
  player.Stop();
  std::this_thread::sleep_for(quiet / 2);
  ASSERT_TRUE(player.Play());  // within the quiet while: the close that was due is called off
  // After this sleep some 450 ms have passed since Stop (150 before Play, 300 after), well past
  // the 300 ms at which the unload was due. The single turn of the event loop then gives an unload
  // that was still pending its chance to run.
  std::this_thread::sleep_for(quiet);
  QCoreApplication::processEvents();
  EXPECT_TRUE(MixerLoaded());
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(EventsUntil([] { return !MixerLoaded(); }));  // played out, then quiet
  // Unloading the library does not close the sound, so the Play below needs no new Open.
  EXPECT_TRUE(player.IsOpen());
  ASSERT_TRUE(player.Play());  // loaded again
  EXPECT_TRUE(AudioDeviceHeld());
  player.Close();
  EXPECT_TRUE(EventsUntil([] { return !MixerLoaded(); }));
}

// Run by ctest with a stand-in for SDL2_mixer that lacks its functions first on the library
// path (GLIMMER_BROKEN_MIXER is set then).
TEST_F(MediaPlayerTest, ABrokenMixerLibraryIsReportedAsNoAudioDevice) {
  if (std::getenv("GLIMMER_BROKEN_MIXER") == nullptr) GTEST_SKIP() << "needs the broken library";
  MediaPlayer player;
  player.SetFileName(kGoodSound);
  try {
    player.Open();
    ADD_FAILURE() << "opened";
  } catch (const MediaError& e) {
    EXPECT_EQ(e.kind(), MediaError::Kind::NoDevice);
    EXPECT_STREQ(e.what(),
                 "No audio device is available: libSDL2_mixer-2.0.so.0 has no SDL_SetHint");
  }
  EXPECT_FALSE(player.IsOpen());
  // After the failed Open the player acts like one never opened: Play returns false and does not
  // throw.
  EXPECT_FALSE(player.Play());
}

}  // namespace
