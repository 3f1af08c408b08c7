// What the menu commands do to a running game: a dialog holds its time, and
// New game abandons it for a fresh one, whatever the moment.
#include <gtest/gtest.h>

#include "GameFakes.h"
#include "TempFolder.h"

namespace totepon {
namespace {

using testing::Event;
using testing::GameHarness;

class InterruptionTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  GameHarness game{folder / "Data/score.dat"};
};

TEST_F(InterruptionTest, AHoldInTheMiddleOfATurnKeepsItsPassesAndItsBar) {
  game.random.Draw(2);  // cleared by a time-out with both flags down
  game.system.NewGame();
  game.clock.AdvanceTo(GameHarness::kIntro + 1000);
  const double bar = game.window.bar;
  const std::int16_t pass = game.system.LoopCount;

  game.clock.Hold();
  game.keys.Tap(Key::F);  // a key pressed meanwhile is judged after the hold...
  game.keys.Release(Key::F);
  game.clock.AdvanceBy(60000);
  EXPECT_EQ(game.window.bar, bar);
  EXPECT_EQ(game.system.LoopCount, pass);
  EXPECT_NE(game.window.titleL, "………");
  game.keys.Read(Key::F);  // ...so the test forgets it before releasing
  game.clock.Release();

  // The turn goes on with the passes it had left: it times out 60 s late.
  const std::int64_t timeOut = GameHarness::kIntro + 4981 + 60000;
  game.clock.AdvanceTo(timeOut + 499);
  EXPECT_EQ(game.system.MaruCount, 0);
  EXPECT_EQ(game.window.bar, 914);
  game.clock.AdvanceTo(timeOut + 500);
  EXPECT_EQ(game.system.MaruCount, 1);
}

TEST_F(InterruptionTest, AHoldDuringGameOverDelaysTheRestByItsLength) {
  game.random.Draw(1);
  game.system.NewGame();
  game.clock.AdvanceTo(GameHarness::kIntro);
  game.keys.Tap(Key::Z);
  game.clock.AdvanceBy(1);
  const std::int64_t lost = game.clock.Now();
  game.clock.AdvanceTo(lost + 2000);  // inside the 3000 ms after End001
  game.clock.Hold();
  game.clock.AdvanceBy(5000);
  game.clock.Release();
  game.clock.AdvanceBy(20000);

  std::vector<Event> after;
  for (const Event& e : game.log.events()) {
    if (e.ms > lost + 1000) after.push_back(e);
  }
  const std::int64_t late = lost + 5000;
  EXPECT_EQ(after, (std::vector<Event>{{late + 4000, "picture WdRd"},
                                       {late + 4000, "TitleL でも…"},
                                       {late + 4000, "clip End002"},
                                       {late + 5000, "picture WuRu"},
                                       {late + 5000, "TitleL またあそんでね♪"},
                                       {late + 5000, "clip End003"},
                                       {late + 8000, "TitleL とてぽんのはたあげゲーム"},
                                       {late + 8000, "picture WdRd"},
                                       {late + 8000, "bar full"}}));
}

// New game at a moment of a running game, reached by a few steps from the
// start of a game that answers its first order (order 1) with A at the pass
// `answerAt` and loses its second (order 1 again) with Z.
struct Moment {
  const char* name;
  std::int64_t at;  // ms after the first game started
};

class NewGameMidGameTest : public InterruptionTest, public ::testing::WithParamInterface<Moment> {
 protected:
  // Plays the scripted game up to `until` ms.
  static void PlayScriptedGame(GameHarness& game, std::int64_t until) {
    game.random.Draw(1);
    game.random.Draw(1);
    game.random.Draw(1);
    game.system.NewGame();
    const std::int64_t start = game.clock.Now();
    const std::pair<std::int64_t, Key> taps[] = {{GameHarness::kIntro + 99, Key::A},
                                                {GameHarness::kIntro + 100 + 500 + 199, Key::Z}};
    for (const auto& [at, key] : taps) {
      if (start + at >= until) break;
      game.clock.AdvanceTo(start + at);
      game.keys.Tap(key);
    }
    game.clock.AdvanceTo(until);
  }

