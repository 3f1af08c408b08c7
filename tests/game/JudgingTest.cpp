// How each order is judged in each flag state: the answering key, each losing
// key, both at once, and the time running out.
#include <gtest/gtest.h>

#include <memory>

#include "GameFakes.h"
#include "SystemTestAccess.h"
#include "TempFolder.h"

namespace totepon {
namespace {

using testing::AdvanceBy;
using testing::GameHarness;

struct Situation {
  std::int16_t order;
  std::int16_t state;
};

class JudgingTest : public ::testing::TestWithParam<Situation> {
 protected:
  // A game whose first turn gives the order with the flags in the state; the
  // turn's first pass has run when this returns.
  std::unique_ptr<GameHarness> StartTurn() {
    auto game = std::make_unique<GameHarness>(folder_ / "Data/score.dat");
    game->random.Draw(GetParam().order);
    game->system.NewGame();
    AdvanceBy(game->clock, 1);
    SystemTestAccess::State(game->system).FlagState = GetParam().state;
    game->clock.AdvanceTo(GameHarness::kIntro);
    EXPECT_EQ(game->window.titleL, TextOf(OrderOf(GetParam().order).caption).text);
    return game;
  }

  static bool Lost(const GameHarness& game) { return game.window.titleL == "………"; }

  // The turn was cleared: 500 ms after the deciding pass the flags moved and
  // the next turn began.
  static void ExpectClearedAt(GameHarness& game, std::int64_t decided, std::int16_t flags) {
    game.clock.AdvanceTo(decided + 499);
    EXPECT_EQ(game.system.State().MaruCount, 0) << "nothing happens during the pause";
    game.clock.AdvanceTo(decided + 500);
    EXPECT_EQ(game.system.State().MaruCount, 1);
    EXPECT_EQ(game.system.State().FlagState, flags);
    EXPECT_EQ(game.window.picture, PictureOf(flags));
  }

  const Order& order() const { return OrderOf(GetParam().order); }

  testing::TempFolder folder_;
};

TEST_P(JudgingTest, TheAnsweringKeyClearsTheTurnAndMovesTheFlags) {
  auto game = StartTurn();
  game->keys.Tap(order().answer);
  AdvanceBy(game->clock, 1);
  EXPECT_FALSE(Lost(*game));
  ExpectClearedAt(*game, GameHarness::kIntro + 1, NextFlagState(GetParam().state, GetParam().order));
}

TEST_P(JudgingTest, EachLosingKeyLosesTheTurn) {
  for (Key losing : order().losing) {
    auto game = StartTurn();
    game->keys.Tap(losing);
    AdvanceBy(game->clock, 1);
    EXPECT_TRUE(Lost(*game)) << "key " << static_cast<char>(losing);
  }
}

TEST_P(JudgingTest, TheAnsweringKeyWinsOverALosingKeyInTheSamePass) {
  for (Key losing : order().losing) {
    auto game = StartTurn();
    game->keys.Tap(losing);
    game->keys.Tap(order().answer);
    AdvanceBy(game->clock, 1);
    EXPECT_FALSE(Lost(*game));
    ExpectClearedAt(*game, GameHarness::kIntro + 1, NextFlagState(GetParam().state, GetParam().order));
  }
}

TEST_P(JudgingTest, WhenTimeRunsOutTheFlagsInPlaceClearAndOthersLose) {
  auto game = StartTurn();
  const std::int64_t timeOut = GameHarness::kIntro + 4981;  // after passes 0 to 4980
  game->clock.AdvanceTo(timeOut - 1);
  EXPECT_FALSE(Lost(*game));
  game->clock.AdvanceTo(timeOut);
  const bool inPlace = PassesAtTimeOut(order(), GetParam().state);
  EXPECT_EQ(Lost(*game), !inPlace);
  if (inPlace) {
    EXPECT_EQ(NextFlagState(GetParam().state, GetParam().order), GetParam().state) << "a time-out moves nothing";
    ExpectClearedAt(*game, timeOut, GetParam().state);
  }
}

std::vector<Situation> EverySituation() {
  std::vector<Situation> all;
  for (std::int16_t order = 1; order <= 8; ++order) {
    for (std::int16_t state = 1; state <= 4; ++state) all.push_back({order, state});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(OrdersAndFlags, JudgingTest, ::testing::ValuesIn(EverySituation()),
                         [](const ::testing::TestParamInfo<Situation>& info) {
                           return std::string(ClipStem(OrderOf(info.param.order).clip)) + "_state" +
                                  std::to_string(info.param.state);
                         });

// The rule behind the transitions: the named flag takes the demanded position
// and the other flag stays. Checked against the table for every pair.
TEST(TransitionTest, TheNamedFlagTakesItsPlaceAndTheOtherStays) {
  for (std::int16_t state = 1; state <= 4; ++state) {
    for (std::int16_t orderNo = 1; orderNo <= 8; ++orderNo) {
      const bool whiteOrder = orderNo <= 4;
      const Order& order = OrderOf(orderNo);
      const bool wantUp = order.answer == Key::A || order.answer == Key::F;
      bool white = (state - 1) & 1, red = (state - 1) & 2;
      (whiteOrder ? white : red) = wantUp;
      EXPECT_EQ(NextFlagState(state, orderNo), 1 + white + 2 * red) << "state " << state << " order " << orderNo;
      EXPECT_EQ(PassesAtTimeOut(order, state), NextFlagState(state, orderNo) == state);
    }
  }
}

}  // namespace
}  // namespace totepon
