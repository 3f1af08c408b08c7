// The browser's scheduler: woken 60, 30 or once a second, the page plays the
// same game as a clock that runs a step every millisecond: the same events at
// the same game times, the same number of passes, the same verdicts, keys
// counted in the pass their time falls in.
#include "FrameScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "GameFakes.h"
#include "LatchedKeys.h"
#include "ReferenceGame.h"
#include "TempFolder.h"

namespace totepon {
namespace {

using testing::Hold;
using testing::kEnd;
using testing::KeyAction;
using testing::kNewGameAt;
using testing::Outcome;

// The browser: woken every frameMs; between two wake-ups the page gets the
// events of that time, each with its own time stamp, in order.
Outcome PlayInBrowser(double frameMs, const Hold& hold, const std::vector<KeyAction>& actions) {
  ::totepon::testing::TempFolder folder;
  FrameScheduler clock;
  ::totepon::testing::EventLog log(clock);
  ::totepon::testing::FakeWindow window(log);
  ::totepon::testing::FakeSound sound(log);
  ::totepon::testing::ScriptedRandom random;
  ::totepon::testing::FakeReporter reporter;
  LatchedKeys keys;
  ScoreFile scores(folder / "score.dat");
  System system({window, keys, sound, clock, random, reporter, scores});
  for (int order : testing::Player::kOrders) random.Draw(order);

  // Everything the page is told between two wake-ups, by time.
  const std::vector<testing::Input> inputs = testing::InputsOf(system, clock, keys, hold, actions);

  system.Main();
  std::size_t next = 0;
  for (int frame = 1; frame * frameMs <= kEnd + frameMs; ++frame) {
    const double wake = frame * frameMs;
    for (; next < inputs.size() && inputs[next].ms <= wake; ++next) {
      clock.AdvanceTo(static_cast<double>(inputs[next].ms));
      inputs[next].what();
    }
    clock.AdvanceTo(wake);
  }
  return {log.events(), window.barSets, system.State().MaruCount, system.State().HiScore};
}

struct Case {
  const char* name;
  double frameMs;
  Hold hold;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class FrameSchedulerTest : public ::testing::TestWithParam<Case> {};

TEST_P(FrameSchedulerTest, PlaysTheDesktopsGameWhateverTheFrameRate) {
  std::vector<KeyAction> actions;
  const Outcome desktop = testing::PlayEveryMillisecond(GetParam().hold, actions);
  ASSERT_EQ(desktop.score, 4) << "the plan clears four turns and loses the fifth";
  ASSERT_EQ(desktop.best, 4);

  const Outcome browser = PlayInBrowser(GetParam().frameMs, GetParam().hold, actions);
  EXPECT_EQ(browser.events, desktop.events);
  EXPECT_EQ(browser.passes, desktop.passes);
  EXPECT_EQ(browser.score, desktop.score);
  EXPECT_EQ(browser.best, desktop.best);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FrameSchedulerTest,
                         ::testing::Values(Case{"Sixty", 1000.0 / 60, {}}, Case{"Thirty", 1000.0 / 30, {}},
                                           Case{"One", 1000, {}},
                                           // A dialog open for 2.5 s during the first turn
                                           Case{"SixtyWithADialog", 1000.0 / 60, {6000, 8500}},
                                           Case{"OneWithADialog", 1000, {6000, 8500}}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Steps that record the game time of each pass, 1 ms apart.
struct Passes {
  explicit Passes(FrameScheduler& clock) : clock(clock) {}
  void Next() {
    times.push_back(clock.Now());
    if (times.size() < 100) clock.After(1, [this] { Next(); });
  }
  FrameScheduler& clock;
  std::vector<double> times;
};

TEST(FrameSchedulerStepsTest, AWakeUpRunsEveryPassDueSinceTheLastAtItsOwnTime) {
  FrameScheduler clock;
  clock.AdvanceTo(500.25);
  Passes passes(clock);
  clock.After(1, [&] { passes.Next(); });
  clock.AdvanceTo(517);  // a frame later
  ASSERT_EQ(passes.times.size(), 16u);
  EXPECT_DOUBLE_EQ(passes.times.front(), 501.25);
  EXPECT_DOUBLE_EQ(passes.times.back(), 516.25);
  EXPECT_DOUBLE_EQ(clock.Now(), 517);
}

TEST(FrameSchedulerStepsTest, AKeyThatComesLateCountsInTheNextPass) {
  FrameScheduler clock;
  LatchedKeys keys;
  std::vector<double> seen;
  std::function<void()> pass = [&] {
    if (keys.Read(Key::F)) seen.push_back(clock.Now());
    clock.After(1, pass);
  };
  clock.After(1, pass);
  clock.AdvanceTo(20);
  clock.AdvanceTo(12);  // a key event stamped 12 ms, handed in after the frame at 20
  keys.Down(Key::F, KeyHolder::Keyboard);
  keys.Up(Key::F, KeyHolder::Keyboard);
  clock.AdvanceTo(40);
  EXPECT_EQ(seen, std::vector<double>{21});
}

TEST(FrameSchedulerStepsTest, WhileHeldNoStepRunsAndTheGameTimeStandsStill) {
  FrameScheduler clock;
  std::vector<double> ran;
  clock.After(10, [&] { ran.push_back(clock.Now()); });
  clock.AdvanceTo(5);
  clock.Hold();
  clock.AdvanceTo(1000);
  EXPECT_TRUE(ran.empty());
  clock.Release();
  clock.AdvanceTo(1004);
  EXPECT_TRUE(ran.empty()) << "5 ms of game time were left, and only 4 have passed";
  clock.AdvanceTo(1005);
  EXPECT_EQ(ran, std::vector<double>{1005});
}

}  // namespace
}  // namespace totepon
