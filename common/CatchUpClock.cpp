#include "CatchUpClock.h"

#include <algorithm>
#include <utility>

namespace totepon {

CatchUpClock::CatchUpClock(std::function<double()> now, double frameMs, std::function<void()> replan)
    : now_(std::move(now)), frameMs_(frameMs), replan_(std::move(replan)) {}

// From inside a step these only note what the step asks: the wake-up that
// runs the step plans the next one when it is done.
void CatchUpClock::After(int ms, std::function<void()> step) {
  CatchUp();
  steps_.After(ms, std::move(step));
  Replan();
}

void CatchUpClock::CancelAll() {
  CatchUp();
  steps_.CancelAll();
  Replan();
}

void CatchUpClock::Hold() {
  CatchUp();
  steps_.Hold();
  Replan();
}

void CatchUpClock::Release() {
  CatchUp();
  steps_.Release();
  Replan();
}

void CatchUpClock::Wake() {
  lastWake_ = now_();
  steps_.AdvanceTo(*lastWake_);
  Replan();
}

void CatchUpClock::CatchUpTo(double eventMs) {
  steps_.AdvanceTo(std::min(eventMs, now_()));
  Replan();
}

std::optional<double> CatchUpClock::NextWake() const {
  const std::optional<double> due = steps_.NextDue();
  if (!due || !lastWake_) return due;
  return std::max(*due, *lastWake_ + frameMs_);
}

void CatchUpClock::CatchUp() {
  if (!steps_.Stepping()) steps_.AdvanceTo(now_());
}

void CatchUpClock::Replan() {
  if (replan_ && !steps_.Stepping()) replan_();
}

}  // namespace totepon
