// Chimes on the hour or half hour, and the default sound's swell and fade.
#include "forms/uFrmVQCountdownClock.h"
#include "platform/storage/DataFolders.h"
#include "sound/Chime.h"
#include "sound/mpvolume.h"

sound::ChimeVolume TfrmVQCountdownClock::ChosenVolume() const {
  return static_cast<sound::ChimeVolume>(Volumes->checkedAction()->data().toInt());
}

void TfrmVQCountdownClock::ChimeTest() {
  const int minute = platform::DecodeDateTime(env_.Clock->Now()).Minute;
  const auto frequency = EveryHalfHour1->isChecked() ? sound::ChimeFrequency::EveryHalfHour
                         : EveryHour1->isChecked()   ? sound::ChimeFrequency::EveryHour
                                                     : sound::ChimeFrequency::Never;
  const bool due = sound::ChimeDue(minute, FLastMinute, frequency);
  // Recorded before playing: a chime that fails is reported once, not on every tick of its minute.
  FLastMinute = minute;
  MediaPlayer1.ReleaseDeviceIfDone();
  if (due) PlaySound();
}

void TfrmVQCountdownClock::PlaySound() {
  if (Never1->isChecked()) return;
  PlayNow1Click();
}

void TfrmVQCountdownClock::PlayNow1Click() {
  MediaPlayer1.Close();
  const std::optional<std::filesystem::path> file =
      platform::FindDataFile(DataFolders(), sound::SoundsFolder, FSoundName, sound::SoundExtension);
  if (!file) {
    throw platform::MediaError(
        platform::MediaError::Kind::Missing,
        platform::Message(QT_TRANSLATE_NOOP("Errors", "There is no sound named \"%1\""),
                          {platform::Message::Verbatim(FSoundName)}));
  }
  std::error_code unknown;
  if (!std::filesystem::exists(*file, unknown) && !unknown) {
    throw platform::MediaError(
        platform::MediaError::Kind::Missing,
        platform::NotFoundMessage(
            QT_TRANSLATE_NOOP("Errors", "There is no sound file \"%1\" in %2"), DataFolders(),
            sound::SoundsFolder, FSoundName + std::string(sound::SoundExtension)));
  }
  MediaPlayer1.SetFileName(file->string());
  MediaPlayer1.Open();
  mpvolume::SetPlayerVolume(MediaPlayer1, sound::StartVolume(FSoundName));
  VolumeClick();
  MediaPlayer1.Play();
  // Only the default sound has an envelope to run.
  if (sound::IsDefaultSound(FSoundName)) {
    tFade.SetEnabled(true);
  } else {
    tFade.SetEnabled(false);
  }
}

// Runs only while the envelope can still change what is heard: a sound that has ended (one
// shorter than the hold) or another sound chosen meanwhile stops it.
void TfrmVQCountdownClock::tFadeTimer() {
  if (!sound::IsDefaultSound(FSoundName) || !MediaPlayer1.IsPlaying()) {
    tFade.SetEnabled(false);
    return;
  }
  if (sound::FadeStep(MediaPlayer1) == sound::FadeResult::Finished) tFade.SetEnabled(false);
}

void TfrmVQCountdownClock::inmSoundsClick(QAction* sender) {
  FSoundName = FileItemName(*sender);
  PlaySound();
  OnDrawWidget();
}

void TfrmVQCountdownClock::VolumeClick() {
  MediaPlayer1.SetLevel(sound::ChimeLevel(ChosenVolume(), FSoundName));
}
