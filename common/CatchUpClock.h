#pragma once
// The game's time for a front end that sleeps until something is due (the
// desktop's window thread). It keeps the game's clock on a FrameScheduler and
// tells the front end when to wake next: when the next step falls due, but
// never sooner than a frame after the last wake-up. A pause's end (a new
// line, a clip, a picture) is therefore woken for on time, while a run of
// steps closer together than the screen refreshes (the 1 ms passes of a
// turn, each moving the time bar) runs a frame's worth at a time, each pass
// still at its own time on the game's clock.
//
// Input needs no wake-up of its own: a call from outside a step (a menu
// command, a dialog) first brings the game up to the present, and a key
// event up to the event's own time, so it counts in the pass it falls in.
#include <functional>
#include <optional>

#include "FrameScheduler.h"
#include "Scheduler.h"

namespace totepon {

class CatchUpClock : public Scheduler {
 public:
  // now reads the front end's clock in milliseconds; frameMs is the time
  // between two refreshes of the screen. replan, if given, is called
  // whenever NextWake may have changed.
  CatchUpClock(std::function<double()> now, double frameMs, std::function<void()> replan = {});

  void After(int ms, std::function<void()> step) override;
  void CancelAll() override;
  void Hold() override;
  void Release() override;

  // The wake-up the front end asked for: every step due by now runs.
  void Wake();
  // An input event at eventMs on the front end's clock is about to be
  // handled: the steps due before it run first. A time ahead of the clock
  // counts as now.
  void CatchUpTo(double eventMs);
  // When the front end should wake next, on its clock: none while time is
  // held or nothing is pending, so an idle game never wakes.
  std::optional<double> NextWake() const;

  void SetFrameInterval(double ms) { frameMs_ = ms; }
  // The game's present on the front end's clock: the time of the step
  // running, or else the clock's own.
  double Now() const { return steps_.Stepping() ? steps_.Now() : now_(); }
  bool Idle() const { return steps_.Idle(); }
  bool Stepping() const { return steps_.Stepping(); }

 private:
  // Called from outside a step: the game catches up with the present.
  void CatchUp();
  void Replan();

  std::function<double()> now_;
  double frameMs_;
  std::function<void()> replan_;
  std::optional<double> lastWake_;
  FrameScheduler steps_;
};

}  // namespace totepon
