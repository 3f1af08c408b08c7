#pragma once
// The best score in the page: kept in the browser's storage (storage.js) as
// the score file's own text, and read as the file is. A storage that
// refuses it is the page's to tell of, once; the game plays on.
#include <cstdint>
#include <string>

#include "ScoreStore.h"

namespace totepon {

class PageScores : public ScoreStore {
 public:
  // stored: the text the page's storage holds, empty where it holds none.
  explicit PageScores(std::string stored) : stored_(std::move(stored)) {}
  std::int16_t Read() override;
  SaveOutcome Save(std::int16_t best) override;

 private:
  std::string stored_;
};

}  // namespace totepon
