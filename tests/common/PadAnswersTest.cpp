// What a pad answers: its buttons and sticks by place, a stick's thresholds
// and hysteresis, and several pads together.
#include "PadAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace totepon {
namespace {

PadReading Buttons(std::initializer_list<PadButton> held) {
  PadReading reading;
  for (PadButton button : held) reading.buttons[static_cast<std::size_t>(button)] = true;
  return reading;
}

PadReading Sticks(double left, double right) {
  PadReading reading;
  reading.sticks = {left, right};
  return reading;
}

std::string Held(const PadAnswers& pad) {
  std::string held;
  for (Key key : kAnswerKeys) {
    if (pad.Holds(key)) held += static_cast<char>(key);
  }
  return held + (pad.HoldsStart() ? "+Start" : "");
}

std::string Letters(const std::vector<Key>& keys) {
  std::string letters;
  for (Key key : keys) letters += static_cast<char>(key);
  return letters;
}

TEST(PadAnswers, EachButtonIsTheKeyOfItsSideAndDirection) {
  struct Case {
    std::initializer_list<PadButton> held;
    const char* answers;
  };
  const Case cases[] = {
      {{}, ""},
      {{PadButton::DpadUp}, "A"},
      {{PadButton::DpadDown}, "Z"},
      {{PadButton::FaceTop}, "F"},
      {{PadButton::FaceBottom}, "C"},
      {{PadButton::Start}, "+Start"},
      {{PadButton::DpadUp, PadButton::FaceBottom}, "AC"},
  };
  for (const Case& c : cases) {
    PadAnswers pad;
    pad.Update(Buttons(c.held));
    EXPECT_EQ(Held(pad), c.answers);
  }
}

// One stick's travel, reading after reading, and what it holds after each:
// up is the flag's "raise", down its "lower"; past 0.6 presses, back within
// 0.35 lets go, between the two it stays as it was.
TEST(PadAnswers, AStickPressesPastItsThresholdAndLetsGoOnlyNearTheMiddle) {
  struct Step {
    double left;
    double right;
    const char* held;
  };
  const std::vector<Step> travel = {
      {0.0, 0.0, ""},       // at rest
      {-0.2, 0.25, ""},     // drift
      {-0.59, 0.59, ""},    // nearly there
      {-0.6, 0.0, "A"},     // left up
      {-0.4, 0.6, "AC"},    // left eases back but holds; right down
      {-0.36, 0.36, "AC"},  // both just outside the release line
      {-0.34, 0.5, "C"},    // left lets go; right holds
      {-0.5, 0.2, ""},      // left between the lines, from released: nothing
      {0.9, -1.0, "ZF"},    // straight across: left down, right up
      {-0.9, 1.0, "AC"},    // and back across without resting
      {0.0, 0.0, ""},
  };
  PadAnswers pad;
  for (const Step& step : travel) {
    pad.Update(Sticks(step.left, step.right));
    EXPECT_EQ(Held(pad), step.held) << "left " << step.left << ", right " << step.right;
  }
}

TEST(PadAnswers, AStickAndAButtonOfTheSameKeyHoldItTogether) {
  PadAnswers pad;
  PadReading both = Buttons({PadButton::DpadUp});
  both.sticks = {-1.0, 0.0};
  pad.Update(both);
  EXPECT_EQ(Held(pad), "A");
  pad.Update(Sticks(-1.0, 0.0));
  EXPECT_EQ(Held(pad), "A");
  pad.Update(Sticks(0.0, 0.0));
  EXPECT_EQ(Held(pad), "");
}

TEST(PadSet, AKeyIsDownWhileAnyPadHoldsIt) {
  PadSet pads;
  PadChanges changes = pads.Update(1, Buttons({PadButton::DpadUp}));
  EXPECT_EQ(Letters(changes.pressed), "A");
  changes = pads.Update(2, Buttons({PadButton::DpadUp, PadButton::FaceTop}));
  EXPECT_EQ(Letters(changes.pressed), "F");  // A was down already
  changes = pads.Update(1, Buttons({}));
  EXPECT_EQ(Letters(changes.released), "");  // pad 2 still holds A
  changes = pads.Update(2, Buttons({}));
  EXPECT_EQ(Letters(changes.released), "AF");
  EXPECT_FALSE(pads.Empty());
}

TEST(PadSet, APadUnpluggedLetsGoOfWhatItHeld) {
  PadSet pads;
  pads.Update(7, Buttons({PadButton::FaceBottom, PadButton::Start}));
  pads.Update(8, Sticks(1.0, 0.0));
  PadChanges changes = pads.Remove(7);
  EXPECT_EQ(Letters(changes.released), "C");
  changes = pads.Remove(8);
  EXPECT_EQ(Letters(changes.released), "Z");
  EXPECT_TRUE(pads.Empty());
  EXPECT_TRUE(pads.Remove(8).released.empty());  // gone already
}

TEST(PadSet, StartCountsWhenFirstPressedAndNotWhileHeld) {
  PadSet pads;
  EXPECT_TRUE(pads.Update(1, Buttons({PadButton::Start})).startPressed);
  EXPECT_FALSE(pads.Update(1, Buttons({PadButton::Start, PadButton::DpadUp})).startPressed);
  EXPECT_FALSE(pads.Update(2, Buttons({PadButton::Start})).startPressed);  // pad 1 holds it
  pads.Update(1, Buttons({}));
  pads.Update(2, Buttons({}));
  EXPECT_TRUE(pads.Update(2, Buttons({PadButton::Start})).startPressed);
}

}  // namespace
}  // namespace totepon
