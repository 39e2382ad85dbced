#include "platform/audio/MediaPlayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>

#include "platform/storage/FileErrors.h"

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;  // ~23 ms: the latency of a start and of a volume step

// Set by SDL_mixer when the music stream ends, on the audio thread (or inside Mix_HaltMusic).
std::atomic<bool> gMusicFinished{false};
// SDL_mixer has one music stream: the player whose sound holds it.
MediaPlayer* gDeviceOwner = nullptr;

void OnMusicFinished() {
  gMusicFinished.store(true);
  // The device is given back on the player's thread as soon as it gets there, not only at the
  // next call that looks: nothing else may look for a minute while the ornament is hidden.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(
        application,
        [] {
          if (gDeviceOwner != nullptr) gDeviceOwner->ReleaseDeviceIfDone();
        },
        Qt::QueuedConnection);
  }
}

// A message about the sound file: `pattern` names it as %1 and goes on with `more` from %2.
MediaError FileError(MediaError::Kind kind, const char* pattern, const std::string& file,
                     std::vector<Message> more = {}) {
  more.insert(more.begin(), Message::Verbatim(file));
  return MediaError(kind, Message(pattern, std::move(more)));
}

}  // namespace

MediaPlayer::~MediaPlayer() {
  Close();
}

void MediaPlayer::CheckFile() const {
  using Kind = MediaError::Kind;
  struct stat st = {};
  if (::stat(fileName_.c_str(), &st) != 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR || fileName_.empty()) {
      throw FileError(Kind::Missing,
                      QT_TRANSLATE_NOOP("Errors", "The sound file \"%1\" does not exist"),
                      fileName_);
    }
    throw FileError(Kind::Unreadable,
                    QT_TRANSLATE_NOOP("Errors", "The sound file \"%1\" cannot be read: %2"),
                    fileName_, {FileProblem(err)});
  }
  if (S_ISDIR(st.st_mode)) {
    throw FileError(Kind::Directory,
                    QT_TRANSLATE_NOOP("Errors", "\"%1\" is a folder, not a sound file"), fileName_);
  }
  if (!S_ISREG(st.st_mode)) {
    throw FileError(Kind::NotRegular, QT_TRANSLATE_NOOP("Errors", "\"%1\" is not a regular file"),
                    fileName_);
  }
  const int fd = ::open(fileName_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    throw FileError(Kind::Unreadable,
                    QT_TRANSLATE_NOOP("Errors", "The sound file \"%1\" cannot be read: %2"),
                    fileName_, {FileProblem(err)});
  }
  ::close(fd);
  if (st.st_size == 0) {
    throw FileError(Kind::Empty, QT_TRANSLATE_NOOP("Errors", "The sound file \"%1\" is empty"),
                    fileName_);
  }
}

void MediaPlayer::AcquireDevice() {
  if (deviceHeld_) return;
  if (gDeviceOwner != nullptr && gDeviceOwner != this) gDeviceOwner->Close();
  std::string problem;
  const Mixer* mixer = OpenMixer(problem);
  const auto noDevice = [&](const std::string& reason) {
    CloseMixerAfter(unloadAfter_);
    return MediaError(MediaError::Kind::NoDevice,
                      Message(QT_TRANSLATE_NOOP("Errors", "No audio device is available: %1"),
                              {Message::Verbatim(reason)}));
  };
  if (mixer == nullptr) throw noDevice(problem);
  // Without this hint SDL takes over SIGINT and SIGTERM and the program no longer ends on them.
  mixer->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (mixer->InitSubSystem(SDL_INIT_AUDIO) != 0) throw noDevice(mixer->GetError());
  // No format changes allowed: SDL converts, so the gain effect always sees 16-bit stereo.
  if (mixer->OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
    const std::string error = mixer->GetError();
    mixer->QuitSubSystem(SDL_INIT_AUDIO);
    throw noDevice(error);
  }
  // The volume is applied by Gain alone, at full precision; the mixer's own 128 steps
  // stay at full level.
  mixer->VolumeMusic(MIX_MAX_VOLUME);
  mixer->HookMusicFinished(OnMusicFinished);
  mixer->SetPostMix(&MediaPlayer::Gain, this);
  mixer_ = mixer;
  deviceHeld_ = true;
  gDeviceOwner = this;
}

