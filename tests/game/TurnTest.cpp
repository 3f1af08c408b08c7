// The turn engine: passes, the time bar, the pause after a cleared turn, and
// which key presses count.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <random>

#include "GameFakes.h"
#include "SystemTestAccess.h"
#include "TempFolder.h"

namespace totepon {
namespace {

using testing::AdvanceBy;
using testing::GameHarness;

// The bytes that the C heap has handed out and not taken back: glibc's
// count (emscripten's dlmalloc gives the same under its older name), or on
// Windows the sum of the C runtime heap's blocks in use.
std::size_t HeapInUse() {
#if defined(_WIN32)
  std::size_t used = 0;
  _HEAPINFO block{};
  while (_heapwalk(&block) == _HEAPOK) {
    if (block._useflag == _USEDENTRY) used += block._size;
  }
  return used;
#elif defined(__EMSCRIPTEN__)
  return static_cast<std::size_t>(mallinfo().uordblks);
#else
  return mallinfo2().uordblks;
#endif
}

constexpr std::int16_t kRaiseWhite = 1;  // answered by A
constexpr std::int16_t kLowerWhite = 2;  // clears at time-out with both flags down

class TurnTest : public ::testing::Test {
 protected:
  // Starts a game whose first turn plays as turn `turn` of a game would:
  // the score and the time allowed are set as the earlier turns leave them.
  void StartGameAtTurn(int turn, std::int16_t order) {
    game.random.Draw(order);
    game.system.NewGame();
    AdvanceBy(game.clock, 1);
    GameState& state = SystemTestAccess::State(game.system);
    state.MaruCount = static_cast<std::int16_t>(turn - 2);
    state.TimeLimit = static_cast<std::int16_t>(std::max(500, 5100 - 120 * (turn - 1)));
    game.clock.AdvanceTo(GameHarness::kIntro);
  }

  testing::TempFolder folder;
  GameHarness game{folder / "Data/score.dat"};
};

struct TurnCase {
  int turn;
  int timeLimit;
  int barStep;
  double barAtEnd;
  int firstPassAtOne;  // how many passes first leave the bar at 1; 0: never
};

class TurnTableTest : public TurnTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTableTest, AnUnansweredTurnPollsItsPassesAndShrinksTheBar) {
  const TurnCase& c = GetParam();
  StartGameAtTurn(c.turn, kLowerWhite);
  EXPECT_EQ(game.window.maruInt, std::to_string(c.turn - 1));
  EXPECT_EQ(game.system.State().TimeLimit, c.timeLimit);
  EXPECT_EQ(game.system.State().BarStep, c.barStep);

  int firstAtOne = 0;
  const long setsBefore = game.window.barSets - 1;  // pass 0 has set the bar once
  for (int passes = 2; passes <= c.timeLimit + 1; ++passes) {
    AdvanceBy(game.clock, 1);
    if (!firstAtOne && game.window.bar == 1) firstAtOne = passes;
  }
  EXPECT_EQ(game.window.barSets - setsBefore, c.timeLimit + 1) << "one bar step per pass";
  EXPECT_EQ(game.window.bar, c.barAtEnd);
  EXPECT_EQ(firstAtOne, c.firstPassAtOne);

