/*
 * Steps are kept by game time, and heldTotal_ is the gap between that and the front end's clock,
 * added whenever the two are compared.
 */
#include "FrameScheduler.h"

#include <utility>

namespace totepon {

void FrameScheduler::After(int ms, std::function<void()> step) { pending_.emplace(gameNow_ + ms, std::move(step)); }

void FrameScheduler::CancelAll() { pending_.clear(); }

void FrameScheduler::Hold() { held_ = true; }

void FrameScheduler::Release() { held_ = false; }

std::optional<double> FrameScheduler::NextDue() const {
  if (held_ || pending_.empty()) return std::nullopt;
  return pending_.begin()->first + heldTotal_;
}

void FrameScheduler::AdvanceTo(double wallMs) {
  if (wallMs < wallNow_) return;
  while (!held_ && !pending_.empty() && pending_.begin()->first + heldTotal_ <= wallMs) {
    auto first = pending_.begin();
    gameNow_ = first->first;
    wallNow_ = gameNow_ + heldTotal_;
    // Taken out of the map before it runs, because the step may itself call After or CancelAll.
    std::function<void()> step = std::move(first->second);
    pending_.erase(first);
    stepping_ = true;
    step();
    stepping_ = false;
  }
  // The rest of the way: the game's time moves with the front end's, unless held.
  if (held_) {
    // Held from 100 to 150, this adds 50, so a step at game time 120 falls due at 170.
    heldTotal_ += wallMs - wallNow_;
  } else {
    gameNow_ = wallMs - heldTotal_;
  }
  wallNow_ = wallMs;
}

}  // namespace totepon