void MediaPlayer::ReleaseDevice() noexcept {
  if (music_ != nullptr) {
    mixer_->HaltMusic();
    mixer_->FreeMusic(music_);
    music_ = nullptr;
  }
  if (!deviceHeld_) return;
  mixer_->SetPostMix(nullptr, nullptr);
  mixer_->HookMusicFinished(nullptr);
  mixer_->CloseAudio();
  mixer_->QuitSubSystem(SDL_INIT_AUDIO);
  mixer_ = nullptr;
  CloseMixerAfter(unloadAfter_);
  deviceHeld_ = false;
  if (gDeviceOwner == this) gDeviceOwner = nullptr;
}

void MediaPlayer::LoadMusic() {
  music_ = mixer_->LoadMUS(fileName_.c_str());
  if (music_ == nullptr) {
    throw FileError(
        MediaError::Kind::Unsupported,
        QT_TRANSLATE_NOOP("Errors", "The sound file \"%1\" is not an mp3 file or is damaged"),
        fileName_);
  }
  const double seconds = mixer_->MusicDuration(music_);
  durationMs_ = seconds > 0 ? static_cast<std::int32_t>(std::lround(seconds * 1000.0)) : -1;
}

void MediaPlayer::Open() {
  Close();
  CheckFile();
  AcquireDevice();
  try {
    LoadMusic();
  } catch (...) {
    ReleaseDevice();
    throw;
  }
  state_ = State::Opened;
  positionMs_ = 0;
  volume_.store(MaxVolume);
}

bool MediaPlayer::Play() {
  if (!IsOpen()) return false;
  try {
    if (!deviceHeld_) {  // played out or stopped earlier: take the device again
      AcquireDevice();
      LoadMusic();
    }
  } catch (const MediaError&) {
    ReleaseDevice();
    return false;
  }
  gMusicFinished.store(false);
  if (mixer_->PlayMusic(music_, 0) != 0) return false;
  state_ = State::Playing;
  positionMs_ = 0;
  return true;
}

void MediaPlayer::Stop() {
  if (!IsOpen()) {
    throw MediaError(MediaError::Kind::NotOpen,
                     Message(QT_TRANSLATE_NOOP("Errors", "No sound is open")));
  }
  ReleaseDeviceIfDone();
  if (state_ != State::Playing) return;
  positionMs_ = MixerPosition();
  ReleaseDevice();
  state_ = State::Stopped;
}

void MediaPlayer::Close() noexcept {
  ReleaseDevice();
  state_ = State::Closed;
  positionMs_ = 0;
  durationMs_ = -1;
}

bool MediaPlayer::IsPlaying() {
  ReleaseDeviceIfDone();
  return state_ == State::Playing;
}

std::int32_t MediaPlayer::Position() {
  ReleaseDeviceIfDone();
  return state_ == State::Playing ? MixerPosition() : positionMs_;
}

std::int32_t MediaPlayer::MixerPosition() const {
  const double seconds = music_ != nullptr ? mixer_->GetMusicPosition(music_) : -1.0;
  return seconds >= 0 ? static_cast<std::int32_t>(seconds * 1000.0) : positionMs_;
}

bool MediaPlayer::SetVolume(std::int32_t volume) {
  if (!IsOpen() || volume < 0 || volume > MaxVolume) return false;
  volume_.store(volume);
  return true;
}

void MediaPlayer::ReleaseDeviceIfDone() {
  if (state_ != State::Playing || !gMusicFinished.load()) return;
  // Played to its end: report the end from now on, as the decoder no longer runs.
  const std::int32_t last = MixerPosition();
  positionMs_ = durationMs_ >= 0 ? durationMs_ : last;
  ReleaseDevice();
  state_ = State::Ended;
}

// Post-mix effect on the audio thread: an exact linear gain of volume/1000.
bool MediaPlayer::SetLevel(std::int32_t level) {
  if (level < 0) return false;
  level_.store(level);
  return true;
}

void MediaPlayer::ApplyGain(std::int16_t* samples, int count, std::int32_t volume,
                            std::int32_t level) {
  const std::int64_t scale = std::int64_t{volume} * level;
  constexpr std::int64_t kWhole = std::int64_t{MaxVolume} * kUnchangedLevel;
  if (scale == kWhole) return;
  for (int i = 0; i < count; ++i) {
    const std::int64_t scaled = samples[i] * scale / kWhole;
    samples[i] = static_cast<std::int16_t>(std::clamp<std::int64_t>(scaled, INT16_MIN, INT16_MAX));
  }
}

void MediaPlayer::Gain(void* udata, std::uint8_t* stream, int len) {
  const auto* player = static_cast<const MediaPlayer*>(udata);
  ApplyGain(reinterpret_cast<std::int16_t*>(stream), len / static_cast<int>(sizeof(std::int16_t)),
            player->volume_.load(), player->level_.load());
}

}  // namespace platform
