#pragma once
// The game's time for a front end that is woken now and then rather than at
// every step: a page at most once a frame, the desktop when something is
// due. The scheduler keeps the game's own clock and, at every wake-up, runs
// each step that has come due since, in order, each at its own time. A turn
// keeps its number of 1 ms passes however seldom the front end wakes, and a
// key, handed in with its event's time after the steps due before it have
// run, counts in the pass that its time falls in.
//
// Times are milliseconds on the front end's clock (performance.now() in a
// page, which events' timeStamps share; the monotonic clock on the desktop).
// While held, that clock moves on but the game's time stands still.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>

#include "Scheduler.h"

namespace totepon {

class FrameScheduler : public Scheduler {
 public:
  // Called from a step, "now" is the moment that step was due; otherwise it
  // is the present, as the last AdvanceTo set it.
  void After(int ms, std::function<void()> step) override;
  void CancelAll() override;
  // Held and released at the present: call AdvanceTo first.
  void Hold() override;
  void Release() override;

  // The front end's clock reads wallMs: runs every step due by then, in
  // order. A time before the present (an event that comes late) changes
  // nothing.
  void AdvanceTo(double wallMs);

  // The front end's time of the step running, or the present.
  double Now() const { return wallNow_; }
  bool Held() const { return held_; }
  bool Idle() const { return pending_.empty(); }
  // How many steps are pending: while a game runs, as many from one turn
  // to the next.
  std::size_t Pending() const { return pending_.size(); }
  // Whether a step is running (AdvanceTo is under way).
  bool Stepping() const { return stepping_; }
  // When, on the front end's clock, the next step falls due: none while
  // held or with nothing pending.
  std::optional<double> NextDue() const;

 private:
  double wallNow_ = 0;
  double gameNow_ = 0;    // the front end's time less the time spent held
  double heldTotal_ = 0;  // time spent held, up to the present
  bool held_ = false;
  bool stepping_ = false;
  std::multimap<double, std::function<void()>> pending_;  // by game time; equal times in the order asked
};

}  // namespace totepon
