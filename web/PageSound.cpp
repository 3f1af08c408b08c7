/*
 * Forwards each voice call straight to the page's JavaScript and keeps no state of its own.
 */
#include "PageSound.h"

#include <emscripten.h>

#include <string_view>

namespace totepon {
namespace {

EM_JS(void, page_play_clip, (const char* stem, int length), { Module.page.playClip(UTF8ToString(stem, length)); });
EM_JS(void, page_stop_clip, (), { Module.page.stopClip(); });
EM_JS(void, page_wake_up, (), { Module.page.wakeUp(); });
EM_JS(void, page_rest, (), { Module.page.rest(); });

}  // namespace

void PageSound::PlayClip(Clip clip) {
  const std::string_view stem = ClipStem(clip);
  // The length goes along because a string_view need not end in a NUL; UTF8ToString reads at most
  // that many bytes.
  page_play_clip(stem.data(), static_cast<int>(stem.size()));
}

void PageSound::StopClip() { page_stop_clip(); }

void PageSound::WakeUp() { page_wake_up(); }

void PageSound::Rest() { page_rest(); }

}  // namespace totepon