  // The events of a game started at `start`, with times made relative to it.
  static std::vector<Event> Relative(const std::vector<Event>& events, std::int64_t start) {
    std::vector<Event> relative;
    for (const Event& e : events) relative.push_back({e.ms - start, e.what});
    return relative;
  }
};

TEST_P(NewGameMidGameTest, StartsAFreshGameAndTheOldOneNeverEnds) {
  // A game started fresh, as the reference.
  testing::TempFolder otherFolder;
  GameHarness fresh(otherFolder / "Data/score.dat");
  PlayScriptedGame(fresh, 30000);
  ASSERT_TRUE(std::filesystem::exists(otherFolder / "Data/score.dat")) << "the script scores 1 and saves";

  // The same game interrupted by New game at the moment.
  const std::int64_t restart = GetParam().at;
  PlayScriptedGame(game, restart);
  const bool wasRunning = game.system.GameRunning();
  game.log.Clear();
  const std::int16_t bestBefore = game.system.HiScore;
  game.random.numbers.clear();
  game.random.Draw(1);
  game.random.Draw(1);
  game.random.Draw(1);
  game.system.NewGame();
  EXPECT_EQ(game.system.MaruCount, -1);
  EXPECT_EQ(game.system.TimeLimit, 5100);
  EXPECT_EQ(game.system.FlagState, 1);
  const std::pair<std::int64_t, Key> taps[] = {{GameHarness::kIntro + 99, Key::A},
                                              {GameHarness::kIntro + 100 + 500 + 199, Key::Z}};
  for (const auto& [at, key] : taps) {
    game.clock.AdvanceTo(restart + at);
    game.keys.Tap(key);
  }
  game.clock.AdvanceTo(restart + 30000);

  std::vector<Event> expected = fresh.log.events();
  if (wasRunning) expected.insert(expected.begin(), Event{0, "clip stopped"});
  // A first game that ran to its end has already made 1 the best score,
  // which the second game then only equals.
  if (bestBefore == 1) std::erase_if(expected, [](const Event& e) { return e.what.starts_with("title"); });
  EXPECT_EQ(bestBefore == 1, !wasRunning && restart > GameHarness::kIntro) << "only a finished game saved";
  EXPECT_EQ(Relative(game.log.events(), restart), expected);
  EXPECT_EQ(game.system.HiScore, 1);
  EXPECT_EQ(game.clock.Pending(), 0u) << "nothing of either game is left";
}

INSTANTIATE_TEST_SUITE_P(Moments, NewGameMidGameTest,
                         ::testing::Values(Moment{"rightAtTheStart", 0}, Moment{"beforeTheFirstClip", 50},
                                           Moment{"betweenTheIntroClips", 1000},
                                           Moment{"atTheFirstPass", GameHarness::kIntro},
                                           Moment{"whilePolling", GameHarness::kIntro + 50},
                                           Moment{"inThePauseAfterAClearedTurn", GameHarness::kIntro + 100 + 250},
                                           Moment{"whilePollingTheSecondTurn", GameHarness::kIntro + 600 + 100},
                                           Moment{"duringGameOver", GameHarness::kIntro + 800 + 3000},
                                           Moment{"atTheLastStepOfGameOver", GameHarness::kIntro + 800 + 7999},
                                           Moment{"afterGameOver", GameHarness::kIntro + 800 + 9000}),
                         [](const ::testing::TestParamInfo<Moment>& info) { return info.param.name; });

TEST_F(InterruptionTest, AnAbandonedGameNeverSavesItsScore) {
  game.random.Draw(1);
  game.random.Draw(1);
  game.system.NewGame();
  game.clock.AdvanceTo(GameHarness::kIntro);
  game.keys.Tap(Key::A);  // clears turn 1: the score would be 1 > 0
  game.clock.AdvanceBy(1 + 500);
  game.keys.Tap(Key::Z);  // loses turn 2
  game.clock.AdvanceBy(1 + 7000);  // inside the game-over sequence
  game.system.StopGame();
  game.clock.AdvanceBy(60000);
  EXPECT_FALSE(std::filesystem::exists(folder / "Data/score.dat"));
  EXPECT_EQ(game.system.HiScore, 0);
  EXPECT_EQ(game.log.events().back().what, "clip stopped");
}

}  // namespace
}  // namespace totepon
