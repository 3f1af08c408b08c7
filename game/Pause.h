#pragma once
// A fixed pause in the game's step lists: `co_await Pause{scheduler, ms}`
// continues the coroutine ms milliseconds later, on the scheduler.
#include "Coroutine.h"
#include "Scheduler.h"

namespace totepon {

struct Pause {
  Scheduler& scheduler;
  int ms;

  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> coroutine) const {
    // Resumed through a copy: not every library's resume() is const.
    scheduler.After(ms, [coroutine] {
      coro::coroutine_handle<> resumed = coroutine;
      resumed.resume();
    });
  }
  void await_resume() const noexcept {}
};

}  // namespace totepon
