#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <string>

namespace platform {

// The functions of SDL2_mixer and SDL2 that the player calls, found in the libraries opened at
// run time: they and the forty libraries they bring hold some 4.5 MB, and a chime plays at most
// twice an hour.
struct Mixer {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_GetError) GetError;
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_HookMusicFinished) HookMusicFinished;
  decltype(&Mix_SetPostMix) SetPostMix;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_MusicDuration) MusicDuration;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_GetMusicPosition) GetMusicPosition;
};

// The library as opened, or nullptr with the reason in `problem` when it is missing or lacks a
// function. Cancels a close that was due.
const Mixer* OpenMixer(std::string& problem);

// Closes the library once `quiet` has passed without another OpenMixer. It takes the
// application's event loop; without an application object the library stays open.
void CloseMixerAfter(std::chrono::milliseconds quiet);

}  // namespace platform
