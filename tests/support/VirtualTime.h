#pragma once
// Virtual time for the tests: the game's own FrameScheduler, woken by the
// test instead of a front end, so time moves only when the test moves it.
#include <cstdint>
#include <optional>

#include "FrameScheduler.h"

namespace totepon::testing {

// Moves the front end's clock on by ms, running every step that falls due.
inline void AdvanceBy(FrameScheduler& clock, std::int64_t ms) {
  clock.AdvanceTo(clock.Now() + static_cast<double>(ms));
}

// Wakes the scheduler at each step's time until no step is pending, or time
// is held.
inline void RunUntilIdle(FrameScheduler& clock) {
  while (const std::optional<double> due = clock.NextDue()) clock.AdvanceTo(*due);
}

}  // namespace totepon::testing
