#pragma once
// The answer keys as the game reads them, for both front ends: for each key
// whether it is down now and whether it was pressed since it was last read.
//
// The keyboard (with the page's touch buttons) and the gamepads each hold a
// key on their own, but the game sees one key: it is down while either
// holds it, and goes up only once both have let go. A press is the key
// going from up to down, so a press by one while the other already holds
// the key is no new press, and a key held by one holder goes down again
// (auto-repeat) without counting twice.
#include <array>

#include "KeyState.h"

namespace totepon {

// Who holds a key down.
enum class KeyHolder { Keyboard, Pads };

class LatchedKeys : public KeyState {
 public:
  bool Read(Key key) override;
  // A holder pressed the key or let it go.
  void Down(Key key, KeyHolder holder);
  void Up(Key key, KeyHolder holder);
  // The front end lost the keyboard: every key is up, whoever held it (a
  // release may never come), and a press not yet read is forgotten, so
  // that what a player did as the focus went away is no answer.
  void ReleaseAll();

 private:
  struct State {
    std::array<bool, 2> heldBy{};  // by KeyHolder
    bool pressed = false;          // since the last read
    bool Down() const { return heldBy[0] || heldBy[1]; }
  };
  std::array<State, kAnswerKeys.size()> keys_{};
};

}  // namespace totepon
