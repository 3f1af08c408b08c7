// What the menu commands do to a running game: a dialog holds its time, and
// New game abandons it for a fresh one, whatever the moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "GameFakes.h"
#include "TempFolder.h"

namespace totepon {
namespace {

using testing::AdvanceBy;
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
  const std::int16_t pass = game.system.State().LoopCount;

  game.clock.Hold();
  game.keys.Tap(Key::F);  // a key pressed meanwhile is judged after the hold...
  game.keys.Release(Key::F);
  AdvanceBy(game.clock, 60000);
  EXPECT_EQ(game.window.bar, bar);
  EXPECT_EQ(game.system.State().LoopCount, pass);
  EXPECT_NE(game.window.titleL, "………");
  game.keys.Read(Key::F);  // ...so the test forgets it before releasing
  game.clock.Release();

  // The turn goes on with the passes it had left: it times out 60 s late.
  const std::int64_t timeOut = GameHarness::kIntro + 4981 + 60000;
  game.clock.AdvanceTo(timeOut + timing::kAfterClearedTurn - 1);
  EXPECT_EQ(game.system.State().MaruCount, 0);
  EXPECT_EQ(game.window.bar, 914);
  game.clock.AdvanceTo(timeOut + timing::kAfterClearedTurn);
  EXPECT_EQ(game.system.State().MaruCount, 1);
}

TEST_F(InterruptionTest, AHoldDuringGameOverDelaysTheRestByItsLength) {
  game.random.Draw(1);
  game.system.NewGame();
  game.clock.AdvanceTo(GameHarness::kIntro);
  game.keys.Tap(Key::Z);
  AdvanceBy(game.clock, 1);
  const std::int64_t lost = game.clock.Now();
  game.clock.AdvanceTo(lost + 2000);  // inside the 3000 ms after End001
  game.clock.Hold();
  AdvanceBy(game.clock, 5000);
  game.clock.Release();
  AdvanceBy(game.clock, 20000);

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

// A scripted game: it answers its first order (order 1) with A at its 100th
// pass, so it scores 1, and loses its second (order 1 again) with Z at the
// 200th pass, which ends the game at kLost.
struct ScriptedGame {
  static constexpr std::int64_t kLost = GameHarness::kIntro + 100 + timing::kAfterClearedTurn + 200;

  // Starts the game and plays it up to `until` ms.
  static void PlayUntil(GameHarness& game, std::int64_t until) {
    game.random.Draw(1);
    game.random.Draw(1);
    game.random.Draw(1);
    game.system.NewGame();
    const std::int64_t start = game.clock.Now();
    const std::pair<std::int64_t, Key> taps[] = {{GameHarness::kIntro + 99, Key::A}, {kLost - 1, Key::Z}};
    for (const auto& [at, key] : taps) {
      if (start + at >= until) break;
      game.clock.AdvanceTo(start + at);
      game.keys.Tap(key);
    }
    game.clock.AdvanceTo(until);
  }
};

// New game at a moment of a running game.
struct Moment {
  const char* name;
  std::int64_t at;  // ms after the first game started
  friend void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }
};

class NewGameMidGameTest : public InterruptionTest, public ::testing::WithParamInterface<Moment> {
 protected:
  static void PlayScriptedGame(GameHarness& game, std::int64_t until) { ScriptedGame::PlayUntil(game, until); }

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
  const std::int16_t bestBefore = game.system.State().HiScore;
  game.random.numbers.clear();
  game.random.Draw(1);
  game.random.Draw(1);
  game.random.Draw(1);
  game.system.NewGame();
  EXPECT_EQ(game.system.State().MaruCount, -1);
  EXPECT_EQ(game.system.State().TimeLimit, 5100);
  EXPECT_EQ(game.system.State().FlagState, 1);
  const std::pair<std::int64_t, Key> taps[] = {{GameHarness::kIntro + 99, Key::A}, {ScriptedGame::kLost - 1, Key::Z}};
  for (const auto& [at, key] : taps) {
    game.clock.AdvanceTo(restart + at);
    game.keys.Tap(key);
  }
  game.clock.AdvanceTo(restart + 30000);

