#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/audio/MixerLibrary.h"

#include "platform/storage/Message.h"

namespace platform {

// Raised by MediaPlayer::Open and MediaPlayer::Stop; its message is a sentence for the user.
class MediaError : public UserError {
 public:
  enum class Kind {
    Missing,      // no such file
    Unreadable,   // no permission to read it (or to reach its folder)
    Directory,    // the name is a folder
    NotRegular,   // a device, pipe or socket: never opened, it could block
    Empty,        // zero bytes
    Unsupported,  // not an mp3 the decoder accepts, or damaged
    NoDevice,     // no audio output could be opened, or no SDL2_mixer to open it with
    NotOpen,      // Stop with no sound open
  };
  MediaError(Kind kind, Message message) : UserError(std::move(message)), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// Plays one mp3 file at a time, asynchronously, on SDL2_mixer.
//
// SDL2_mixer is loaded when the device is first taken and unloaded once it has been given back
// for `unloadAfter`.
//
// A sound is "open" from a successful Open() until Close() (or the next Open()).
// The audio device, which costs CPU even in silence, is held only while it is needed:
// it is taken by Open() and given back when the sound has been stopped or closed, or has
// played to its end (noticed through the application's event loop, or by ReleaseDeviceIfDone()
// or any other call). The sound stays open after that, reporting its end position, until it
// is closed.
//
// The volume belongs to the open sound, on a 0..1000 scale read back exactly as set:
// a linear amplitude gain of volume/1000, applied to the mixed output. Opening a sound
// sets it to 1000.
//
// Everything runs on one thread; only SDL's audio callbacks run on the audio thread.
// SDL_mixer has one music stream, so one player holds the device at a time: opening a
// sound in one player closes the sound of any other.
class MediaPlayer {
 public:
  static constexpr std::int32_t MaxVolume = 1000;

  static constexpr std::chrono::milliseconds UnloadAfter{std::chrono::seconds(60)};

  explicit MediaPlayer(std::chrono::milliseconds unloadAfter = UnloadAfter)
      : unloadAfter_(unloadAfter) {}
  ~MediaPlayer();
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
  const std::string& FileName() const { return fileName_; }

  // Closes any open sound, then opens FileName. Throws MediaError (never holding the
  // device afterwards) when the file cannot be played or no audio output is available.
  void Open();
  // Starts the open sound from its beginning and returns at once. Does nothing and
  // returns false when no sound is open or the sound cannot be started.
  bool Play();
  // Halts playback; the sound stays open at the position reached.
  // Throws MediaError (NotOpen) when no sound is open.
  void Stop();
  // Closes the open sound; does nothing when none is open. Never throws.
  void Close() noexcept;

  bool IsOpen() const { return state_ != State::Closed; }
  // True from Play() until the sound ends or is stopped or closed.
  bool IsPlaying();
  // Milliseconds from the start of the open sound: 0 before playing, the end once it
  // has played out, the position reached when it was stopped; 0 with no sound open.
  std::int32_t Position();

  // Sets the volume of the open sound (0..1000) and returns true. A value out of range,
  // or no sound open, changes nothing and returns false.
  bool SetVolume(std::int32_t volume);
  // The volume of the open sound as last set; 0 with no sound open.
  std::int32_t Volume() const { return IsOpen() ? volume_.load() : 0; }

  // A gain on top of the volume, in thousandths (1000 leaves the sound as it is, 2000 doubles
  // it), kept across sounds: the listener's loudness, which a sound's envelope never reads back.
  // A negative level changes nothing and returns false.
  bool SetLevel(std::int32_t level);
  std::int32_t Level() const { return level_.load(); }
  // Samples scaled by volume/1000 times level/1000, clipped to 16 bits.
  static void ApplyGain(std::int16_t* samples, int count, std::int32_t volume, std::int32_t level);

  // Gives the audio device back once the sound has played to its end. Cheap (one atomic
  // read while nothing has ended); meant to be called on every refresh tick.
  void ReleaseDeviceIfDone();

 private:
  enum class State { Closed, Opened, Playing, Ended, Stopped };

  void CheckFile() const;
  void AcquireDevice();
  void ReleaseDevice() noexcept;
  void LoadMusic();
  std::int32_t MixerPosition() const;
  static void Gain(void* udata, std::uint8_t* stream, int len);

  const std::chrono::milliseconds unloadAfter_;
  const Mixer* mixer_ = nullptr;  // while the device is held
  std::string fileName_;
  State state_ = State::Closed;
  Mix_Music* music_ = nullptr;
  bool deviceHeld_ = false;
  std::int32_t durationMs_ = -1;
  std::int32_t positionMs_ = 0;  // position while not playing
  std::atomic<std::int32_t> volume_{MaxVolume};
  static constexpr std::int32_t kUnchangedLevel = 1000;
  std::atomic<std::int32_t> level_{kUnchangedLevel};
};

}  // namespace platform
