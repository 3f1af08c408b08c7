// The browser edition's entry points: the page (app.js) calls these with the
// page's clock at each event and each frame. Each first brings the game's
// time up to the event's own time, so a key or a menu command falls between
// the same two passes as on the desktop.
#include <emscripten.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "ClockRandom.h"
#include "Flags.h"
#include "FrameScheduler.h"
#include "KeyCodes.h"
#include "LatchedKeys.h"
#include "PadAnswers.h"
#include "PageWindow.h"
#include "ScoreText.h"
#include "System.h"

namespace totepon {
namespace {

EM_JS(void, page_play_clip, (const char* stem, int length), { Module.page.playClip(UTF8ToString(stem, length)); });
EM_JS(void, page_stop_clip, (), { Module.page.stopClip(); });
EM_JS(void, page_wake_up, (), { Module.page.wakeUp(); });
EM_JS(void, page_rest, (), { Module.page.rest(); });
EM_JS(void, page_report, (const char* text), { Module.page.report(UTF8ToString(text)); });
EM_JS(void, page_store_score, (const char* text), { Module.page.storeScore(UTF8ToString(text)); });

// The voice: Web Audio, in the page.
class PageSound : public SoundPlayer {
 public:
  void PlayClip(Clip clip) override {
    const std::string_view stem = ClipStem(clip);
    page_play_clip(stem.data(), static_cast<int>(stem.size()));
  }
  void StopClip() override { page_stop_clip(); }
  void WakeUp() override { page_wake_up(); }
  void Rest() override { page_rest(); }
};

class PageReporter : public Reporter {
 public:
  void Report(const std::string& problem) override { page_report(problem.c_str()); }
};

// The best score lives in the page's storage as the score file's own text,
// read as the file is. A storage that refuses it is the page's to tell of,
// once; the game plays on.
class PageScores : public ScoreStore {
 public:
  explicit PageScores(std::string stored) : stored_(std::move(stored)) {}
  std::int16_t Read() override { return BestScoreOfText(stored_); }
  SaveOutcome Save(std::int16_t best) override {
    stored_ = ScoreFileText(best);
    page_store_score(stored_.c_str());
    return {};
  }

 private:
  std::string stored_;
};

// Where the browser's "standard" gamepad mapping puts each button the game
// reads, by PadButton: the D-pad's up and down, the top and bottom face
// buttons, Start.
constexpr std::array<int, 5> kStandardButtons = {12, 13, 3, 0, 9};

// A pad as the page reads it: bit n of `buttons` is the standard mapping's
// button n; the sticks' up-down axes as the browser gives them.
PadReading ReadingOf(int buttons, double leftY, double rightY) {
  PadReading reading;
  for (std::size_t place = 0; place < kStandardButtons.size(); ++place) {
    reading.buttons[place] = ((buttons >> kStandardButtons[place]) & 1) != 0;
  }
  reading.sticks[static_cast<std::size_t>(PadStick::Left)] = leftY;
  reading.sticks[static_cast<std::size_t>(PadStick::Right)] = rightY;
  return reading;
}

struct Page {
  explicit Page(std::string stored) : scores(std::move(stored)) {}

  PageWindow window;
  LatchedKeys keys;
  PadSet pads;
  PageSound sound;
  FrameScheduler clock;
  ClockRandom random;
  PageReporter reporter;
  PageScores scores;
  System system{{window, keys, sound, clock, random, reporter, scores}};

  // What the pads together hold changed: their keys go down and up as the
  // keyboard's do. Presses made while the page does not heed the pads (a
  // menu or a help window has the keys) answer nothing, as the keyboard's
  // do not; releases always count.
  void Apply(const PadChanges& changes, bool heeded) {
    for (Key key : changes.released) keys.Up(key, KeyHolder::Pads);
    if (!heeded) return;
    for (Key key : changes.pressed) keys.Down(key, KeyHolder::Pads);
  }
};

std::unique_ptr<Page> page;

template <std::size_t N>
std::string SpaceAfterEach(const std::array<std::string_view, N>& names) {
  std::string joined;
  for (const std::string_view name : names) (joined += name) += ' ';
  return joined;
}

}  // namespace
}  // namespace totepon

