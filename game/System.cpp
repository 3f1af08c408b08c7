#include "System.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "Flags.h"
#include "NumberText.h"
#include "ScoreText.h"
#include "Timings.h"

namespace totepon {

System::System(Ports ports) : ports_(ports) {}

System::~System() { Abandon(); }

void System::Main() {
  HiScore = ports_.scores.Read();
  ports_.window.Show();
  ports_.window.SetTitle(BestScoreTitle(HiScore));
}

void System::NewGame() {
  StopGame();
  game_.emplace(PlayGame());
  game_->Start();
}

void System::StopGame() {
  if (GameRunning() && finished_) RecordScore();
  Abandon();
}

void System::Abandon() {
  if (!GameRunning()) return;
  ports_.scheduler.CancelAll();
  game_.reset();
  ports_.sound.StopClip();
  ports_.sound.Rest();
}

bool System::GameRunning() const { return game_ && !game_->Done(); }

void System::ShowScore() { ports_.window.SetMaruInt(std::to_string(MaruCount)); }

// The new-game intro, then the turns.
Task<> System::PlayGame() {
  finished_ = false;
  MaruCount = -1;
  TimeLimit = kStartTimeLimit;
  FlagState = kBothDown;
  ports_.window.ShowPicture(Picture::WdRd);
  ports_.window.SetMaruInt("0");
  ports_.sound.WakeUp();
  co_await Wait(timing::kBeforeFirstLine);
  ports_.sound.PlayClip(Clip::S001);
  co_await Wait(timing::kFirstLine);
  ports_.sound.PlayClip(Clip::S002);
  co_await Wait(timing::kSecondLine);
  co_await PlayTurns();
}

// Turn after turn until one is lost. A game that has cleared as many turns as
// the score can count ends there, as a finished game.
Task<> System::PlayTurns() {
  while (MaruCount < std::numeric_limits<std::int16_t>::max()) {
    NextTurn();
    const Verdict verdict = co_await RunOrder();
    if (verdict == Verdict::Lost) break;
    co_await TurnClear();
    ShowFlags();
  }
  finished_ = true;
  co_await GameOver();
}

void System::NextTurn() {
  ++MaruCount;
  ShowScore();
  // Never below the floor, so the difference always fits a game value.
  TimeLimit = static_cast<std::int16_t>(std::max(TimeLimit - kTimeLimitStep, static_cast<int>(kMinTimeLimit)));
  ports_.window.SetTimeberMinWidth(ports_.window.TimeberMaxWidth());
  ports_.random.Reseed();
  const int a = static_cast<int>(ports_.random.Next() * 2);
  const int b = static_cast<int>(ports_.random.Next() * 5);
  OrderNo = OrderFromDraw(a, b);
}

// Announces the order, then polls the keys once a millisecond while the bar
// shrinks, until a key decides the turn or the passes run out.
Task<System::Verdict> System::RunOrder() {
  const Order& order = OrderOf(OrderNo);
  ports_.window.SetTitleL(std::string(order.caption));
  ports_.sound.PlayClip(order.clip);
  for (Key key : kAnswerKeys) ports_.keys.Read(key);  // forget presses made before the order
  BarStep = Rounded(ports_.window.TimeberMinWidth() / TimeLimit);
  const std::int16_t passBound = TimeLimit;

  for (LoopCount = 0;; ++LoopCount) {
    if (LoopCount > passBound) co_return PassesAtTimeOut(order, FlagState) ? Verdict::Cleared : Verdict::Lost;
    if (ports_.keys.Read(order.answer)) co_return Verdict::Cleared;
    for (Key key : order.losing) {
      if (ports_.keys.Read(key)) co_return Verdict::Lost;
    }
    BarWidth = std::max<std::int16_t>(Rounded(ports_.window.TimeberMinWidth() - BarStep), 1);
    ports_.window.SetTimeberMinWidth(BarWidth);
    co_await Wait(timing::kPass);
  }
}

Task<> System::TurnClear() {
  co_await Wait(timing::kAfterClearedTurn);
  ShowScore();
  FlagState = NextFlagState(FlagState, OrderNo);
}

void System::ShowFlags() {
  ShowScore();
  ports_.window.ShowPicture(PictureOf(FlagState));
}

Task<> System::GameOver() {
  GameWindow& window = ports_.window;
  window.SetTitleL("………");
  co_await Wait(timing::kBlankLine);
  window.ShowPicture(Picture::miss);
  window.SetTitleL("…しっぱいしちゃった……");
  ports_.sound.PlayClip(Clip::End001);
  co_await Wait(timing::kFailureLine);
  window.ShowPicture(Picture::WdRd);
  window.SetTitleL("でも…");
  ports_.sound.PlayClip(Clip::End002);
  co_await Wait(timing::kButLine);
  window.ShowPicture(Picture::WuRu);
  window.SetTitleL("またあそんでね♪");
  ports_.sound.PlayClip(Clip::End003);
  co_await Wait(timing::kGoodbyeLine);
  window.SetTitleL("とてぽんのはたあげゲーム");
  window.ShowPicture(Picture::WdRd);
  window.SetTimeberMinWidth(window.TimeberMaxWidth());
  RecordScore();
  ports_.sound.Rest();
}

// A finished game that beat the best score makes its score the best: in the
// title, then where it is kept. Equalling the best is not enough.
void System::RecordScore() {
  if (MaruCount <= HiScore) return;
  HiScore = MaruCount;
  ports_.window.SetTitle(BestScoreTitle(HiScore));
  const SaveOutcome saved = ports_.scores.Save(HiScore);
  if (!saved) ports_.reporter.Report(saved.problem);
}

}  // namespace totepon
