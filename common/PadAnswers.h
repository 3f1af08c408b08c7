#pragma once
// What a gamepad answers, read the same way by both front ends. The pad's
// controls are named by their place on a standard pad, the layout SDL's
// GameController and the browser's "standard" Gamepad mapping both give,
// whatever the pad prints on its buttons. The left side moves the white
// flag, the right side the red one: up raises it, down lowers it.
//
// A stick counts as pushed only past a clear share of its travel, and as
// let go only once well back towards the middle, so a resting or drifting
// stick never answers and a stick held near the line does not flicker.
#include <array>
#include <map>
#include <vector>

#include "Keys.h"

namespace totepon {

// The buttons the game reads, by their place.
enum class PadButton { DpadUp, DpadDown, FaceTop, FaceBottom, Start };
// The sticks the game reads; each by its up-down axis, from -1 (all the way
// up) through 0 (at rest) to +1 (all the way down).
enum class PadStick { Left, Right };

struct PadButtonAnswer {
  PadButton button;
  Key key;
};
inline constexpr std::array<PadButtonAnswer, 4> kPadButtonAnswers = {{
    {PadButton::DpadUp, Key::A},      // white up
    {PadButton::DpadDown, Key::Z},    // white down
    {PadButton::FaceTop, Key::F},     // red up (Y, △)
    {PadButton::FaceBottom, Key::C},  // red down (A, ✕)
}};

struct PadStickAnswer {
  PadStick stick;
  Key up;
  Key down;
};
inline constexpr std::array<PadStickAnswer, 2> kPadStickAnswers = {{
    {PadStick::Left, Key::A, Key::Z},
    {PadStick::Right, Key::F, Key::C},
}};

// A stick presses once pushed this far, and lets go once back within
// kStickRelease of the middle.
inline constexpr double kStickPress = 0.6;
inline constexpr double kStickRelease = 0.35;

// One pad's controls as it reports them at one moment.
struct PadReading {
  std::array<bool, 5> buttons{};   // by PadButton
  std::array<double, 2> sticks{};  // by PadStick
};

// One pad's answer keys and Start, as last read.
class PadAnswers {
 public:
  void Update(const PadReading& reading);
  bool Holds(Key key) const;
  bool HoldsStart() const { return start_; }

 private:
  std::array<int, 2> stickSides_{};  // by PadStick: -1 pushed up, 0 neither, +1 pushed down
  std::array<bool, kAnswerKeys.size()> keys_{};
  bool start_ = false;
};

// What every connected pad together holds, and how that changed.
struct PadChanges {
  std::vector<Key> pressed;   // held by some pad now, by none before
  std::vector<Key> released;  // held by none now, by some pad before
  bool startPressed = false;  // Start pressed on some pad, none held it before
};

// The pads connected, each by the front end's own number for it. A key
// counts as down while any pad holds it.
class PadSet {
 public:
  // Pad `pad` (connected now, if it was not) reads as `reading`.
  PadChanges Update(int pad, const PadReading& reading);
  // Pad `pad` is gone: what it held is let go.
  PadChanges Remove(int pad);
  bool Empty() const { return pads_.empty(); }

 private:
  struct Union {
    std::array<bool, kAnswerKeys.size()> keys{};
    bool start = false;
  };
  Union Now() const;
  static PadChanges Between(const Union& before, const Union& after);

  std::map<int, PadAnswers> pads_;
};

}  // namespace totepon
