/*
 * Keeps the score as text in stored_, so a Read after a Save parses the new text without asking
 * the page again.
 */
#include "PageScores.h"

#include <emscripten.h>

#include "ScoreText.h"

namespace totepon {
namespace {

EM_JS(void, page_store_score, (const char* text), { Module.page.storeScore(UTF8ToString(text)); });

}  // namespace

std::int16_t PageScores::Read() { return BestScoreOfText(stored_); }

SaveOutcome PageScores::Save(std::int16_t best) {
  stored_ = ScoreFileText(best);
  page_store_score(stored_.c_str());
  return {};
}

}  // namespace totepon
