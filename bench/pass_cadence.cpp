// Measures the polling passes on the real Qt scheduler and window: whole first
// turns with no key pressed (4981 passes each), once with the order's clip
// starting at the first pass and once silent; then the program at rest.
// Prints passes per second, the gaps between passes (median, p99, max), the
// share of a core used while polling and while idle, and whether any timer
// runs while idle.
//
// Run under a display (Xvfb) or with QT_QPA_PLATFORM=offscreen.
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "Fonts.h"
#include "Game.h"
#include "KeyLatch.h"
#include "QtScheduler.h"
#include "SdlSound.h"
#include "StderrReporter.h"
#include "System.h"

namespace {
using Clock = std::chrono::steady_clock;

// The real window, with the time of every pass's bar change noted.
class TimedWindow : public totepon::GameWindow {
 public:
  explicit TimedWindow(totepon::Game& game) : game_(game) { passes.reserve(6000); }
  void Show() override { game_.Show(); }
  void SetTitle(const std::string& t) override { game_.SetTitle(t); }
  void SetTitleL(const std::string& t) override { game_.SetTitleL(t); }
  void SetMaruInt(const std::string& t) override { game_.SetMaruInt(t); }
  void ShowPicture(totepon::Picture p) override { game_.ShowPicture(p); }
  double TimeberMaxWidth() const override { return game_.TimeberMaxWidth(); }
  double TimeberMinWidth() const override { return game_.TimeberMinWidth(); }
  void SetTimeberMinWidth(double twips) override {
    if (twips != game_.TimeberMaxWidth()) passes.push_back(Clock::now());
    game_.SetTimeberMinWidth(twips);
  }
  std::vector<Clock::time_point> passes;

 private:
  totepon::Game& game_;
};

// Always draws order 2, which a time-out with both flags down clears.
struct LowerWhite : totepon::RandomSource {
  int n = 0;
  void Reseed() override {}
  double Next() override { return n++ % 2 ? 0.5 : 0.75; }
};

struct Silent : totepon::SoundPlayer {
  void PlayClip(totepon::Clip) override {}
  void StopClip() override {}
  void WakeUp() override {}
  void Rest() override {}
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs the event loop until done() or the time limit.
void RunUntil(const std::function<bool()>& done, int limitMs) {
  QEventLoop loop;
  QTimer poll;
  poll.callOnTimeout([&] {
    if (done()) loop.quit();
  });
  poll.start(20);
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Figures {
  std::size_t passes;
  double perSecond, median, p99, max, cpu;
  bool idleAfter;  // the scheduler stopped its timer when the game stopped
};

// One first turn on the given sound: 3700 ms of intro, then 4981 passes.
Figures PlayOneTurn(totepon::Game& game, totepon::SoundPlayer& sound) {
  TimedWindow window(game);
  totepon::KeyLatch keys;
  totepon::QtScheduler scheduler;
  LowerWhite random;
  totepon::StderrReporter reporter;
  totepon::System system({window, keys, sound, scheduler, random, reporter}, "/nonexistent/score.dat");
  system.NewGame();
  RunUntil([&] { return !window.passes.empty(); }, 5000);
  const double cpuAtTurn = CpuSeconds();
  const Clock::time_point wallAtTurn = Clock::now();
  RunUntil([&] { return window.passes.size() >= 4981; }, 10000);
  const double cpu = (CpuSeconds() - cpuAtTurn) / Seconds(Clock::now() - wallAtTurn);
  system.StopGame();
  QApplication::processEvents();
  const bool idleAfter = scheduler.Idle();

  const auto& t = window.passes;
  std::vector<double> gaps;
  for (std::size_t i = 1; i < t.size(); ++i) gaps.push_back(1000 * Seconds(t[i] - t[i - 1]));
  std::sort(gaps.begin(), gaps.end());
  return {t.size(),
          (t.size() - 1) / Seconds(t.back() - t.front()),
          gaps[gaps.size() / 2],
          gaps[gaps.size() * 99 / 100],
          gaps.back(),
          100 * cpu,
          idleAfter};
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
  Silent silent;

  const Figures withClip = PlayOneTurn(game, voice);
  const Figures noClip = PlayOneTurn(game, silent);

  // At rest: no game.
  const double cpuBefore = CpuSeconds();
  const Clock::time_point wallBefore = Clock::now();
  QEventLoop rest;
  QTimer::singleShot(3000, &rest, &QEventLoop::quit);
  rest.exec();
  const double idleCpu = 100 * (CpuSeconds() - cpuBefore) / Seconds(Clock::now() - wallBefore);

  std::printf("%-28s %14s %14s\n", "", "clip at start", "silent");
  std::printf("%-28s %14zu %14zu\n", "passes", withClip.passes, noClip.passes);
  std::printf("%-28s %14.1f %14.1f\n", "passes per second", withClip.perSecond, noClip.perSecond);
  std::printf("%-28s %14.3f %14.3f\n", "gap median (ms)", withClip.median, noClip.median);
  std::printf("%-28s %14.3f %14.3f\n", "gap p99 (ms)", withClip.p99, noClip.p99);
  std::printf("%-28s %14.3f %14.3f\n", "gap max (ms)", withClip.max, noClip.max);
  std::printf("%-28s %14.1f %14.1f\n", "cpu while polling (% core)", withClip.cpu, noClip.cpu);
  std::printf("%-28s %14.2f\n", "cpu while idle (% core)", idleCpu);
  std::printf("%-28s %14s %14s\n", "timer after the game", withClip.idleAfter ? "stopped" : "RUNNING",
              noClip.idleAfter ? "stopped" : "RUNNING");
  return 0;
}