using totepon::page;

extern "C" {

// Starts the game with the text the page's storage holds (null: none).
EMSCRIPTEN_KEEPALIVE void totepon_start(const char* stored) {
  page = std::make_unique<totepon::Page>(stored ? stored : "");
  page->system.Main();
  page->window.Draw();
}

// A frame: the game catches up with the page's clock, then the window is drawn.
EMSCRIPTEN_KEEPALIVE void totepon_frame(double now) {
  page->clock.AdvanceTo(now);
  page->window.Draw();
}

// A key at a KeyboardEvent.code went down or up at the event's time; a
// key that is none of the answer keys changes nothing.
EMSCRIPTEN_KEEPALIVE void totepon_key(const char* code, int down, double time) {
  const auto key = totepon::KeyAtCode(code);
  if (!key) return;
  page->clock.AdvanceTo(time);
  if (down) {
    page->keys.Down(*key, totepon::KeyHolder::Keyboard);
  } else {
    page->keys.Up(*key, totepon::KeyHolder::Keyboard);
  }
}

// Pad `pad` (the Gamepad's index) read as `buttons`, `leftY` and `rightY`
// (see ReadingOf) at `time`; heeded: whether its presses count (no menu and
// no help window open). True when Start was newly pressed while no game
// runs: the page then starts one, as its New game command does.
EMSCRIPTEN_KEEPALIVE int totepon_pad(int pad, int buttons, double leftY, double rightY, int heeded, double time) {
  page->clock.AdvanceTo(time);
  const totepon::PadChanges changes = page->pads.Update(pad, totepon::ReadingOf(buttons, leftY, rightY));
  page->Apply(changes, heeded != 0);
  return heeded && changes.startPressed && !page->system.GameRunning() ? 1 : 0;
}

// Pad `pad` is gone (disconnected, or no longer offered): it lets go of
// what it held at `time`.
EMSCRIPTEN_KEEPALIVE void totepon_pad_gone(int pad, double time) {
  page->clock.AdvanceTo(time);
  page->Apply(page->pads.Remove(pad), false);
}

// The page lost the focus: no key stays down, whoever held it, and a press
// not yet read is forgotten, as on the desktop. The pads keep what they
// last read, so a control held through the blur counts again only once
// pressed anew, as a key does.
EMSCRIPTEN_KEEPALIVE void totepon_blur() { page->keys.ReleaseAll(); }

EMSCRIPTEN_KEEPALIVE void totepon_new_game(double time) {
  page->clock.AdvanceTo(time);
  page->system.NewGame();
}

// Exit: a page cannot close itself, so the game stops (a finished game's
// score recorded first) and the window returns to its title.
EMSCRIPTEN_KEEPALIVE void totepon_exit(double time) {
  page->clock.AdvanceTo(time);
  page->system.StopGame();
  page->window.ShowTitleScreen();
}

// The names the page fetches by, as the rules name them, each followed by
// a space: the voice's clips (Sound/STEM.wav) and the stock pictures
// (pictures/NAME.webp).
EMSCRIPTEN_KEEPALIVE const char* totepon_clip_stems() {
  static const std::string stems = totepon::SpaceAfterEach(totepon::kClipStems);
  return stems.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* totepon_picture_names() {
  static const std::string names = totepon::SpaceAfterEach(totepon::kPictureNames);
  return names.c_str();
}

// A dialog opens or closes: time stands still while it is open.
EMSCRIPTEN_KEEPALIVE void totepon_hold(double time) {
  page->clock.AdvanceTo(time);
  page->clock.Hold();
}

EMSCRIPTEN_KEEPALIVE void totepon_release(double time) {
  page->clock.AdvanceTo(time);
  page->clock.Release();
}

// When, on the page's clock, the game's next step falls due: -1 while time
// stands still or nothing is pending. The page sleeps until then, or runs
// on its frames while steps come faster than frames.
EMSCRIPTEN_KEEPALIVE double totepon_next_due() { return page->clock.NextDue().value_or(-1); }

}  // extern "C"
