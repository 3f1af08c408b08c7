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

#include <coroutine>

namespace totepon {

// `co_await Pause{scheduler, ms}` continues the coroutine ms milliseconds later.
struct Pause {
  Scheduler& scheduler;
  int ms;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> coroutine) const {
    scheduler.After(ms, [coroutine] { coroutine.resume(); });
  }
  void await_resume() const noexcept {}
};

}  // namespace totepon
