#pragma once
// A fixed pause in the game's step lists: `co_await Pause{scheduler, ms}`
// continues the coroutine ms milliseconds later, on the scheduler.
#include "Coroutine.h"
#include "Scheduler.h"
#include "Task.h"

namespace totepon {

struct Pause {
  Scheduler& scheduler;
  int ms;

  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> coroutine) const {
    scheduler.After(ms, [coroutine] { detail::Trampoline::Run(coroutine); });
  }
  void await_resume() const noexcept {}
};

}  // namespace totepon
