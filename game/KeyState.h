#pragma once
// The state of the answer keys.
#include "Keys.h"

namespace totepon {

class KeyState {
 public:
  virtual ~KeyState() = default;
  // Whether the key is down now or has been pressed since the last read of
  // it. Every read forgets that key's earlier presses.
  virtual bool Read(Key key) = 0;
};

}  // namespace totepon
