#pragma once
// The game's problems, told to the page, which writes them to the console.
#include <string>

#include "Reporter.h"

namespace totepon {

class PageReporter : public Reporter {
 public:
  void Report(const std::string& problem) override;
};

}  // namespace totepon
