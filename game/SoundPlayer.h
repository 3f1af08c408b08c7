#pragma once
// The voice: one clip at a time, fire and forget.
#include <string_view>

namespace totepon {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the clip of the Sound folder with this stem ("S001", "WdoU"...) and
  // returns at once. A clip still playing is cut off.
  virtual void PlayClip(std::string_view stem) = 0;
  // Cuts the clip playing, if any.
  virtual void StopClip() = 0;
};

}  // namespace totepon
