// The browser edition's entry points: the page (app.js) calls these with the
// page's clock at each event and each frame. Each first brings the game's
// time up to the event's own time, so a key or a menu command falls between
// the same two passes as on the desktop.
#include <emscripten.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Clips.h"
#include "ClockRandom.h"
#include "Flags.h"
#include "FrameScheduler.h"
#include "KeyCodes.h"
#include "LatchedKeys.h"
#include "PadAnswers.h"
#include "PageReporter.h"
#include "PageScores.h"
#include "PageSound.h"
#include "PageWindow.h"
#include "StandardPad.h"
#include "System.h"

namespace totepon {
namespace {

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

// The names are handed to the page one at a time, each as a C string: each
// is a view of a string literal, which ends in a NUL.
template <std::size_t N>
constexpr bool EachEndsInNul(const std::array<std::string_view, N>& names) {
  for (const std::string_view name : names) {
    if (name.data()[name.size()] != '\0') return false;
  }
  return true;
}
static_assert(EachEndsInNul(kClipStems) && EachEndsInNul(kPictureNames));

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

// The names the page fetches by, as the rules name them: the voice's clips
// (Sound/STEM.wav) and the stock pictures (pictures/NAME.webp), by their
// number, from 0 to the count.
EMSCRIPTEN_KEEPALIVE int totepon_clip_count() { return static_cast<int>(totepon::kClipStems.size()); }
EMSCRIPTEN_KEEPALIVE const char* totepon_clip_stem(int clip) {
  return totepon::kClipStems.at(static_cast<std::size_t>(clip)).data();
}

EMSCRIPTEN_KEEPALIVE int totepon_picture_count() { return static_cast<int>(totepon::kPictureNames.size()); }
EMSCRIPTEN_KEEPALIVE const char* totepon_picture_name(int picture) {
  return totepon::kPictureNames.at(static_cast<std::size_t>(picture)).data();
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
