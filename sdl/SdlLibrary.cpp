/*
 * Looks up SDL's functions by name at run time and hands them out as tables of function pointers.
 * Each Load makes its own table, resolves the names in turn through Find, and gives the table out
 * only when every pointer is set. The voice's table needs both libraries, the gamepads' SDL2
 * alone. Callers of either table share one lock.
 */
#include "SdlLibrary.h"

#include <QLibrary>

namespace totepon {
namespace {

// The libraries by the names the system's loader knows them by.
#ifdef Q_OS_WIN
QLibrary Sdl2() { return QLibrary(QStringLiteral("SDL2")); }
QLibrary Sdl2Mixer() { return QLibrary(QStringLiteral("SDL2_mixer")); }
#else
// The 0 is the version in the file's name: on Linux this looks for libSDL2-2.0.so.0.
QLibrary Sdl2() { return QLibrary(QStringLiteral("SDL2-2.0"), 0); }
QLibrary Sdl2Mixer() { return QLibrary(QStringLiteral("SDL2_mixer-2.0"), 0); }
#endif

template <typename Function>
bool Find(QLibrary& library, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(library.resolve(name));
  // resolve loads the library on first use, so a null result has two causes: a loaded library
  // lacks the function, or the library itself did not load.
  if (!function && library.isLoaded()) {
    error = library.fileName().toStdString() + " has no " + name;
  } else if (!function) {
    error = library.errorString().toStdString();
  }
  return function != nullptr;
}

}  // namespace

// Uses the caller's locals sdl and error; the one name gives both the string looked up and the
// field filled, so the two cannot differ.
#define TOTEPON_FIND(library, name) Find(library, #name, sdl->name, error)

std::unique_ptr<const SdlLibrary> SdlLibrary::Load(std::string& error) {
  QLibrary sdl2 = Sdl2();
  QLibrary mixer = Sdl2Mixer();
  auto sdl = std::make_unique<SdlLibrary>();
  // The && chain stops at the first failure, so error tells of that one.
  const bool found = TOTEPON_FIND(sdl2, SDL_SetMainReady) && TOTEPON_FIND(sdl2, SDL_SetHint) &&
                     TOTEPON_FIND(sdl2, SDL_InitSubSystem) && TOTEPON_FIND(sdl2, SDL_GetError) &&
                     TOTEPON_FIND(sdl2, SDL_QuitSubSystem) && TOTEPON_FIND(sdl2, SDL_WasInit) &&
                     TOTEPON_FIND(sdl2, SDL_Quit) && TOTEPON_FIND(mixer, Mix_OpenAudioDevice) &&
                     TOTEPON_FIND(mixer, Mix_AllocateChannels) && TOTEPON_FIND(mixer, Mix_LoadWAV) &&
                     TOTEPON_FIND(mixer, Mix_FreeChunk) && TOTEPON_FIND(mixer, Mix_PlayChannel) &&
                     TOTEPON_FIND(mixer, Mix_HaltChannel) && TOTEPON_FIND(mixer, Mix_Playing) &&
                     TOTEPON_FIND(mixer, Mix_SetPostMix) && TOTEPON_FIND(mixer, Mix_CloseAudio);
  if (!found) return nullptr;
  return sdl;
}

std::unique_ptr<const SdlPadLibrary> SdlPadLibrary::Load(std::string& error) {
  QLibrary sdl2 = Sdl2();
  auto sdl = std::make_unique<SdlPadLibrary>();
  const bool found = TOTEPON_FIND(sdl2, SDL_SetHint) && TOTEPON_FIND(sdl2, SDL_InitSubSystem) &&
                     TOTEPON_FIND(sdl2, SDL_QuitSubSystem) && TOTEPON_FIND(sdl2, SDL_WasInit) &&
                     TOTEPON_FIND(sdl2, SDL_Quit) && TOTEPON_FIND(sdl2, SDL_GetError) &&
                     TOTEPON_FIND(sdl2, SDL_PollEvent) && TOTEPON_FIND(sdl2, SDL_NumJoysticks) &&
                     TOTEPON_FIND(sdl2, SDL_GameControllerOpen) && TOTEPON_FIND(sdl2, SDL_GameControllerClose) &&
                     TOTEPON_FIND(sdl2, SDL_GameControllerGetJoystick) && TOTEPON_FIND(sdl2, SDL_JoystickInstanceID) &&
                     TOTEPON_FIND(sdl2, SDL_GameControllerGetButton) && TOTEPON_FIND(sdl2, SDL_GameControllerGetAxis);
  if (!found) return nullptr;
  return sdl;
}

#undef TOTEPON_FIND

// The static is made once, on the first call, even when two threads call together.
std::mutex& SdlStartStopLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace totepon
