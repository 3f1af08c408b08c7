// The SDL2 half of the stand-in (see StandIn.h): the plans, the log, the
// protocol checks and the few SDL functions the game calls.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "StandIn.h"

namespace standin {
namespace {

// The order has to match the enumerators of Call and the variable names in Library's constructor,
// since all three index the same plans array. With one reordered alone, "close" would set the
// steps of another call.
constexpr std::array<const char*, 4> kCallNames = {"init", "open", "close", "quit"};

struct Step {
  bool hold = false;
  int delayMs = 0;
  bool ok = true;
};

// The count of calls begun picks the next step, and the two counts differ while a call is held or
// sleeping. The two flags are the handshake between Perform, StandIn_AwaitHeld and
// StandIn_Release.
struct Plan {
  std::vector<Step> steps;
  int calls = 0;     // calls begun
  int returned = 0;  // calls returned
  bool held = false;
  bool released = false;
};

// Parses "ok,300:fail,hold:ok"; an unknown step reads as ok.
std::vector<Step> Parse(const char* text) {
  std::vector<Step> steps;
  std::string rest = text ? text : "";
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    std::string item = rest.substr(0, comma);
    rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    Step step;
    const std::size_t colon = item.find(':');
    // "300:fail" splits into a wait of 300 ms and the outcome "fail"; an item without a colon is
    // all outcome.
    if (colon != std::string::npos) {
      const std::string wait = item.substr(0, colon);
      if (wait == "hold") {
        step.hold = true;
      } else {
        step.delayMs = std::atoi(wait.c_str());
      }
      item = item.substr(colon + 1);
    }
    step.ok = item != "fail";
    steps.push_back(step);
  }
  return steps;
}

// One lock for all (recursive: a check made under it may report and log).
struct Library {
  std::recursive_mutex mutex;
  // The _any kind is needed because std::condition_variable waits only on a std::mutex, not a
  // recursive one.
  std::condition_variable_any changed;
  State state;
  std::array<Plan, 4> plans;
  std::string violations;
  std::string error;
  std::FILE* log = nullptr;
  const std::chrono::steady_clock::time_point loaded = std::chrono::steady_clock::now();

  Library() {
    const std::array<const char*, 4> variables = {"STANDIN_SDL_INIT", "STANDIN_SDL_OPEN", "STANDIN_SDL_CLOSE",
                                                  "STANDIN_SDL_QUIT"};
    for (std::size_t call = 0; call < plans.size(); ++call) plans[call].steps = Parse(std::getenv(variables[call]));
    if (const char* file = std::getenv("STANDIN_SDL_LOG")) log = std::fopen(file, "a");
  }
};

// Built at the first call from any thread, which is when the environment is read and the clock of
// NowMs starts.
Library& The() {
  static Library library;
  return library;
}

// A misspelt name aborts, so a test cannot go on with a plan that was never set.
Plan& PlanOf(const char* name) {
  for (std::size_t call = 0; call < kCallNames.size(); ++call) {
    if (std::strcmp(name, kCallNames[call]) == 0) return The().plans[call];
  }
  std::fprintf(stderr, "stand-in SDL: no call named %s\n", name);
  std::abort();
}

// The caller holds the lock. The flush puts each line in the file even if the process is killed
// later.
void LogLocked(const std::string& event) {
  Library& library = The();
  if (!library.log) return;
  std::fprintf(library.log, "%lld %s\n", NowMs(), event.c_str());
  std::fflush(library.log);
}

}  // namespace

State& Shared() { return The().state; }
Guard::Guard() { The().mutex.lock(); }
Guard::~Guard() { The().mutex.unlock(); }

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - The().loaded).count();
}

void SetError(const char* error) {
  Guard guard;
  The().error = error;
}

void Log(const char* event) {
  Guard guard;
  LogLocked(event);
}

void Violation(const char* what) {
  Library& library = The();
  Guard guard;
  std::fprintf(stderr, "stand-in SDL: protocol: %s\n", what);
  library.violations += what;
  library.violations += '\n';
  LogLocked(std::string("protocol: ") + what);
}

bool Perform(Call call) {
  Library& library = The();
  // Callers must not hold a Guard here: the wait below gives up one level of the recursive lock,
  // so an outer level would keep StandIn_Release out for good.
  std::unique_lock lock(library.mutex);
  Plan& plan = library.plans[static_cast<std::size_t>(call)];
  // A copy, as StandIn_Plan may replace the list while this call waits. With "ok,fail" the calls
  // take index 0, 1, 1 and so on; an empty plan succeeds at once.
  const Step step = plan.steps.empty() ? Step{} : plan.steps[std::min<std::size_t>(plan.calls, plan.steps.size() - 1)];
  ++plan.calls;
  if (step.hold) {
    plan.held = true;
    // Clearing this here means a release given before the hold began does not count.
    plan.released = false;
    library.changed.notify_all();
    library.changed.wait(lock, [&] { return plan.released; });
    plan.held = false;
  } else if (step.delayMs > 0) {
    // Unlocked while sleeping, so that other threads can still log and have their calls checked.
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(step.delayMs));
    lock.lock();
  }
  ++plan.returned;
  library.changed.notify_all();
  return step.ok;
}

}  // namespace standin

using namespace standin;

extern "C" {

// A call held at this moment stays held, and adds to the new count once it returns.
void StandIn_Plan(const char* call, const char* steps) {
  Guard guard;
  Plan& plan = PlanOf(call);
  plan.steps = Parse(steps);
  plan.calls = 0;
  plan.returned = 0;
}

// Returns at once if a call is already held; otherwise the wait frees the lock so that Perform can
// get there.
bool StandIn_AwaitHeld(const char* call, int timeoutMs) {
  Library& library = The();
  std::unique_lock lock(library.mutex);
  Plan& plan = PlanOf(call);
  return library.changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return plan.held; });
}

void StandIn_Release(const char* call) {
  Guard guard;
  PlanOf(call).released = true;
  The().changed.notify_all();
}

// The text belongs to the library and is good until the next violation or reset.
const char* StandIn_Violations() {
  Guard guard;
  return The().violations.c_str();
}

int StandIn_Count(const char* call) {
  Guard guard;
  return PlanOf(call).returned;
}

int StandIn_SilenceBeforeClose() {
  Guard guard;
  return Shared().silenceBeforeClose;
}

// The log, the last error and the clock carry on.
void StandIn_Reset() {
  Guard guard;
  for (Plan& plan : The().plans) plan = Plan{};
  The().violations.clear();
  The().state = State{};
}

void SDL_SetMainReady(void) {}

SDL_bool SDL_SetHint(const char*, const char*) { return SDL_TRUE; }

int SDL_InitSubSystem(Uint32) {
  // Perform comes before the guard because it may wait. Until it succeeds SDL does not count as
  // started, so a mixer call during a slow start is reported.
  const bool ok = Perform(Call::Init);
  Guard guard;
  LogLocked(ok ? "init ok" : "init fail");
  if (!ok) {
    The().error = "the stand-in refused to start";
    return -1;
  }
  Shared().started = true;
  return 0;
}

// The stand-in serves the voice alone: ending its part ends it whole, in
// SDL_Quit.
void SDL_QuitSubSystem(Uint32) {}
Uint32 SDL_WasInit(Uint32) { return 0; }

const char* SDL_GetError(void) {
  Guard guard;
  return The().error.c_str();
}

void SDL_Quit(void) {
  Perform(Call::Quit);
  Guard guard;
  Shared() = State{};
  LogLocked("quit");
}

}  // extern "C"