  // The pass after the last one judges the time-out (state 1 passes order 2)
  // and the next turn starts 500 ms later with the bar full.
  const std::int64_t timeOut = GameHarness::kIntro + c.timeLimit + 1;
  game.clock.AdvanceTo(timeOut + 499);
  EXPECT_EQ(game.system.State().MaruCount, c.turn - 1);
  game.clock.AdvanceTo(timeOut + 500);
  EXPECT_EQ(game.system.State().MaruCount, c.turn);
  EXPECT_EQ(game.window.bar, 5895 - game.system.State().BarStep) << "refilled, then the new turn's first pass";
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnTableTest,
    ::testing::Values(TurnCase{1, 4980, 1, 914, 0}, TurnCase{9, 4020, 1, 1874, 0}, TurnCase{10, 3900, 2, 1, 2947},
                      TurnCase{18, 2940, 2, 13, 0}, TurnCase{23, 2340, 3, 1, 1965}, TurnCase{33, 1140, 5, 190, 0},
                      TurnCase{38, 540, 11, 1, 536}, TurnCase{39, 500, 12, 1, 492}, TurnCase{500, 500, 12, 1, 492}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return "turn" + std::to_string(info.param.turn); });

TEST_F(TurnTest, EveryTurnReseedsAndDrawsTwoNumbers) {
  game.random.Draw(kLowerWhite);
  game.random.Draw(kLowerWhite);
  game.system.NewGame();
  game.clock.AdvanceTo(GameHarness::kIntro);
  EXPECT_EQ(game.random.reseeds, 1);
  EXPECT_EQ(game.random.numbers.size(), 2u);
  game.clock.AdvanceTo(GameHarness::kIntro + 4981 + 500);
  EXPECT_EQ(game.random.reseeds, 2);
  EXPECT_TRUE(game.random.numbers.empty());
}

// Plays turn after turn, answering each order with its key a few passes in.
struct AutoPlayer {
  explicit AutoPlayer(GameHarness& game) : game(game) {
    game.window.onTitleL = [this](Line caption) {
      for (const Order& order : kOrders) {
        if (order.caption == caption) {
          this->game.clock.After(3, [this, &order] { this->game.keys.Tap(order.answer); });
          ++orders[&order - kOrders.data()];
        }
      }
    };
  }
  GameHarness& game;
  std::array<int, 8> orders{};
};

TEST_F(TurnTest, OrderOneComesThreeTimesInTenAndEveryOtherOnceInTen) {
  // A seeded generator in place of the clock-seeded one.
  struct Seeded : RandomSource {
    std::mt19937 engine{12345};
    void Reseed() override {}
    double Next() override { return engine() / 4294967296.0; }
  } seeded;
  testing::TempFolder folder;
  FrameScheduler clock;
  testing::EventLog log{clock};
  testing::FakeWindow window{log};
  testing::FakeKeys keys;
  testing::FakeSound sound{log};
  testing::FakeReporter reporter;
  ScoreFile scores(folder / "score.dat");
  System system({window, keys, sound, clock, seeded, reporter, scores});
  std::array<int, 8> counts{};
  window.onTitleL = [&](Line caption) {
    for (const Order& order : kOrders) {
      if (order.caption == caption) {
        ++counts[&order - kOrders.data()];
        clock.After(2, [&keys, &order] { keys.Tap(order.answer); });
      }
    }
  };
  system.NewGame();
  constexpr int kTurns = 20000;
  while (system.State().MaruCount < kTurns && system.GameRunning()) AdvanceBy(clock, 1000);
  ASSERT_TRUE(system.GameRunning());
  const double total = counts[0] + counts[1] + counts[2] + counts[3] + counts[4] + counts[5] + counts[6] + counts[7];
  EXPECT_NEAR(counts[0] / total, 0.3, 0.015);
  for (int i = 1; i < 8; ++i) {
    EXPECT_NEAR(counts[i] / total, 0.1, 0.01) << "order " << i + 1;
  }
}

TEST_F(TurnTest, AKeyHeldThroughThePauseCountsInTheNextTurnsFirstPass) {
  game.random.Draw(kRaiseWhite);
  game.random.Draw(kRaiseWhite);
  game.system.NewGame();
  game.clock.AdvanceTo(GameHarness::kIntro);
  game.keys.Press(Key::A);   // held down from here on
  AdvanceBy(game.clock, 1);  // clears the first turn
  AdvanceBy(game.clock, 500);
  EXPECT_EQ(game.system.State().MaruCount, 1);
  // The next turn's first pass has run at once: held A cleared it too.
  AdvanceBy(game.clock, 500);
  EXPECT_EQ(game.system.State().MaruCount, 2);

  // And a held key of the wrong kind loses the next turn at its first pass.
  testing::TempFolder other;
  GameHarness lose(other / "score.dat");
  lose.random.Draw(kRaiseWhite);
  lose.random.Draw(kLowerWhite);
  lose.system.NewGame();
  lose.clock.AdvanceTo(GameHarness::kIntro);
  lose.keys.Press(Key::A);
  AdvanceBy(lose.clock, 1 + 500);
  EXPECT_EQ(lose.window.titleL, "………") << "A loses 「しろ」さげて♪ at once";
  EXPECT_EQ(lose.log.events().back(), (testing::Event{GameHarness::kIntro + 501, "TitleL ………"}));
}

TEST_F(TurnTest, AKeyTappedDuringThePauseIsForgotten) {
  game.random.Draw(kRaiseWhite);
  game.random.Draw(kLowerWhite);
  game.system.NewGame();
  game.clock.AdvanceTo(GameHarness::kIntro);
  game.keys.Tap(Key::A);
  AdvanceBy(game.clock, 1);  // clears the first turn
  AdvanceBy(game.clock, 250);
  game.keys.Tap(Key::A);  // pressed and released inside the 500 ms pause
  AdvanceBy(game.clock, 250 + 10);
  EXPECT_EQ(game.system.State().MaruCount, 1);
  EXPECT_NE(game.window.titleL, "………") << "the tap was wiped by the discarding reads";
}

TEST_F(TurnTest, AKeyTappedBetweenTwoReadsStillCounts) {
  StartGameAtTurn(1, kLowerWhite);
  AdvanceBy(game.clock, 100);
  game.keys.Tap(Key::F);  // during the wait after a pass
  AdvanceBy(game.clock, 1);
  EXPECT_EQ(game.window.titleL, "………");
}

TEST_F(TurnTest, AKeyAfterTheLastPassDoesNotCount) {
  StartGameAtTurn(1, kLowerWhite);
  game.clock.AdvanceTo(GameHarness::kIntro + 4980);  // the last pass
  game.keys.Tap(Key::F);                             // would lose, if it were read
  AdvanceBy(game.clock, 1);                          // the time-out judgement reads no key
  EXPECT_NE(game.window.titleL, "………");
  AdvanceBy(game.clock, 500);
  EXPECT_EQ(game.system.State().MaruCount, 1);
}

TEST_F(TurnTest, TheClipStartsRightAfterTheCaptionAndTheScoreShowsBeforeBoth) {
  game.random.Draw(6);
  game.system.NewGame();
  game.clock.AdvanceTo(GameHarness::kIntro);
  const auto& events = game.log.events();
  const std::vector<testing::Event> turnStart(events.end() - 4, events.end());
  EXPECT_EQ(turnStart,
            (std::vector<testing::Event>{
                {3700, "MaruInt 0"}, {3700, "bar full"}, {3700, "TitleL 「あか」さげて♪"}, {3700, "clip RdoD"}}));
}

TEST_F(TurnTest, ALongGameKeepsItsMemoryAndStackFlat) {
  AutoPlayer player(game);
  const char* lowest = nullptr;
  const char* highest = nullptr;
  auto measure = [&] {
    const char here = 0;
    if (!lowest || &here < lowest) lowest = &here;
    if (!highest || &here > highest) highest = &here;
  };
  const auto previous = game.window.onTitleL;
  game.window.onTitleL = [&](Line caption) {
    measure();
    previous(caption);
  };
  auto playUntil = [&](int score) {
    while (game.system.State().MaruCount < score) {
      AdvanceBy(game.clock, 1000);
      game.log.Clear();
    }
  };
  game.system.NewGame();
  playUntil(200);
  const std::ptrdiff_t spreadEarly = highest - lowest;
  const std::size_t pendingEarly = game.clock.Pending();
  const std::size_t heapEarly = HeapInUse();
  playUntil(5000);
  ASSERT_TRUE(game.system.GameRunning());
  EXPECT_EQ(highest - lowest, spreadEarly) << "the stack does not deepen from turn to turn";
  EXPECT_EQ(game.clock.Pending(), pendingEarly) << "no steps pile up";
  EXPECT_LE(HeapInUse(), heapEarly + 1024) << "the heap does not grow from turn to turn";
}

TEST_F(TurnTest, AGameThatReachesTheHighestScoreEndsThereAndIsRecorded) {
  AutoPlayer player(game);
  game.system.NewGame();
  AdvanceBy(game.clock, 1);
  SystemTestAccess::State(game.system).MaruCount = 32764;  // the first turn shows 32765
  AdvanceBy(game.clock, 60000);
  EXPECT_FALSE(game.system.GameRunning());
  EXPECT_EQ(game.system.State().MaruCount, 32767);
  EXPECT_EQ(game.system.State().HiScore, 32767);
  EXPECT_EQ(game.window.maruInt, "32767");
  EXPECT_EQ(testing::ReadFile(folder / "Data/score.dat"), " 32767 \r\n");
}

}  // namespace
}  // namespace totepon
