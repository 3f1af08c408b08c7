#pragma once
// A fixed pause in the game's step lists: `co_await Pause{scheduler, ms}`
// continues the coroutine ms milliseconds later, on the scheduler.
#include <coroutine>

#include "Scheduler.h"

namespace totepon {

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
