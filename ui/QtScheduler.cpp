#include "QtScheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace totepon {
namespace {
constexpr std::int64_t kMillisecond = 1'000'000;
// A step that runs later than this behind its deadline (the machine stalled)
// drops the rest of its debt, so the steps after it do not come in a burst.
constexpr std::int64_t kMaxLag = 2 * kMillisecond;
}  // namespace

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) {
  clock_.start();
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &QtScheduler::RunDue);
}

QtScheduler::Nanoseconds QtScheduler::Now() const {
  const Nanoseconds clock = heldSince_ >= 0 ? heldSince_ : clock_.nsecsElapsed();
  return clock - heldTotal_;
}

void QtScheduler::After(int ms, std::function<void()> step) {
  const Nanoseconds base = running_ >= 0 ? running_ : Now();
  pending_.emplace(base + ms * kMillisecond, std::move(step));
  Arm();
}

void QtScheduler::CancelAll() {
  pending_.clear();
  timer_.stop();
}

void QtScheduler::Hold() {
  if (heldSince_ >= 0) return;
  heldSince_ = clock_.nsecsElapsed();
  timer_.stop();
}

void QtScheduler::Release() {
  if (heldSince_ < 0) return;
  heldTotal_ += clock_.nsecsElapsed() - heldSince_;
  heldSince_ = -1;
  Arm();
}

// Qt's timers count whole milliseconds and never fire early. Rounding the
// wait to the nearest millisecond lets a step run up to half a millisecond
// early or late, which averages out over a chain of steps.
void QtScheduler::Arm() {
  if (heldSince_ >= 0 || pending_.empty()) {
    timer_.stop();
    return;
  }
  const Nanoseconds wait = pending_.begin()->first - Now();
  const int ms = wait <= 0 ? 0 : static_cast<int>((wait + kMillisecond / 2) / kMillisecond);
  timer_.start(ms);
}

// Runs the first step that is due, then waits for the next. One step per
// wake-up, so the event loop handles what came in between two steps.
void QtScheduler::RunDue() {
  if (heldSince_ < 0 && !pending_.empty()) {
    const Nanoseconds now = Now();
    auto first = pending_.begin();
    if (first->first <= now + kMillisecond / 2) {
      running_ = std::max(first->first, now - kMaxLag);
      std::function<void()> step = std::move(first->second);
      pending_.erase(first);
      step();
      running_ = -1;
    }
  }
  Arm();
}

}  // namespace totepon
