#pragma once
// The voice in the page: the clips are played by the page (voice.js, Web
// Audio); the game names each by its stem.
#include "SoundPlayer.h"

namespace totepon {

class PageSound : public SoundPlayer {
 public:
  void PlayClip(Clip clip) override;
  void StopClip() override;
  void WakeUp() override;
  void Rest() override;
};

}  // namespace totepon
