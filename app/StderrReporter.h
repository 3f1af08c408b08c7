#pragma once
// The game's problems, one line each on standard error.
#include <iostream>

#include "Reporter.h"

namespace totepon {

class StderrReporter : public Reporter {
 public:
  void Report(const std::string& problem) override { std::cerr << "totepon: " << problem << '\n'; }
};

}  // namespace totepon
