#pragma once
// Problems the game cannot mend but the player may want to know of, such as
// a best score that could not be saved: one line each, and the game goes on.
#include <string>

namespace totepon {

class Reporter {
 public:
  virtual ~Reporter() = default;
  virtual void Report(const std::string& problem) = 0;
};

}  // namespace totepon
