// Start-up, the new-game intro and the game-over sequence, step by step in time.
#include <gtest/gtest.h>

#include "GameFakes.h"
#include "ScoreText.h"
#include "TempFolder.h"

namespace totepon {
namespace {

using testing::AdvanceBy;
using testing::BestScoreTitle;
using testing::Event;
using testing::GameHarness;
using testing::ReadFile;
using testing::WriteFile;

// The clock stands still until a test moves it with AdvanceTo or AdvanceBy, so a step due in eight
// seconds is reached at once and its time can be checked to the millisecond. Each test gets its
// own folder and game.
class GameSequenceTest : public ::testing::Test {
 protected:
  std::filesystem::path ScoreFile() const { return folder / "Data/score.dat"; }

  // A game lost by a wrong key at the given pass of its first turn.
  void LoseFirstTurnAtPass(int pass) {
    // The draw must be queued before the first turn asks for its order.
    game.random.Draw(1);  // 「しろ」あげて♪: Z loses
    game.system.NewGame();
    // AdvanceTo takes a moment, not a duration, so this helper suits only a game started at time
    // 0. The key goes down one millisecond before the loss: for pass 10, with the intro's 3700 ms,
    // the tap is at 3709 and the loss at 3710.
    game.clock.AdvanceTo(GameHarness::kIntro + pass - 1);
    game.keys.Tap(Key::Z);
    AdvanceBy(game.clock, 1);
  }

  // Events at exactly ms are kept, so asking from the moment of the loss includes the line shown
  // in that same millisecond, while start-up and the intro drop out.
  std::vector<Event> EventsFrom(std::int64_t ms) const {
    std::vector<Event> from;
    for (const Event& e : game.log.events()) {
      if (e.ms >= ms) from.push_back(e);
    }
    return from;
  }

