#pragma once
// The voice, played with SDL_mixer on one channel: starting a clip halts the
// one playing. SDL mixes on its own thread; starting a clip takes a few
// microseconds and never waits for the audio device. The device is opened and
// all clips are loaded once, at start-up, on a thread of their own, so the
// window shows without waiting for them; the first clip waits if need be.
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>

#include "SoundPlayer.h"

struct Mix_Chunk;

namespace totepon {

class SdlSound : public SoundPlayer {
 public:
  // The stems of every clip the game plays.
  static constexpr std::string_view kStems[] = {"S001", "S002", "WdoU", "WdoD", "WdnU", "WdnD", "RdoU",
                                                "RdoD", "RdnU", "RdnD", "End001", "End002", "End003"};

  // Opens the audio device and loads the clips of soundFolder. Without an
  // audio device the game is silent; a clip that cannot be loaded plays the
  // desktop's beep instead. Each problem is told once on stderr.
  explicit SdlSound(const std::filesystem::path& soundFolder);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void PlayClip(std::string_view stem) override;
  void StopClip() override;

 private:
  void Open(const std::filesystem::path& soundFolder);
  void WaitUntilOpen();

  // The voice is at 22050 Hz, mono: the clips need no converting, and their
  // samples take little memory.
  bool open_ = false;
  std::map<std::string, Mix_Chunk*, std::less<>> clips_;
  std::future<void> opening_;  // last: the other members exist before its thread starts
};

}  // namespace totepon
