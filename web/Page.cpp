// The browser edition's entry points: the page (app.js) calls these with the
// page's clock at each event and each frame. Each first brings the game's
// time up to the event's own time, so a key or a menu command falls between
// the same two passes as on the desktop.
#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ClockRandom.h"
#include "CodeKeys.h"
#include "FrameScheduler.h"
#include "PageWindow.h"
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

// The best score lives in the page's storage as the score file's own text.
// The game reads and saves it as a file in memory; the page keeps a copy of
// the file's text whenever it changes.
constexpr const char* kScoreFile = "/Data/score.dat";

std::string FileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Page {
  PageWindow window;
  CodeKeys keys;
  PageSound sound;
  FrameScheduler clock;
  ClockRandom random;
  PageReporter reporter;
  System system{{window, keys, sound, clock, random, reporter}, kScoreFile};
  std::string stored;  // the text the page holds

  // After each entry: a best score that changed goes to the page's storage.
  void Keep() {
    if (!window.TakeTitleChange()) return;
    std::string text = FileText(kScoreFile);
    if (text == stored) return;
    stored = std::move(text);
    page_store_score(stored.c_str());
  }
};

std::unique_ptr<Page> page;

}  // namespace
}  // namespace totepon

using totepon::page;

extern "C" {

// Starts the game with the text the page's storage holds (null: none).
EMSCRIPTEN_KEEPALIVE void totepon_start(const char* stored) {
  if (stored) {
    std::filesystem::create_directories("/Data");
    std::ofstream(totepon::kScoreFile, std::ios::binary) << stored;
  }
  page = std::make_unique<totepon::Page>();
  page->stored = stored ? stored : "";
  page->system.Main();
  page->window.TakeTitleChange();  // the title of the score read: nothing to keep
  page->window.Draw();
}

// A frame: the game catches up with the page's clock, then the window is drawn.
EMSCRIPTEN_KEEPALIVE void totepon_frame(double now) {
  page->clock.AdvanceTo(now);
  page->window.Draw();
  page->Keep();
}

// A key at a KeyboardEvent.code went down or up at the event's time.
EMSCRIPTEN_KEEPALIVE void totepon_key(const char* code, int down, double time) {
  const auto key = totepon::CodeKeys::KeyAt(code);
  if (!key) return;
  page->clock.AdvanceTo(time);
  if (down) {
    page->keys.Down(*key);
  } else {
    page->keys.Up(*key);
  }
  page->Keep();
}

// The page lost the focus: no key stays down.
EMSCRIPTEN_KEEPALIVE void totepon_blur() { page->keys.ReleaseAll(); }

EMSCRIPTEN_KEEPALIVE void totepon_new_game(double time) {
  page->clock.AdvanceTo(time);
  page->system.NewGame();
  page->Keep();
}

// Exit: a page cannot close itself, so the game stops (a finished game's
// score recorded first) and the window returns to its title.
EMSCRIPTEN_KEEPALIVE void totepon_exit(double time) {
  page->clock.AdvanceTo(time);
  page->system.StopGame();
  page->window.ShowTitleScreen();
  page->Keep();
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
