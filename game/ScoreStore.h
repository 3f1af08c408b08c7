#pragma once
// Where the best score is kept between runs: the score file on the desktop,
// the page's storage in a browser. The game reads it once at start-up and
// saves each new best.
#include <cstdint>
#include <string>

namespace totepon {

// What came of a save: true when the score was saved; otherwise what went
// wrong, as one line ("could not save the best score to …: …").
struct [[nodiscard]] SaveOutcome {
  std::string problem;
  explicit operator bool() const { return problem.empty(); }
};

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;
  // The best score kept: 0 when none is.
  virtual std::int16_t Read() = 0;
  // Keeps a new best score in place of the old one.
  virtual SaveOutcome Save(std::int16_t best) = 0;
};

}  // namespace totepon
