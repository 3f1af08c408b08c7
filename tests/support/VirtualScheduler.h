#pragma once
// A scheduler whose time moves only when the test advances it. Steps run in
// the order they are due, steps due at the same moment in the order they were
// asked for. While held, the wall clock moves but the game's time stands still.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "Scheduler.h"

namespace totepon::testing {

class VirtualScheduler : public Scheduler {
 public:
  void After(int ms, std::function<void()> step) override { pending_.emplace(gameNow_ + ms, std::move(step)); }
  void CancelAll() override { pending_.clear(); }
  void Hold() override { held_ = true; }
  void Release() override { held_ = false; }

  // Moves the wall clock on by ms, running every step that falls due.
  void AdvanceBy(std::int64_t ms) { AdvanceTo(wallNow_ + ms); }

  // Moves the wall clock on to a wall time, running every step due by then.
  void AdvanceTo(std::int64_t wall) {
    if (held_) {
      heldTotal_ += wall - wallNow_;
      wallNow_ = wall;
      return;
    }
    const std::int64_t gameTarget = wall - heldTotal_;
    while (!pending_.empty() && pending_.begin()->first <= gameTarget && !held_) {
      auto first = pending_.begin();
      gameNow_ = first->first;
      wallNow_ = gameNow_ + heldTotal_;
      std::function<void()> step = std::move(first->second);
      pending_.erase(first);
      step();
    }
    if (held_) {
      heldTotal_ += wall - wallNow_;
    } else {
      gameNow_ = gameTarget;
    }
    wallNow_ = wall;
  }

  // Runs steps until nothing is pending or the wall clock reaches limit.
  void RunUntilIdle(std::int64_t limit = INT64_MAX / 2) {
    while (!pending_.empty() && !held_ && wallNow_ < limit) AdvanceTo(std::min(limit, NextDue()));
  }

  std::int64_t Now() const { return wallNow_; }
  std::int64_t GameNow() const { return gameNow_; }
  std::size_t Pending() const { return pending_.size(); }
  std::int64_t NextDue() const { return pending_.begin()->first + heldTotal_; }

 private:
  std::int64_t wallNow_ = 0;
  std::int64_t gameNow_ = 0;
  std::int64_t heldTotal_ = 0;
  bool held_ = false;
  std::multimap<std::int64_t, std::function<void()>> pending_;
};

}  // namespace totepon::testing
