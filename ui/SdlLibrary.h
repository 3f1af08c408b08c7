#pragma once
// SDL2 and SDL2_mixer, loaded by the voice's own thread rather than with the
// program: the mixer brings some forty libraries of codecs and sound servers,
// and loading them at start-up would hold back the window's first frame.
#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace totepon {

// The SDL functions the voice calls, by their SDL names.
struct SdlLibrary {
  decltype(&::SDL_SetMainReady) SDL_SetMainReady = nullptr;
  decltype(&::SDL_SetHint) SDL_SetHint = nullptr;
  decltype(&::SDL_InitSubSystem) SDL_InitSubSystem = nullptr;
  decltype(&::SDL_GetError) SDL_GetError = nullptr;
  decltype(&::SDL_Quit) SDL_Quit = nullptr;
  decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice = nullptr;
  decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV) Mix_LoadWAV = nullptr;
  decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
  decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
  decltype(&::Mix_Playing) Mix_Playing = nullptr;
  decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;

  // Loads both libraries and finds every function; on failure returns null
  // and tells why in error. The libraries stay loaded until the program ends.
  static std::unique_ptr<const SdlLibrary> Load(std::string& error);
};

}  // namespace totepon
