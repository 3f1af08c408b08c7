// The desktop's clock: woken for the next step, but never sooner than a frame
// after its last wake-up, it plays the same game as a clock that runs a step
// every millisecond, at 60 and at 30 frames a second, with wake-ups that come
// late, with a dialog open or not. Woken on time it shows each line and
// picture within a frame and starts each clip on time, and it never wakes at
// rest.
#include "CatchUpClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GameFakes.h"
#include "LatchedKeys.h"
#include "ReferenceGame.h"
#include "TempFolder.h"

namespace totepon {
namespace {

using testing::Hold;
using testing::KeyAction;
using testing::Outcome;

struct Case {
  const char* name;
  double frameMs;
  // How late each timer wake-up comes, in turn, in ms.
  std::vector<double> lateness;
  Hold hold;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

// The voice, noting how long after its time on the game's clock each clip
// started on the front end's clock.
class TimedSound : public SoundPlayer {
 public:
  TimedSound(SoundPlayer& sound, const double& wall, const CatchUpClock& clock)
      : sound_(sound), wall_(wall), clock_(clock) {}
  void PlayClip(Clip clip) override {
    clipDelays.push_back(wall_ - clock_.Now());
    sound_.PlayClip(clip);
  }
  void StopClip() override { sound_.StopClip(); }
  void WakeUp() override { sound_.WakeUp(); }
  void Rest() override { sound_.Rest(); }
  std::vector<double> clipDelays;

