#pragma once
// A coroutine for writing the game's step lists as straight code: a pause is
// `co_await Wait(ms)`, a sub-sequence is `co_await GameOver()`.
//
// A Task starts suspended. Awaiting it runs it; when it ends, its awaiter
// continues. The outermost Task is started with Start(). Destroying a Task
// destroys its frame and with it every sub-task it is awaiting, which is how
// a running game is abandoned.
//
// Coroutines never resume one another directly: each hands the next one to
// a small loop (Trampoline) and returns to it, so a game of any length runs
// one coroutine deep. Symmetric transfer would do the same through tail
// calls, but WebAssembly engines before 2023 (Safari before 18.2) have none,
// and the browser build must run there.
//
// Keep each co_await a statement of its own (`auto v = co_await f();`): g++ 12
// miscompiles a co_await inside an if condition that breaks out of a loop,
// and the whole coroutine silently never runs.
#include <exception>
#include <optional>
#include <utility>

#include "Coroutine.h"

namespace totepon {

template <typename T = void>
class [[nodiscard]] Task;

namespace detail {

// Runs coroutines one after another from a loop. A coroutine that is about
// to suspend names the one to run next (HandOn); once it has returned to the
// loop, the loop resumes that one. Every resumption from outside the
// coroutines (a task's start, a pause's end) goes through Run.
class Trampoline {
 public:
  static void Run(coro::coroutine_handle<> first) {
    coro::coroutine_handle<> next = first;
    coro::coroutine_handle<>* const outer = std::exchange(next_, &next);
    while (next) std::exchange(next, nullptr).resume();
    next_ = outer;
  }
  // From an await_suspend: `handle` runs as soon as the caller has suspended.
  static void HandOn(coro::coroutine_handle<> handle) noexcept {
    if (next_) {
      *next_ = handle;
    } else {
      Run(handle);  // resumed from outside Run: a loop of its own
    }
  }

 private:
  static inline thread_local coro::coroutine_handle<>* next_ = nullptr;
};

// At its end a task continues whoever awaited it.
struct ResumeAwaiter {
  bool await_ready() noexcept { return false; }
  template <typename Promise>
  void await_suspend(coro::coroutine_handle<Promise> self) noexcept {
    Trampoline::HandOn(self.promise().continuation);
  }
  void await_resume() noexcept {}
};

struct PromiseBase {
  coro::coroutine_handle<> continuation;  // none for the outermost task

  coro::suspend_always initial_suspend() noexcept { return {}; }
  ResumeAwaiter final_suspend() noexcept { return {}; }
  // The game's steps throw nothing; an exception here is a bug.
  void unhandled_exception() noexcept { std::terminate(); }
};

template <typename T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() noexcept;
  void return_value(T v) { value = std::move(v); }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
};

}  // namespace detail

// [[nodiscard]]: a step list that forgets to co_await a sub-task would skip
// it silently (its pause, its steps), so not using a Task is an error.
template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = coro::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : handle_(handle) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  // Runs an outermost task up to its first pause.
  void Start() { detail::Trampoline::Run(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // A task that has already run to its end is not resumed again: awaiting
  // it gives its result at once.
  bool await_ready() const noexcept { return handle_.done(); }
  void await_suspend(coro::coroutine_handle<> awaiter) noexcept {
    handle_.promise().continuation = awaiter;
    detail::Trampoline::HandOn(handle_);
  }
  T await_resume() {
    if constexpr (!std::is_void_v<T>) {
      const std::optional<T>& value = handle_.promise().value;
      if (!value) std::terminate();  // a task of a value ends only through co_return, which sets it
      return *value;
    }
  }

 private:
  Handle handle_;
};

namespace detail {
template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
  return Task<T>{coro::coroutine_handle<Promise<T>>::from_promise(*this)};
}
inline Task<void> Promise<void>::get_return_object() noexcept {
  return Task<void>{coro::coroutine_handle<Promise<void>>::from_promise(*this)};
}
}  // namespace detail

}  // namespace totepon
