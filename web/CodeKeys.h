#pragma once
// The answer keys in a browser, by their place on the keyboard
// (KeyboardEvent.code: KeyA, KeyZ, KeyF, KeyC), whatever letter the layout
// puts there: for each whether it is down and whether it was pressed since it
// was last read. A touch button acts as the key it stands for.
#include <array>
#include <optional>
#include <string_view>

#include "KeyState.h"

namespace totepon {

class CodeKeys : public KeyState {
 public:
  // The answer key at a KeyboardEvent.code, if any.
  static std::optional<Key> KeyAt(std::string_view code);

  bool Read(Key key) override;
  // A key went down (auto-repeats included: they change nothing) or up.
  void Down(Key key);
  void Up(Key key);
  // The page lost the focus: a release may never come, so every key is up.
  void ReleaseAll();

 private:
  struct State {
    bool down = false;
    bool pressed = false;
  };
  std::array<State, 4> keys_{};  // A, Z, F, C
};

}  // namespace totepon
