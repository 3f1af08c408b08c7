// The SDL2_mixer half of the stand-in (see StandIn.h): opens and closes a
// device that plays nothing, along the plans, and checks that the mixer is
// called only in turn.
#include <SDL_mixer.h>

#include <filesystem>
#include <string>

#include "StandIn.h"

using namespace standin;

namespace {

// A loaded clip: the chunk the game holds, with the clip's name.
struct Clip {
  Mix_Chunk chunk{};
  std::string stem;
};

// The voice's format: 22050 Hz, mono, 16 bits, so 44.1 bytes a millisecond.
constexpr double kBytesPerMs = 44.1;

// The hook the game counts the device's buffers with. The stand-in has no
// device clock of its own: it counts one buffer mixed at each Mix_Playing
// while the device is open, as a real device mixes about one between the
// game's polls.
void(SDLCALL* postMix)(void*, Uint8*, int) = nullptr;
void* postMixArgument = nullptr;

// Checks, under the guard, that the device is open for a call; reports the
// call otherwise.
bool OpenFor(const char* call) {
  const State& state = Shared();
  if (state.open) return true;
  std::string what = std::string(call) + (state.started ? " while the device is closed" : " before SDL started");
  Violation(what.c_str());
  return false;
}

}  // namespace

extern "C" {

int Mix_OpenAudioDevice(int, Uint16, int, int, const char*, int) {
  {
    Guard guard;
    State& state = Shared();
    if (!state.started) Violation("Mix_OpenAudioDevice before SDL started");
    if (state.open || state.opening) Violation("Mix_OpenAudioDevice while the device is open or opening");
    state.opening = true;
  }
  const bool ok = Perform(Call::Open);
  {
    Guard guard;
    Shared().opening = false;
    Shared().open = ok;
  }
  Log(ok ? "open ok" : "open fail");
  if (!ok) SetError("the stand-in device would not open");
  return ok ? 0 : -1;
}

void Mix_CloseAudio(void) {
  {
    Guard guard;
    if (!Shared().open) Violation("Mix_CloseAudio while the device is closed");
    // From the start of a close on, no other mixer call is in turn.
    Shared().open = false;
    Shared().playingUntilMs = 0;
    Shared().silenceBeforeClose = Shared().silentBuffers;
  }
  Perform(Call::Close);
  Log("close");
}

int Mix_AllocateChannels(int channels) {
  Guard guard;
  OpenFor("Mix_AllocateChannels");
  return channels;
}

Mix_Chunk* Mix_LoadWAV(const char* file) {
  std::error_code error;
  const std::filesystem::path path(file);
  const auto size = std::filesystem::file_size(path, error);
  {
    Guard guard;
    if (!OpenFor("Mix_LoadWAV")) return nullptr;
  }
  if (error) {
    SetError("no such file");
    return nullptr;
  }
  auto* clip = new Clip;
  clip->stem = path.stem().string();
  clip->chunk.alen = size > 44 ? static_cast<Uint32>(size - 44) : 0;
  clip->chunk.allocated = 1;
  clip->chunk.volume = MIX_MAX_VOLUME;
  return &clip->chunk;
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
  {
    Guard guard;
    if (!Shared().started) Violation("Mix_FreeChunk after SDL_Quit or before SDL started");
  }
  // The chunk is the first member of its Clip.
  delete reinterpret_cast<Clip*>(chunk);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int) {
  Guard guard;
  if (!OpenFor("Mix_PlayChannel")) return -1;
  Shared().playingUntilMs = NowMs() + static_cast<long long>(chunk->alen / kBytesPerMs);
  Log(("play " + reinterpret_cast<Clip*>(chunk)->stem).c_str());
  return channel < 0 ? 0 : channel;
}

int Mix_HaltChannel(int) {
  Guard guard;
  if (!OpenFor("Mix_HaltChannel")) return 0;
  Shared().playingUntilMs = 0;
  Log("halt");
  return 0;
}

int Mix_Playing(int) {
  Guard guard;
  if (!OpenFor("Mix_Playing")) return 0;
  const bool playing = NowMs() < Shared().playingUntilMs;
  Shared().silentBuffers = playing ? 0 : Shared().silentBuffers + 1;
  if (postMix) postMix(postMixArgument, nullptr, 0);
  return playing ? 1 : 0;
}

void Mix_SetPostMix(void(SDLCALL* function)(void*, Uint8*, int), void* argument) {
  Guard guard;
  OpenFor("Mix_SetPostMix");
  postMix = function;
  postMixArgument = argument;
}

}  // extern "C"
