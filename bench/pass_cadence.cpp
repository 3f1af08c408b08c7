// Measures the cadence of the polling passes on the real Qt scheduler and
// window: one whole first turn with no key pressed (4981 passes), with the
// order's clip starting at its first pass. Prints passes per second, the gaps
// between passes (median, p99, max) and the share of a core the process used.
//
// Run under a display (Xvfb) or with QT_QPA_PLATFORM=offscreen.
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "Fonts.h"
#include "Game.h"
#include "KeyLatch.h"
#include "QtScheduler.h"
#include "SdlSound.h"
#include "System.h"

namespace {
using Clock = std::chrono::steady_clock;

// The real window, with the time of every bar change noted.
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

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  totepon::InstallFontSubstitutes();
  totepon::Game game;
  TimedWindow window(game);
  totepon::KeyLatch keys;
  totepon::QtScheduler scheduler;
  const auto sound_dir = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "Sound";
  totepon::SdlSound sound(sound_dir);
  LowerWhite random;
  totepon::System system({window, keys, sound, scheduler, random}, "/nonexistent/score.dat");
  game.show();

  double cpuAtTurn = 0;
  Clock::time_point wallAtTurn;
  QTimer::singleShot(0, [&] { system.NewGame(); });
  // The first turn starts 3700 ms into the game; it ends 4981 passes later.
  QTimer::singleShot(3600, [&] {
    cpuAtTurn = CpuSeconds();
    wallAtTurn = Clock::now();
  });
  QTimer poll;
  poll.callOnTimeout([&] {
    if (window.passes.size() >= 4981) app.quit();
  });
  poll.start(50);
  app.exec();
  const double cpu = CpuSeconds() - cpuAtTurn;
  const double wall = std::chrono::duration<double>(Clock::now() - wallAtTurn).count();
  system.StopGame();

  const auto& t = window.passes;
  std::vector<double> gaps;
  for (std::size_t i = 1; i < t.size(); ++i) gaps.push_back(std::chrono::duration<double, std::milli>(t[i] - t[i - 1]).count());
  std::sort(gaps.begin(), gaps.end());
  const double span = std::chrono::duration<double>(t.back() - t.front()).count();
  std::printf("passes            %zu\n", t.size());
  std::printf("passes per second %.1f\n", (t.size() - 1) / span);
  std::printf("gap median        %.3f ms\n", gaps[gaps.size() / 2]);
  std::printf("gap p99           %.3f ms\n", gaps[gaps.size() * 99 / 100]);
  std::printf("gap max           %.3f ms\n", gaps.back());
  std::printf("cpu while polling %.1f %% of a core\n", 100 * cpu / wall);
  return 0;
}
