#pragma once
// The game's time in a browser. A page is woken at most once a frame (and a
// hidden one far less), so steps cannot each have a timer of their own:
// the scheduler keeps the game's own clock and, at every wake-up, runs each
// step that has come due since, in order, each at its own time. A turn keeps
// its number of 1 ms passes whatever the frame rate, and a key, handed in
// with its event's time after the steps due before it have run, counts in
// the pass that its time falls in.
//
// Times are milliseconds on the page's clock (performance.now(), which
// events' timeStamps share). While held, that clock moves on but the game's
// time stands still.
#include <functional>
#include <map>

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

  // The page's clock reads wallMs: runs every step due by then, in order.
  // A time before the present (an event that comes late) changes nothing.
  void AdvanceTo(double wallMs);

  // The page's time of the step running, or the present.
  double Now() const { return wallNow_; }
  bool Held() const { return held_; }
  bool Idle() const { return pending_.empty(); }

 private:
  double wallNow_ = 0;
  double gameNow_ = 0;    // the page's time less the time spent held
  double heldTotal_ = 0;  // time spent held, up to the present
  bool held_ = false;
  std::multimap<double, std::function<void()>> pending_;  // by game time; equal times in the order asked
};

}  // namespace totepon
