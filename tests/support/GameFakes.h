#pragma once
// Recording stand-ins for the window, the keys, the voice and chance, and a
// harness that wires them to a System on the game's scheduler, in virtual
// time.
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FrameScheduler.h"
#include "LatchedKeys.h"
#include "ScoreFile.h"
#include "System.h"
#include "Timings.h"
#include "VirtualTime.h"

namespace totepon::testing {

// What the player saw and heard, with the wall time in ms of each event.
struct Event {
  std::int64_t ms;
  std::string what;
  bool operator==(const Event&) const = default;
  friend void PrintTo(const Event& e, std::ostream* out) { *out << '{' << e.ms << ", \"" << e.what << "\"}"; }
};

class EventLog {
 public:
  // On the scheduler's clock, which the tests move in whole ms.
  explicit EventLog(const FrameScheduler& clock)
      : now_([&clock] { return static_cast<std::int64_t>(std::llround(clock.Now())); }) {}
  // For another scheduler: now tells its time in ms.
  explicit EventLog(std::function<std::int64_t()> now) : now_(std::move(now)) {}
  void Add(std::string what) { events_.push_back({Now(), std::move(what)}); }
  const std::vector<Event>& events() const { return events_; }
  void Clear() { events_.clear(); }
  std::int64_t Now() const { return now_(); }

 private:
  std::function<std::int64_t()> now_;
  std::vector<Event> events_;
};

// The window's title in the game's own Japanese, for a best score.
inline std::string BestScoreTitle(std::int16_t best) {
  std::string title(TextOf(Line::BestScoreTitle).text);
  return title.replace(title.find("%1"), 2, std::to_string(best));
}

// Shows and logs what the rules show as the game's own Japanese reads it.
class FakeWindow : public GameWindow {
 public:
  explicit FakeWindow(EventLog& log) : log_(log) {}
  void Show() override { log_.Add("show"); }
  void SetTitle(std::int16_t best) override {
    title = BestScoreTitle(best);
    log_.Add("title " + title);
    if (onTitle) onTitle();
  }
  void SetTitleL(Line line) override {
    titleL = TextOf(line).text;
    log_.Add("TitleL " + titleL);
    if (onTitleL) onTitleL(line);
  }
  void SetMaruInt(std::int16_t score) override {
    maruInt = std::to_string(score);
    log_.Add("MaruInt " + maruInt);
  }
  void ShowPicture(Picture p) override {
    picture = p;
    log_.Add("picture " + std::string(PictureName(p)));
  }
  double TimeberMaxWidth() const override { return 5895; }
  double TimeberMinWidth() const override { return bar; }
  // Bar changes are too many to log one by one: they are counted instead.
  void SetTimeberMinWidth(double twips) override {
    bar = twips;
    ++barSets;
    if (twips == 5895) log_.Add("bar full");
  }

  std::string title, titleL, maruInt = "0";
  Picture picture = Picture::WdRd;
  double bar = 5895;
  long barSets = 0;
  std::function<void()> onTitle;
  std::function<void(Line)> onTitleL;

 private:
  EventLog& log_;
};

// The game's own key state, pressed by the test as a player's fingers would.
class FakeKeys : public LatchedKeys {
 public:
  // A press and release between two reads.
  void Tap(Key key) {
    Down(key, KeyHolder::Keyboard);
    Up(key, KeyHolder::Keyboard);
  }
  void Press(Key key) { Down(key, KeyHolder::Keyboard); }
  void Release(Key key) { Up(key, KeyHolder::Keyboard); }
};

class FakeSound : public SoundPlayer {
 public:
  explicit FakeSound(EventLog& log) : log_(log) {}
  void PlayClip(Clip clip) override { log_.Add("clip " + std::string(ClipStem(clip))); }
  void StopClip() override { log_.Add("clip stopped"); }
  // Kept apart from the log, whose event lists the sequence tests compare.
  void WakeUp() override { changes.push_back({log_.Now(), "wake up"}); }
  void Rest() override { changes.push_back({log_.Now(), "rest"}); }

  std::vector<Event> changes;  // when the voice was woken and let rest

 private:
  EventLog& log_;
};

// Keeps the problems reported, apart from the log of what was seen and heard.
class FakeReporter : public Reporter {
 public:
  void Report(const std::string& problem) override { problems.push_back(problem); }
  std::vector<std::string> problems;
};

// Gives the numbers it is told, then 0; counts the reseeds.
class ScriptedRandom : public RandomSource {
 public:
  void Reseed() override { ++reseeds; }
  double Next() override {
    if (numbers.empty()) return 0;
    const double next = numbers.front();
    numbers.pop_front();
    return next;
  }
  // Queues the two draws that pick orderNo.
  void Draw(int orderNo) {
    for (int a = 0; a < 2; ++a) {
      for (int b = 0; b < 5; ++b) {
        if (OrderFromDraw(a, b) == orderNo) {
          numbers.push_back(a / 2.0 + 0.25);
          numbers.push_back(b / 5.0 + 0.1);
          return;
        }
      }
    }
  }

  std::deque<double> numbers;
  int reseeds = 0;
};

// A System on fakes and virtual time.
struct GameHarness {
  explicit GameHarness(std::filesystem::path scoreFile)
      : scores(std::move(scoreFile)), system({window, keys, sound, clock, random, reporter, scores}) {}

  FrameScheduler clock;
  EventLog log{clock};
  FakeWindow window{log};
  FakeKeys keys;
  FakeSound sound{log};
  ScriptedRandom random;
  FakeReporter reporter;
  ScoreFile scores;
  System system;

  // The wall time the first turn of a game started at 0 begins.
  static constexpr int kIntro = timing::kIntro;
};

}  // namespace totepon::testing