 private:
  SoundPlayer& sound_;
  const double& wall_;
  const CatchUpClock& clock_;
};

struct Played {
  Outcome outcome;
  std::vector<double> wakeUps;  // the front end's time of each timer wake-up
  double latestShown = 0;       // the most any event was shown after its time
  std::vector<double> clipDelays;
  bool wakesBeforeNewGame = true;
  bool wakesAfterTheGame = true;
};

// The desktop's event loop, in virtual time: it sleeps until the clock's next
// wake-up (late by the case's lateness) or the next input, whichever comes
// first. A key is handed to the clock with its own time, as the key latch
// does; a menu command or a dialog just calls the game or the scheduler.
Played PlayOnDesktop(const Case& c, const std::vector<KeyAction>& actions) {
  ::totepon::testing::TempFolder folder;
  double wall = 0;
  CatchUpClock clock([&wall] { return wall; }, c.frameMs);
  double latestShown = 0;
  ::totepon::testing::EventLog log([&] {
    latestShown = std::max(latestShown, wall - clock.Now());
    return static_cast<std::int64_t>(std::llround(clock.Now()));
  });
  ::totepon::testing::FakeWindow window(log);
  ::totepon::testing::FakeSound sound(log);
  TimedSound voice(sound, wall, clock);
  ::totepon::testing::ScriptedRandom random;
  ::totepon::testing::FakeReporter reporter;
  LatchedKeys keys;
  ScoreFile scores(folder / "score.dat");
  System system({window, keys, voice, clock, random, reporter, scores});
  for (int order : testing::Player::kOrders) random.Draw(order);
  const std::vector<testing::Input> inputs = testing::InputsOf(system, clock, keys, c.hold, actions);

  Played run;
  system.Main();
  run.wakesBeforeNewGame = clock.NextWake().has_value();
  std::size_t next = 0;
  for (;;) {
    const std::optional<double> wake = clock.NextWake();
    const double late = c.lateness.empty() ? 0 : c.lateness[run.wakeUps.size() % c.lateness.size()];
    const double wakeAt = wake ? *wake + late : std::numeric_limits<double>::infinity();
    if (next < inputs.size() && static_cast<double>(inputs[next].ms) <= wakeAt) {
      wall = std::max(wall, static_cast<double>(inputs[next].ms));
      if (inputs[next].key) clock.CatchUpTo(static_cast<double>(inputs[next].ms));
      inputs[next].what();
      ++next;
      continue;
    }
    if (!wake) break;
    wall = std::max(wall, wakeAt);
    run.wakeUps.push_back(wall);
    clock.Wake();
  }
  run.wakesAfterTheGame = clock.NextWake().has_value();
  run.outcome = {log.events(), window.barSets, system.State().MaruCount, system.State().HiScore};
  run.latestShown = latestShown;
  run.clipDelays = voice.clipDelays;
  return run;
}

class CatchUpClockTest : public ::testing::TestWithParam<Case> {};

TEST_P(CatchUpClockTest, PlaysTheGameOfAClockSteppingEveryMillisecond) {
  std::vector<KeyAction> actions;
  const Outcome reference = testing::PlayEveryMillisecond(GetParam().hold, actions);
  ASSERT_EQ(reference.score, 4) << "the plan clears four turns and loses the fifth";

  const Played desktop = PlayOnDesktop(GetParam(), actions);
  EXPECT_EQ(desktop.outcome.events, reference.events);
  EXPECT_EQ(desktop.outcome.passes, reference.passes);
  EXPECT_EQ(desktop.outcome.score, reference.score);
  EXPECT_EQ(desktop.outcome.best, reference.best);
}

TEST_P(CatchUpClockTest, WakesAtMostOnceAFrameAndNeverAtRest) {
  std::vector<KeyAction> actions;
  testing::PlayEveryMillisecond(GetParam().hold, actions);
  const Played desktop = PlayOnDesktop(GetParam(), actions);

  EXPECT_FALSE(desktop.wakesBeforeNewGame);
  EXPECT_FALSE(desktop.wakesAfterTheGame);
  ASSERT_FALSE(desktop.wakeUps.empty());
  for (std::size_t i = 1; i < desktop.wakeUps.size(); ++i) {
    ASSERT_GE(desktop.wakeUps[i] - desktop.wakeUps[i - 1], GetParam().frameMs - 1e-9) << "wake-up " << i;
  }
  // The game's 23 s take about 1400 frames at 60 Hz, far from the 23,000
  // wake-ups of a timer every millisecond.
  const double played = desktop.wakeUps.back() - desktop.wakeUps.front();
  EXPECT_LE(static_cast<double>(desktop.wakeUps.size()), played / GetParam().frameMs + 1);
}

// Wake-ups that come when they are asked for.
class CatchUpClockOnTimeTest : public ::testing::TestWithParam<Case> {};

TEST_P(CatchUpClockOnTimeTest, ShowsEachChangeWithinAFrameAndStartsEachClipOnTime) {
  std::vector<KeyAction> actions;
  testing::PlayEveryMillisecond(GetParam().hold, actions);
  const Played desktop = PlayOnDesktop(GetParam(), actions);

  EXPECT_LE(desktop.latestShown, GetParam().frameMs);
  ASSERT_EQ(desktop.clipDelays.size(), 10u) << "two intro lines, five orders, three game-over lines";
  for (double delay : desktop.clipDelays) EXPECT_NEAR(delay, 0, 1e-9);
}

constexpr double kSixty = 1000.0 / 60;
constexpr double kThirty = 1000.0 / 30;
constexpr Hold kNoDialog{};
constexpr Hold kADialog{6000, 8500};  // open for 2.5 s during the first turn

const Case kOnTime[] = {
    {"Sixty", kSixty, {}, kNoDialog},
    {"Thirty", kThirty, {}, kNoDialog},
    {"SixtyWithADialog", kSixty, {}, kADialog},
};
// A busy machine: some wake-ups come a little late, some a frame or more.
const Case kLate[] = {
    {"SixtyLate", kSixty, {0, 5, 40, 2, 150, 0.5, 11, 33}, kNoDialog},
    {"ThirtyLateWithADialog", kThirty, {3, 0, 70, 1}, kADialog},
};
std::string NameOf(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(OnTime, CatchUpClockTest, ::testing::ValuesIn(kOnTime), NameOf);
INSTANTIATE_TEST_SUITE_P(Late, CatchUpClockTest, ::testing::ValuesIn(kLate), NameOf);
INSTANTIATE_TEST_SUITE_P(OnTime, CatchUpClockOnTimeTest, ::testing::ValuesIn(kOnTime), NameOf);

// Steps 1 ms apart, each noting its own time.
TEST(CatchUpClockStepsTest, AWakeUpRunsTheStepsDueSinceTheLastEachAtItsOwnTime) {
  double wall = 100;
  CatchUpClock clock([&wall] { return wall; }, kSixty);
  std::vector<double> ran;
  std::function<void()> pass = [&] {
    ran.push_back(clock.Now());
    clock.After(1, pass);
  };
  clock.After(1, pass);
  EXPECT_EQ(clock.NextWake(), 101) << "nothing woke it yet: the first step is woken for on time";
  wall = 101;
  clock.Wake();
  EXPECT_EQ(clock.NextWake(), 101 + kSixty) << "the next pass waits for the next frame";
  wall = 101 + kSixty;
  clock.Wake();
  EXPECT_EQ(ran.size(), 17u);
  EXPECT_EQ(ran.back(), 117);
}

TEST(CatchUpClockStepsTest, AKeyCatchesUpToItsOwnTimeAndNoFurther) {
  double wall = 0;
  CatchUpClock clock([&wall] { return wall; }, kSixty);
  LatchedKeys keys;
  std::vector<double> seen;
  std::function<void()> pass = [&] {
    if (keys.Read(Key::F)) seen.push_back(clock.Now());
    clock.After(1, pass);
  };
  clock.After(1, pass);
  wall = 1;
  clock.Wake();
  wall = 12.5;  // the key went down at 7.25 and is handled now
  clock.CatchUpTo(7.25);
  keys.Down(Key::F, KeyHolder::Keyboard);
  keys.Up(Key::F, KeyHolder::Keyboard);
  clock.CatchUpTo(50);  // a stamp ahead of the clock counts as now
  EXPECT_EQ(seen, std::vector<double>{8});
  EXPECT_EQ(clock.Now(), 12.5);
}

TEST(CatchUpClockStepsTest, ACommandFromOutsideAStepCountsFromThePresent) {
  double wall = 0;
  CatchUpClock clock([&wall] { return wall; }, kSixty);
  std::vector<double> ran;
  wall = 250;
  clock.After(100, [&] { ran.push_back(clock.Now()); });
  EXPECT_EQ(clock.NextWake(), 350);
  wall = 300;
  clock.Hold();  // a dialog opens
  EXPECT_EQ(clock.NextWake(), std::nullopt) << "time stands still: nothing to wake for";
  wall = 1300;
  clock.Release();
  EXPECT_EQ(clock.NextWake(), 1350);
  wall = 1350;
  clock.Wake();
  EXPECT_EQ(ran, std::vector<double>{1350});
  EXPECT_EQ(clock.NextWake(), std::nullopt);
}

}  // namespace
}  // namespace totepon
