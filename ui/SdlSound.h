#pragma once
// The voice, played with SDL_mixer on one channel: starting a clip halts the
// one playing. SDL mixes on its own thread; starting a clip takes a few
// microseconds and never waits for the audio device. All clips are loaded
// once, at start-up.
#include <filesystem>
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

  bool HasDevice() const { return open_; }

 private:
  bool open_ = false;
  std::map<std::string, Mix_Chunk*, std::less<>> clips_;
};

}  // namespace totepon
