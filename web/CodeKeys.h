#pragma once
// The answer keys in a browser, by their place on the keyboard
// (KeyboardEvent.code: KeyA, KeyZ, KeyF, KeyC), whatever letter the layout
// puts there: for each whether it is down and whether it was pressed since it
// was last read. A touch button acts as the key it stands for, and a
// gamepad's control as the key it answers with.
//
// The keyboard (with the touch buttons) and the gamepads hold a key each on
// their own: the key is down while either holds it, and goes up only once
// both have let go. A press by one while the other already holds the key is
// no new press.
#include <array>
#include <optional>
#include <string_view>

#include "KeyState.h"

namespace totepon {

// Who holds a key down.
enum class KeyHolder { Keyboard, Pads };

class CodeKeys : public KeyState {
 public:
  // The answer key at a KeyboardEvent.code, if any.
  static std::optional<Key> KeyAt(std::string_view code);

  bool Read(Key key) override;
  // A key went down (auto-repeats included: they change nothing) or up.
  void Down(Key key, KeyHolder holder = KeyHolder::Keyboard);
  void Up(Key key, KeyHolder holder = KeyHolder::Keyboard);
  // The page lost the focus: a release may never come, so every key is up,
  // whoever held it.
  void ReleaseAll();

 private:
  struct State {
    std::array<bool, 2> heldBy{};  // by KeyHolder
    bool pressed = false;
    bool Down() const { return heldBy[0] || heldBy[1]; }
  };
  std::array<State, 4> keys_{};  // A, Z, F, C
};

}  // namespace totepon