  // A first game that had lost its last turn is finished: its score 1 is
  // the best before the second game starts, which then only equals it.
  const bool finished = restart >= ScriptedGame::kLost;
  std::vector<Event> expected = fresh.log.events();
  if (finished) std::erase_if(expected, [](const Event& e) { return e.what.starts_with("title"); });
  if (wasRunning) expected.insert(expected.begin(), Event{0, "clip stopped"});
  if (wasRunning && finished)
    expected.insert(expected.begin(), Event{0, "title とてぽんのはたあげゲーム<ハイスコア:1>"});
  EXPECT_EQ(bestBefore == 1, !wasRunning && finished) << "only a game that ran to its end saved by itself";
  EXPECT_EQ(Relative(game.log.events(), restart), expected);
  EXPECT_EQ(game.system.State().HiScore, 1);
  EXPECT_EQ(game.clock.Pending(), 0u) << "nothing of either game is left";
}

INSTANTIATE_TEST_SUITE_P(
    Moments, NewGameMidGameTest,
    ::testing::Values(Moment{"rightAtTheStart", 0}, Moment{"beforeTheFirstClip", 50},
                      Moment{"betweenTheIntroClips", 1000}, Moment{"atTheFirstPass", GameHarness::kIntro},
                      Moment{"whilePolling", GameHarness::kIntro + 50},
                      Moment{"inThePauseAfterAClearedTurn", GameHarness::kIntro + 100 + timing::kAfterClearedTurn / 2},
                      Moment{"whilePollingTheSecondTurn", ScriptedGame::kLost - 100},
                      Moment{"duringGameOver", ScriptedGame::kLost + timing::kGameOver / 2},
                      Moment{"atTheLastStepOfGameOver", ScriptedGame::kLost + timing::kGameOver - 1},
                      Moment{"afterGameOver", ScriptedGame::kLost + timing::kGameOver + 1000}),
    [](const ::testing::TestParamInfo<Moment>& info) { return info.param.name; });

// Exit, the close button (both stop the game) or New game at a moment of the
// scripted game, whose score 1 beats the best score 0: a game stopped during
// its game-over messages has lost its last turn and is recorded; one stopped
// earlier is not.
enum class Command { StopGame, NewGame };

struct StopCommand {
  const char* name;
  Command command;
  friend void PrintTo(const StopCommand& c, std::ostream* out) { *out << c.name; }
};

struct StopMoment {
  const char* name;
  std::int64_t at;    // ms after the game started
  const char* shown;  // the TitleL text at that moment, "" for none yet
  bool records;
  friend void PrintTo(const StopMoment& m, std::ostream* out) { *out << m.name; }
};

class StopMidGameTest : public InterruptionTest,
                        public ::testing::WithParamInterface<std::tuple<StopCommand, StopMoment>> {};

TEST_P(StopMidGameTest, RecordsTheScoreOnlyOfAGameWhoseLastTurnIsLost) {
  const Command command = std::get<StopCommand>(GetParam()).command;
  const StopMoment& stop = std::get<StopMoment>(GetParam());
  ScriptedGame::PlayUntil(game, stop.at);
  ASSERT_TRUE(game.system.GameRunning());
  ASSERT_EQ(game.window.titleL, stop.shown);
  game.log.Clear();

  if (command == Command::StopGame) {
    game.system.StopGame();
    EXPECT_FALSE(game.system.GameRunning());
  } else {
    game.system.NewGame();
    EXPECT_EQ(game.system.State().MaruCount, -1) << "a fresh game started";
  }

  const auto file = folder / "Data/score.dat";
  const std::vector<Event> recorded = {{stop.at, "title とてぽんのはたあげゲーム<ハイスコア:1>"},
                                       {stop.at, "clip stopped"}};
  const std::vector<Event> abandoned = {{stop.at, "clip stopped"}};
  std::vector<Event> seen = game.log.events();
  seen.resize(std::min<std::size_t>(seen.size(), stop.records ? 2 : 1));
  EXPECT_EQ(seen, stop.records ? recorded : abandoned) << "the title changes before the voice is cut";
  EXPECT_EQ(game.system.State().HiScore, stop.records ? 1 : 0);
  EXPECT_EQ(std::filesystem::exists(file), stop.records);
  if (stop.records) {
    EXPECT_EQ(testing::ReadFile(file), " 1 \r\n");
  }

  // Nothing more is recorded afterwards, whatever else happens.
  if (command == Command::NewGame) game.system.StopGame();
  AdvanceBy(game.clock, 60000);
  EXPECT_EQ(game.system.State().HiScore, stop.records ? 1 : 0);
  const auto& events = game.log.events();
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const Event& e) { return e.what.starts_with("title"); }),
            stop.records ? 1 : 0);
}

constexpr std::int64_t kLost = ScriptedGame::kLost;
constexpr StopCommand kStopCommands[] = {{"exit", Command::StopGame}, {"newGame", Command::NewGame}};
constexpr StopMoment kStopMoments[] = {
    {"InTheIntro", 1000, "", false},
    {"WhilePollingTheLastTurn", kLost - 100, "「しろ」あげて♪", false},
    {"AtTheFirstGameOverLine", kLost + 500, "………", true},
    {"AtTheFailureLine", kLost + 2000, "…しっぱいしちゃった……", true},
    {"AtTheButLine", kLost + 4500, "でも…", true},
    {"AtThePlayAgainLine", kLost + 6000, "またあそんでね♪", true},
    {"AtTheLastMomentOfGameOver", kLost + timing::kGameOver - 1, "またあそんでね♪", true},
};

INSTANTIATE_TEST_SUITE_P(Moments, StopMidGameTest,
                         ::testing::Combine(::testing::ValuesIn(kStopCommands), ::testing::ValuesIn(kStopMoments)),
                         [](const ::testing::TestParamInfo<StopMidGameTest::ParamType>& info) {
                           return std::string(std::get<StopCommand>(info.param).name) +
                                  std::get<StopMoment>(info.param).name;
                         });

TEST_F(InterruptionTest, AStoppedGameThatOnlyEqualsTheBestRecordsNothing) {
  testing::WriteFile(folder / "Data/score.dat", " 1 \r\n");
  game.system.Main();
  ScriptedGame::PlayUntil(game, ScriptedGame::kLost + 4500);
  game.log.Clear();
  game.system.StopGame();
  EXPECT_EQ(game.log.events(), (std::vector<Event>{{ScriptedGame::kLost + 4500, "clip stopped"}}));
  EXPECT_EQ(testing::ReadFile(folder / "Data/score.dat"), " 1 \r\n");
}

}  // namespace
}  // namespace totepon
