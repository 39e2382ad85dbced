/*
 * Loads SDL2_mixer at run time, fills one shared table of function pointers from it and unloads it
 * after a quiet period. OpenMixer hands out the table and CloseMixerAfter schedules the unload;
 * both advance one counter, so a scheduled close takes effect only if neither has run since.
 * Between calls, a non-null handle means that the table is complete. Nothing here is locked, so
 * both functions and the timer belong on one thread.
 */
#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>
#include <QCoreApplication>
#include <QTimer>

#include <cstdint>

namespace platform {
namespace {

// The soname Debian ships; SDL2 comes with it as its dependency.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

void* gHandle = nullptr;
Mixer gMixer = {};
// Counts opens and closes, so that a close that was due finds out that the library was taken
// again meanwhile.
std::uint64_t gGeneration = 0;

template <typename Function>
bool Find(const char* name, Function& function, std::string& problem) {
  // A lookup through this handle also searches the library's own dependencies, which is how the
  // SDL_ names are found without opening SDL2 separately.
  function = reinterpret_cast<Function>(dlsym(gHandle, name));
  if (function == nullptr) problem = std::string(kLibrary) + " has no " + name;
  return function != nullptr;
}

bool FindAll(std::string& problem) {
  Mixer& m = gMixer;
  // The chain stops at the first name not found, so the message names that one.
  return Find("SDL_SetHint", m.SetHint, problem) &&
         Find("SDL_InitSubSystem", m.InitSubSystem, problem) &&
         Find("SDL_QuitSubSystem", m.QuitSubSystem, problem) &&
         Find("SDL_GetError", m.GetError, problem) &&
         Find("Mix_OpenAudioDevice", m.OpenAudioDevice, problem) &&
         Find("Mix_CloseAudio", m.CloseAudio, problem) &&
         Find("Mix_VolumeMusic", m.VolumeMusic, problem) &&
         Find("Mix_HookMusicFinished", m.HookMusicFinished, problem) &&
         Find("Mix_SetPostMix", m.SetPostMix, problem) && Find("Mix_LoadMUS", m.LoadMUS, problem) &&
         Find("Mix_FreeMusic", m.FreeMusic, problem) &&
         Find("Mix_MusicDuration", m.MusicDuration, problem) &&
         Find("Mix_PlayMusic", m.PlayMusic, problem) &&
         Find("Mix_HaltMusic", m.HaltMusic, problem) &&
         Find("Mix_GetMusicPosition", m.GetMusicPosition, problem);
}

void Unload() {
  // The decoders and SDL let go of what they hold before their code goes.
  if (auto quitMixer = reinterpret_cast<decltype(&Mix_Quit)>(dlsym(gHandle, "Mix_Quit")))
    quitMixer();
  if (auto quitSdl = reinterpret_cast<decltype(&SDL_Quit)>(dlsym(gHandle, "SDL_Quit"))) quitSdl();
  dlclose(gHandle);
  gHandle = nullptr;
  // The old pointers would lead into unmapped code.
  gMixer = {};
}

}  // namespace

const Mixer* OpenMixer(std::string& problem) {
  // Counted even when the library is already loaded: this is what cancels a pending close.
  ++gGeneration;
  if (gHandle != nullptr) return &gMixer;
  gHandle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (gHandle == nullptr) {
    const char* error = dlerror();
    problem = error != nullptr ? error : std::string(kLibrary) + " cannot be loaded";
    return nullptr;
  }
  if (FindAll(problem)) return &gMixer;
  // A partly filled table is never handed out, and the cleared handle lets the next call try the
  // load again.
  dlclose(gHandle);
  gHandle = nullptr;
  gMixer = {};
  return nullptr;
}

void CloseMixerAfter(std::chrono::milliseconds quiet) {
  QCoreApplication* application = QCoreApplication::instance();
  if (gHandle == nullptr || application == nullptr) return;
  // If this close takes number 5 and an OpenMixer then makes it 6, the timer finds 5 outdated and
  // leaves the library loaded.
  const std::uint64_t generation = ++gGeneration;
  QTimer::singleShot(quiet, application, [generation] {
    if (generation == gGeneration && gHandle != nullptr) Unload();
  });
}

}  // namespace platform
