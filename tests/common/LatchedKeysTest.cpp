// The answer keys as both front ends keep them: held by the keyboard and the
// pads as one key, pressed until read.
#include "LatchedKeys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace totepon {
namespace {

// What happens to a key, step by step, with a space between steps: k+ and
// k- the keyboard presses it and lets it go, p+ and p- a pad does, x the
// front end loses the keyboard, 1 and 0 the game reads it and finds it down
// or pressed (1) or neither (0).
struct LatchCase {
  const char* name;
  const char* steps;
  friend void PrintTo(const LatchCase& c, std::ostream* out) { *out << c.name; }
};

class LatchedKeysTest : public ::testing::TestWithParam<LatchCase> {};

TEST_P(LatchedKeysTest, EachKeyReadsAsItsHoldersAndReadsLeftIt) {
  for (Key key : kAnswerKeys) {
    SCOPED_TRACE(static_cast<char>(key));
    LatchedKeys keys;
    std::istringstream steps(GetParam().steps);
    int at = 0;
    for (std::string step; steps >> step; ++at) {
      const KeyHolder holder = step[0] == 'k' ? KeyHolder::Keyboard : KeyHolder::Pads;
      if (step == "k+" || step == "p+") {
        keys.Down(key, holder);
      } else if (step == "k-" || step == "p-") {
        keys.Up(key, holder);
      } else if (step == "x") {
        keys.ReleaseAll();
      } else {
        ASSERT_TRUE(step == "1" || step == "0") << "no such step: " << step;
        EXPECT_EQ(keys.Read(key), step == "1") << "step " << at;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, LatchedKeysTest,
                         ::testing::Values(LatchCase{"nothingPressedNothingRead", "0 k- p- 0"},
                                           LatchCase{"aTapBetweenTwoReadsIsReadOnce", "k+ k- 1 0"},
                                           LatchCase{"twoTapsBetweenTwoReadsAreReadOnce", "k+ k- p+ p- k+ k- 1 0"},
                                           LatchCase{"aHeldKeyIsReadUntilLetGo", "k+ 1 1 k- 0"},
                                           LatchCase{"aHeldPadIsReadUntilLetGo", "p+ 1 1 p- 0"},
                                           LatchCase{"aRepeatedDownIsNoNewPress", "k+ 1 k+ k- 0"},
                                           // The keyboard and the pads hold one key.
                                           LatchCase{"aPadPressWhileTheKeyboardHoldsTheKeyIsNoNewPress",
                                                     "k+ 1 p+ k- p- 0"},
                                           LatchCase{"aKeyPressWhileAPadHoldsTheKeyIsNoNewPress", "p+ 1 k+ p- k- 0"},
                                           LatchCase{"heldUntilThePadLetsGoToo", "k+ p+ k- 1 1 p- 0"},
                                           LatchCase{"heldUntilTheKeyboardLetsGoToo", "p+ k+ p- 1 1 k- 0"},
                                           LatchCase{"aPadLettingGoOfWhatItDidNotHoldChangesNothing", "k+ 1 p- 1 k- 0"},
                                           LatchCase{"pressedAgainOnceBothLetGo", "k+ p+ 1 k- p- 0 p+ p- 1"},
                                           // Losing the keyboard lets go of the key, whoever held
                                           // it, and forgets a press not yet read.
                                           LatchCase{"aKeyHeldWhenTheKeyboardIsLostIsUp", "k+ p+ 1 x 0"},
                                           LatchCase{"aPressNotYetReadWhenTheKeyboardIsLostIsForgotten", "k+ x 0"},
                                           LatchCase{"aTapNotYetReadWhenTheKeyboardIsLostIsForgotten", "k+ k- x 0"},
                                           LatchCase{"aReleaseThatComesAfterChangesNothing", "k+ 1 x k- p- 0 k+ 1"}),
                         [](const ::testing::TestParamInfo<LatchCase>& info) { return info.param.name; });

TEST(LatchedKeys, EachKeyIsKeptApart) {
  for (Key pressed : kAnswerKeys) {
    LatchedKeys keys;
    keys.Down(pressed, KeyHolder::Keyboard);
    keys.Down(pressed, KeyHolder::Pads);
    for (Key read : kAnswerKeys) {
      EXPECT_EQ(keys.Read(read), read == pressed)
          << static_cast<char>(pressed) << " pressed, " << static_cast<char>(read) << " read";
    }
  }
}

}  // namespace
}  // namespace totepon
