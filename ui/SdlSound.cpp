/*
 * Opens the audio device and loads the clips on a background task, then plays them on request.
 * Playing, stopping and destruction first go through WaitUntilOpen, so they touch open_ and clips_
 * only once the task has finished writing them, and no lock is needed. If the device fails to
 * open, open_ stays false and those calls do nothing more.
 */
#include "SdlSound.h"

#include <QApplication>
#include <SDL.h>
#include <SDL_mixer.h>
#include <iostream>

namespace totepon {
namespace {
constexpr int kChannel = 0;
}

SdlSound::SdlSound(const std::filesystem::path& soundFolder)
    : opening_(std::async(std::launch::async, [this, soundFolder] { Open(soundFolder); })) {}

// get() empties the future, so valid() is false from then on and later calls return at once.
void SdlSound::WaitUntilOpen() {
  if (opening_.valid()) opening_.get();
}

void SdlSound::Open(const std::filesystem::path& soundFolder) {
  SDL_SetMainReady();
  // Qt runs the program: SDL must not take over SIGINT and SIGTERM, which it
  // would turn into events that nobody reads, leaving the game unkillable.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "totepon: no sound: " << SDL_GetError() << '\n';
    return;
  }
  // 512 sample frames at 22050 Hz last about 23 ms, which adds to the delay before a clip is
  // heard.
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 512) != 0) {
    std::cerr << "totepon: no sound: " << Mix_GetError() << '\n';
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(1);
  std::error_code error;
  if (!std::filesystem::is_directory(soundFolder, error)) {
    std::cerr << "totepon: no voice clips: the folder " << soundFolder.string() << " is missing\n";
    return;
  }
  for (std::string_view stem : kStems) {
    const std::filesystem::path file = soundFolder / (std::string(stem) + ".wav");
    // The path goes to SDL as UTF-8, whatever the folder is called.
    const std::u8string name = file.u8string();
    Mix_Chunk* chunk = Mix_LoadWAV(reinterpret_cast<const char*>(name.c_str()));
    if (!chunk && !std::filesystem::exists(file, error)) {
      std::cerr << "totepon: clip " << file.string() << " is missing\n";
    } else if (!chunk) {
      std::cerr << "totepon: clip " << file.string() << " cannot be played: " << Mix_GetError() << '\n';
    }
    // A failed clip is stored as null, which PlayClip treats like an unknown stem.
    clips_.emplace(stem, chunk);
  }
}

SdlSound::~SdlSound() {
  WaitUntilOpen();
  if (!open_) return;
  // Playback must stop before the chunks are freed, because the mixer reads their samples while
  // playing.
  Mix_HaltChannel(-1);
  for (auto& [stem, chunk] : clips_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::PlayClip(std::string_view stem) {
  WaitUntilOpen();
  if (!open_) return;
  const auto clip = clips_.find(stem);
  if (clip == clips_.end() || !clip->second) {
    Mix_HaltChannel(kChannel);
    QApplication::beep();
    return;
  }
  Mix_PlayChannel(kChannel, clip->second, 0);
}

void SdlSound::StopClip() {
  WaitUntilOpen();
  if (open_) Mix_HaltChannel(kChannel);
}

}  // namespace totepon