  // The folder must stay declared before the game: members are built in this order, and the game's
  // initializer calls ScoreFile(), which reads the folder. They are destroyed in reverse, so the
  // game goes first.
  testing::TempFolder folder;
  GameHarness game{ScoreFile()};
};

TEST_F(GameSequenceTest, StartUpReadsTheBestScoreThenShowsAndTitlesTheWindow) {
  WriteFile(ScoreFile(), " 12 \r\n");
  game.system.Main();
  EXPECT_EQ(game.system.State().HiScore, 12);
  EXPECT_EQ(game.log.events(), (std::vector<Event>{{0, "show"}, {0, "title とてぽんのはたあげゲーム<ハイスコア:12>"}}));
  EXPECT_EQ(game.clock.Pending(), 0u) << "start-up leaves nothing running";
}

TEST_F(GameSequenceTest, TheIntroSetsTheDisplayThenSpeaksTwoLinesAndStartsTheFirstTurn) {
  // A draw of 3 gives the order 「しろ」あげないで♪ expected at 3700 ms below.
  game.random.Draw(3);
  game.system.NewGame();
  // The state is checked before the clock moves, so NewGame itself must set it. The count starts
  // at -1 and the first turn brings it to 0.
  EXPECT_EQ(game.system.State().MaruCount, -1);
  EXPECT_EQ(game.system.State().TimeLimit, 5100);
  EXPECT_EQ(game.system.State().FlagState, 1);
  game.clock.AdvanceTo(GameHarness::kIntro);
  EXPECT_EQ(game.log.events(), (std::vector<Event>{{0, "picture WdRd"},
                                                   {0, "MaruInt 0"},
                                                   {100, "clip S001"},
                                                   {1700, "clip S002"},
                                                   {3700, "MaruInt 0"},
                                                   {3700, "bar full"},
                                                   {3700, "TitleL 「しろ」あげないで♪"},
                                                   {3700, "clip WdnU"}}));
}

TEST_F(GameSequenceTest, TheVoiceWakesAtNewGameAndRestsWhenTheGameEnds) {
  LoseFirstTurnAtPass(10);
  const std::int64_t lost = GameHarness::kIntro + 10;
  // The 20 seconds run well past the 8 of the messages, so a second rest or a late wake-up would
  // show in the list.
  AdvanceBy(game.clock, 20000);
  EXPECT_EQ(game.sound.changes, (std::vector<Event>{{0, "wake up"}, {lost + timing::kGameOver, "rest"}}))
      << "awake from 100 ms before the first clip until after the last";

  // A game stopped midway lets the voice rest at once; New game wakes it again.
  game.sound.changes.clear();
  const std::int64_t again = game.clock.Now();
  game.system.NewGame();
  // 5000 ms is past the 3700 of the intro, so the second New game interrupts a game whose first
  // turn has begun; the 1000 ms after it end between the two intro clips. At again + 5000 the rest
  // must come before the new wake-up, though both carry the same time.
  AdvanceBy(game.clock, 5000);
  game.system.NewGame();
  AdvanceBy(game.clock, 1000);
  game.system.StopGame();
  EXPECT_EQ(game.sound.changes,
            (std::vector<Event>{
                {again, "wake up"}, {again + 5000, "rest"}, {again + 5000, "wake up"}, {again + 6000, "rest"}}));
}

TEST_F(GameSequenceTest, GameOverPlaysItsMessagesForEightSecondsAndRestsTheWindow) {
  game.system.Main();
  LoseFirstTurnAtPass(10);
  const std::int64_t lost = GameHarness::kIntro + 10;
  AdvanceBy(game.clock, 20000);
  // The times are offsets from the loss: each message sets its picture, then its line, then its
  // clip, and the order within one millisecond counts too. With no score file the best is 0, which
  // this game's 0 only equals.
  EXPECT_EQ(EventsFrom(lost), (std::vector<Event>{{lost, "TitleL ………"},
                                                  {lost + 1000, "picture miss"},
                                                  {lost + 1000, "TitleL …しっぱいしちゃった……"},
                                                  {lost + 1000, "clip End001"},
                                                  {lost + 4000, "picture WdRd"},
                                                  {lost + 4000, "TitleL でも…"},
                                                  {lost + 4000, "clip End002"},
                                                  {lost + 5000, "picture WuRu"},
                                                  {lost + 5000, "TitleL またあそんでね♪"},
                                                  {lost + 5000, "clip End003"},
                                                  {lost + 8000, "TitleL とてぽんのはたあげゲーム"},
                                                  {lost + 8000, "picture WdRd"},
                                                  {lost + 8000, "bar full"}}));
  EXPECT_FALSE(game.system.GameRunning());
  EXPECT_EQ(game.clock.Pending(), 0u);
  EXPECT_EQ(game.window.maruInt, "0") << "the final score stays on view";
  EXPECT_FALSE(std::filesystem::exists(ScoreFile())) << "a score equal to the best writes nothing";
}

struct BestCase {
  const char* name;
  std::string file;  // the score file before the game ("" for none)
  int turnsCleared;  // the game's final score
  bool saved;
  friend void PrintTo(const BestCase& c, std::ostream* out) { *out << c.name; }
};

// Takes the game and folder from the fixture above and adds the case as a parameter, so each case
// plays a whole game from its own score file.
class BestScoreTest : public GameSequenceTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestScoreTest, OnlyAScoreAboveTheBestIsShownAndSavedTitleFirst) {
  const BestCase& c = GetParam();
  if (!c.file.empty()) WriteFile(ScoreFile(), c.file);
  game.system.Main();
  const std::int16_t before = game.system.State().HiScore;
  std::string fileWhenTitled = "(not titled)";
  // Set only after Main, so that the title of start-up isn't caught. The hook reads the file at
  // the moment the title changes, which shows whether the save had already happened.
  game.window.onTitle = [&] { fileWhenTitled = ReadFile(ScoreFile()); };

  // Clear some turns with A on 「しろ」あげて♪, then lose one with Z.
  for (int i = 0; i <= c.turnsCleared; ++i) game.random.Draw(1);
  game.system.NewGame();
  game.clock.AdvanceTo(GameHarness::kIntro);
  for (int i = 0; i < c.turnsCleared; ++i) {
    game.keys.Tap(Key::A);
    // The wait covers the pass that takes the key and the pause after a cleared turn, so the next
    // tap answers the next order.
    AdvanceBy(game.clock, timing::kPass + timing::kAfterClearedTurn);
  }
  game.keys.Tap(Key::Z);
  AdvanceBy(game.clock, 1);
  ASSERT_EQ(game.window.titleL, "………");
  const std::int64_t lost = game.clock.Now();
  // Stops one millisecond short of the end of the messages, then steps onto it, to pin the change
  // of the best score to that very moment.
  game.clock.AdvanceTo(lost + timing::kGameOver - 1);
  EXPECT_EQ(game.system.State().HiScore, before) << "nothing changes before the end of the messages";
  game.clock.AdvanceTo(lost + timing::kGameOver);

