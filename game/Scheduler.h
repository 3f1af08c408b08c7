#pragma once
// Time, as the game logic sees it: steps that run after a number of milliseconds.
#include <functional>

namespace totepon {

class Scheduler {
 public:
  virtual ~Scheduler() = default;
  // Runs step ms milliseconds from now. Called from inside a step, "now" is
  // the moment that step was due, so a chain of steps keeps its cadence
  // however late each one runs.
  virtual void After(int ms, std::function<void()> step) = 0;
  // Forgets every pending step.
  virtual void CancelAll() = 0;
  // Stops time until Release: no step runs and no pause elapses meanwhile.
  virtual void Hold() = 0;
  virtual void Release() = 0;
};

}  // namespace totepon
