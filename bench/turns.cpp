// Measures turns on the real Qt clock and window: the first turns of a game
// with no key pressed (each times out and clears), with the order's clip
// playing. Prints, for each turn, its passes, its time limit and how long it
// lasted in real time; the window thread's wake-ups a second and its share
// of a core while the turns ran; and the same at rest after the game.
//
// Run under a display (Xvfb) or with QT_QPA_PLATFORM=offscreen; run it again
// with other processes keeping the cores busy to see the turns keep their
// length.
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "Fonts.h"
#include "Game.h"
#include "KeyLatch.h"
#include "QtClock.h"
#include "ScoreFile.h"
#include "SdlSound.h"
#include "StderrReporter.h"
#include "System.h"

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The real window, with the real time of each order and of each turn's last
// bar change noted.
class TimedWindow : public totepon::GameWindow {
 public:
  explicit TimedWindow(totepon::Game& game) : game_(game) {}
  void Show() override { game_.Show(); }
  void SetTitle(std::int16_t best) override { game_.SetTitle(best); }
  void SetTitleL(totepon::Line line) override {
    orders.push_back(Clock::now());
    passes.push_back(0);
    lastBar.push_back(Clock::now());
    game_.SetTitleL(line);
  }
  void SetMaruInt(std::int16_t score) override { game_.SetMaruInt(score); }
  void ShowPicture(totepon::Picture p) override { game_.ShowPicture(p); }
  double TimeberMaxWidth() const override { return game_.TimeberMaxWidth(); }
  double TimeberMinWidth() const override { return game_.TimeberMinWidth(); }
  void SetTimeberMinWidth(double twips) override {
    if (!orders.empty() && twips != game_.TimeberMaxWidth()) {
      ++passes.back();
      lastBar.back() = Clock::now();
    }
    game_.SetTimeberMinWidth(twips);
  }
  std::vector<Clock::time_point> orders, lastBar;
  std::vector<long> passes;

 private:
  totepon::Game& game_;
};

// Always draws order 2, which a time-out with both flags down clears.
struct LowerWhite : totepon::RandomSource {
  int n = 0;
  void Reseed() override {}
  double Next() override { return n++ % 2 ? 0.5 : 0.75; }
};

// The window thread's time on a core, in ms.
double ThreadCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void RunUntil(const std::function<bool()>& done, int limitMs) {
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMs);
  while (!done() && Clock::now() < end) RunFor(50);
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  totepon::InstallFontSubstitutes();
  totepon::Game game;
  game.show();
  const auto soundFolder = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "Sound";
  totepon::SdlSound voice;
  voice.Start(soundFolder);
  RunFor(500);

  constexpr int kTurns = 3;
  TimedWindow window(game);
  totepon::QtClock clock;
  totepon::KeyLatch keys([&clock](const QKeyEvent& key) { clock.CatchUpTo(key); });
  LowerWhite random;
  totepon::StderrReporter reporter;
  totepon::ScoreFile scores("/nonexistent/score.dat");
  totepon::System system({window, keys, voice, clock.Steps(), random, reporter, scores});
  std::vector<int> limits;
  system.NewGame();
  RunUntil([&] { return !window.orders.empty(); }, 10000);
  limits.push_back(system.State().TimeLimit);
  const long wakeUpsAtTurn = clock.WakeUps();
  const double cpuAtTurn = ThreadCpuMs();
  const Clock::time_point wallAtTurn = Clock::now();
  while (window.orders.size() <= kTurns) {
    const std::size_t seen = window.orders.size();
    RunUntil([&] { return window.orders.size() > seen; }, 10000);
    limits.push_back(system.State().TimeLimit);
  }
  const double turnsMs = Ms(Clock::now() - wallAtTurn);
  const double wakeUps = 1000.0 * (clock.WakeUps() - wakeUpsAtTurn) / turnsMs;
  const double cpu = 100 * (ThreadCpuMs() - cpuAtTurn) / turnsMs;
  system.StopGame();

  // At rest: no game.
  const long wakeUpsAtRest = clock.WakeUps();
  const double cpuAtRest = ThreadCpuMs();
  RunFor(3000);
  const double restWakeUps = (clock.WakeUps() - wakeUpsAtRest) / 3.0;
  const double restCpu = 100 * (ThreadCpuMs() - cpuAtRest) / 3000;

  std::printf("%-6s %8s %10s %16s %16s\n", "turn", "passes", "time limit", "order to last", "order to verdict");
  for (int turn = 0; turn < kTurns; ++turn) {
    // The next order comes 500 ms after the verdict, both on time.
    const double toVerdict = Ms(window.orders[turn + 1] - window.orders[turn]) - 500;
    std::printf("%-6d %8ld %7d ms %13.1f ms %13.1f ms\n", turn + 1, window.passes[turn], limits[turn],
                Ms(window.lastBar[turn] - window.orders[turn]), toVerdict);
  }
  std::printf("window thread while the turns ran: %.1f wake-ups/s (the clock's timer), %.2f %% of a core\n", wakeUps,
              cpu);
  std::printf("window thread at rest: %.1f wake-ups/s (the clock's timer), %.2f %% of a core, timer %s\n", restWakeUps,
              restCpu, clock.Idle() ? "stopped" : "RUNNING");
  return 0;
}