  const std::int16_t best = c.saved ? static_cast<std::int16_t>(c.turnsCleared) : before;
  EXPECT_EQ(game.system.State().HiScore, best);
  EXPECT_EQ(game.window.title, BestScoreTitle(best));
  if (c.saved) {
    EXPECT_EQ(ReadFile(ScoreFile()), ScoreFileText(best));
    EXPECT_EQ(fileWhenTitled, c.file) << "the title changes before the file";
  } else {
    EXPECT_EQ(ReadFile(ScoreFile()), c.file);
    EXPECT_EQ(fileWhenTitled, "(not titled)") << "the title is left alone";
  }
  EXPECT_EQ(game.reporter.problems, std::vector<std::string>{}) << "nothing went wrong";
}

// Together the cases fix a strict, signed comparison: 3 against 3 saves nothing, 3 against 2 does,
// and 0 is saved over -3 but not over 0.
INSTANTIATE_TEST_SUITE_P(
    Games, BestScoreTest,
    ::testing::Values(BestCase{"equalAtZero", " 0 \r\n", 0, false}, BestCase{"zeroWithNoFile", "", 0, false},
                      BestCase{"zeroBeatsANegativeBest", "-3\r\n", 0, true}, BestCase{"beaten", " 2 \r\n", 3, true},
                      BestCase{"equal", " 3 \r\n", 3, false}, BestCase{"below", " 5 \r\n", 2, false},
                      BestCase{"firstSaveCreatesTheFile", "", 1, true}),
    [](const ::testing::TestParamInfo<BestCase>& info) { return info.param.name; });

TEST_F(GameSequenceTest, ABestScoreThatCannotBeSavedIsReportedOnceAndTheGameGoesOn) {
  // The folder reads as a best score of 0, and as it isn't empty the save can't replace it. One
  // cleared turn is then enough for a new best whose save fails.
  std::filesystem::create_directories(ScoreFile() / "inside");  // a folder where the file should be
  game.system.Main();
  game.random.Draw(1);
  game.random.Draw(1);
  game.system.NewGame();
  game.clock.AdvanceTo(GameHarness::kIntro);
  game.keys.Tap(Key::A);  // clears turn 1
  AdvanceBy(game.clock, timing::kPass + timing::kAfterClearedTurn);
  game.keys.Tap(Key::Z);  // loses turn 2
  AdvanceBy(game.clock, timing::kPass + timing::kGameOver);

  EXPECT_EQ(game.system.State().HiScore, 1);
  EXPECT_EQ(game.window.title, BestScoreTitle(1)) << "the title shows the new best all the same";
  ASSERT_EQ(game.reporter.problems.size(), 1u);
  EXPECT_TRUE(game.reporter.problems[0].starts_with("could not save the best score to ")) << game.reporter.problems[0];
  EXPECT_NE(game.reporter.problems[0].find("score.dat"), std::string::npos) << "it names the file";
  EXPECT_FALSE(game.system.GameRunning());
  game.system.NewGame();
  EXPECT_TRUE(game.system.GameRunning()) << "the game goes on";
}

TEST_F(GameSequenceTest, ANewGameRightAfterGameOverShowsZeroBeforeItsFirstClip) {
  LoseFirstTurnAtPass(1);
  // Ends on the very millisecond the game-over sequence finishes, so New game follows with no gap.
  AdvanceBy(game.clock, timing::kGameOver);
  game.random.Draw(1);
  const std::int64_t start = game.clock.Now();
  // Clearing the log makes the indexes below count from this New game. The clock no longer starts
  // at 0, so the times are taken from start and the intro is passed with AdvanceBy.
  game.log.Clear();
  game.system.NewGame();
  AdvanceBy(game.clock, timing::kIntro);
  const auto& events = game.log.events();
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[1], (Event{start, "MaruInt 0"}));
  EXPECT_EQ(events[2], (Event{start + 100, "clip S001"}));
  EXPECT_EQ(game.system.State().MaruCount, 0);
  EXPECT_EQ(game.window.titleL, "「しろ」あげて♪");
}

}  // namespace
}  // namespace totepon
