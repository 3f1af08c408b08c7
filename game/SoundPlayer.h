#pragma once
// The voice: one clip at a time, fire and forget.
#include "Clips.h"

namespace totepon {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the clip and returns at once. A clip still playing is cut off.
  virtual void PlayClip(Clip clip) = 0;
  // Cuts the clip playing, if any.
  virtual void StopClip() = 0;
  // A game is starting: have the voice ready for its first clip, which comes
  // 100 ms from now. A clip that falls due before the voice is ready is lost.
  virtual void WakeUp() = 0;
  // No clip comes until the next WakeUp: once the clip playing has ended the
  // sound system may rest (no stream runs on the sound server meanwhile).
  virtual void Rest() = 0;
};

}  // namespace totepon
