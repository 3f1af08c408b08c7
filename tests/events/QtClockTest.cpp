/*
 * Checks how the game's steps are tied to Qt's events. Stamp ages are worked out from plain
 * numbers, while the other tests run real steps, on the event loop or through a key sent to a
 * shown window, whose latch calls the clock before it counts the key.
 */
#include "QtClock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <optional>
#include <vector>

#include "KeyLatch.h"

namespace totepon {
namespace {

struct StampCase {
  const char* name;
  std::uint32_t stamp;
  double sinceBootMs;
  std::optional<double> age;
};

TEST(QtClockStampTest, AnInputEventsStampIsReadOnTheMonotonicClockWithinTheLastSecond) {
  // The limit is inclusive: 1000 ms old still gives an age, 1001 gives none. In the wrap case the
  // stamp lies 256 ms before 2^32 and the clock 100 ms after it, so the age is 256 + 100 = 356.
  const StampCase cases[] = {
      {"a quarter of a second ago", 99'750, 100'000.5, 250.5},
      {"just now", 100'000, 100'000.25, 0.25},
      {"a second ago", 99'000, 100'000, 1000},
      {"longer ago than a second", 98'999, 100'000, std::nullopt},
      {"from the future", 100'001, 100'000, std::nullopt},
      {"across the wrap of 32 bits", 0xFFFF'FF00u, 4294967296.0 + 100, 356},
      {"no stamp at all", 0, 100'000, std::nullopt},
  };
  for (const StampCase& c : cases) EXPECT_EQ(QtClock::StampAge(c.stamp, c.sinceBootMs), c.age) << c.name;
}

TEST(QtClockTest, RunsTheGamesStepsOnTheEventLoopAndArmsNothingWhenNoneIsLeft) {
  QtClock clock;
  EXPECT_TRUE(clock.Idle());
  std::vector<int> ran;
  clock.Steps().After(5, [&] {
    ran.push_back(1);
    clock.Steps().After(40, [&] { ran.push_back(2); });
  });
  EXPECT_FALSE(clock.Idle());
  QTRY_COMPARE_WITH_TIMEOUT(ran.size(), 2u, 5000);
  EXPECT_TRUE(clock.Idle()) << "a timer armed with nothing to do wakes the window thread for nothing";

  clock.Steps().After(1, [&] { ran.push_back(3); });
  clock.Steps().CancelAll();
  EXPECT_TRUE(clock.Idle());
}

TEST(QtClockTest, AKeyBringsTheGameUpToItsTimeBeforeItCounts) {
  QWidget window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QtClock clock;
  // Starts true, so the test also fails if the callback is never called.
  bool downBeforeTheKey = true;
  KeyLatch* keys = nullptr;
  KeyLatch latch([&](const QKeyEvent& key) {
    clock.CatchUpTo(key);
    downBeforeTheKey = keys->Read(Key::A);
  });
  // Must be set before the first key event, because the callback reads the latch through this
  // pointer.
  keys = &latch;
  // A pass due now: the key's catch-up runs it with the key still up.
  bool passSawTheKey = true;
  clock.Steps().After(0, [&] { passSawTheKey = latch.Read(Key::A); });
  QTest::keyPress(&window, Qt::Key_A);
  EXPECT_FALSE(passSawTheKey);
  EXPECT_FALSE(downBeforeTheKey);
  EXPECT_TRUE(latch.Read(Key::A));
  EXPECT_TRUE(clock.Idle());
  QTest::keyRelease(&window, Qt::Key_A);
}

}  // namespace
}  // namespace totepon
