#pragma once
// SDL2 and SDL2_mixer, loaded at run time rather than with the program: the
// mixer brings some forty libraries of codecs and sound servers, and loading
// them at start-up would hold back the window's first frame. The voice loads
// both on its own thread; the gamepads load SDL2 alone after the first
// frame. Where SDL is missing, the game runs silent and without pads.
#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <mutex>
#include <string>

namespace totepon {

// The SDL functions the voice calls, by their SDL names.
struct SdlLibrary {
  decltype(&::SDL_SetMainReady) SDL_SetMainReady = nullptr;
  decltype(&::SDL_SetHint) SDL_SetHint = nullptr;
  decltype(&::SDL_InitSubSystem) SDL_InitSubSystem = nullptr;
  decltype(&::SDL_GetError) SDL_GetError = nullptr;
  decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem = nullptr;
  decltype(&::SDL_WasInit) SDL_WasInit = nullptr;
  decltype(&::SDL_Quit) SDL_Quit = nullptr;
  decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice = nullptr;
  decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV) Mix_LoadWAV = nullptr;
  decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
  decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
  decltype(&::Mix_Playing) Mix_Playing = nullptr;
  decltype(&::Mix_SetPostMix) Mix_SetPostMix = nullptr;
  decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;

  // Loads both libraries and finds every function; on failure returns null
  // and tells why in error. The libraries stay loaded until the program ends.
  static std::unique_ptr<const SdlLibrary> Load(std::string& error);
};

// The SDL functions the gamepads call.
struct SdlPadLibrary {
  decltype(&::SDL_SetHint) SDL_SetHint = nullptr;
  decltype(&::SDL_InitSubSystem) SDL_InitSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem = nullptr;
  decltype(&::SDL_WasInit) SDL_WasInit = nullptr;
  decltype(&::SDL_Quit) SDL_Quit = nullptr;
  decltype(&::SDL_GetError) SDL_GetError = nullptr;
  decltype(&::SDL_PollEvent) SDL_PollEvent = nullptr;
  decltype(&::SDL_NumJoysticks) SDL_NumJoysticks = nullptr;
  decltype(&::SDL_GameControllerOpen) SDL_GameControllerOpen = nullptr;
  decltype(&::SDL_GameControllerClose) SDL_GameControllerClose = nullptr;
  decltype(&::SDL_GameControllerGetJoystick) SDL_GameControllerGetJoystick = nullptr;
  decltype(&::SDL_JoystickInstanceID) SDL_JoystickInstanceID = nullptr;
  decltype(&::SDL_GameControllerGetButton) SDL_GameControllerGetButton = nullptr;
  decltype(&::SDL_GameControllerGetAxis) SDL_GameControllerGetAxis = nullptr;

  // Loads SDL2 and finds every function; on failure returns null and tells
  // why in error.
  static std::unique_ptr<const SdlPadLibrary> Load(std::string& error);
};

// Starting and ending SDL's parts (SDL_SetHint, SDL_InitSubSystem,
// SDL_QuitSubSystem, SDL_Quit) is not safe from two threads at once: the
// voice's thread and the window's hold this lock around them. SDL ends whole
// once neither uses it.
std::mutex& SdlStartStopLock();

}  // namespace totepon
