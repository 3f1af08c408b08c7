#pragma once
// The game's time on Qt's event loop: a CatchUpClock on the monotonic clock,
// woken by one single-shot timer armed for its next wake-up. Nothing runs in
// between: the window thread sleeps until a step is due, a frame while the
// time bar moves, or input. With no game running no timer is armed.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <optional>

#include "CatchUpClock.h"

class QKeyEvent;

namespace totepon {

class QtClock : public QObject {
  Q_OBJECT

 public:
  explicit QtClock(QObject* parent = nullptr);

  // What the game logic runs its steps on.
  Scheduler& Steps() { return clock_; }
  // A key event is about to change the keys' state: the game first catches
  // up to the moment the key went down or up.
  void CatchUpTo(const QKeyEvent& event);
  // Input that carries no time of its own (a gamepad, read now and then)
  // is about to change the keys' state: the game first catches up to now.
  void CatchUp();

  // Nothing pending and no timer armed.
  bool Idle() const { return clock_.Idle() && !timer_.isActive(); }
  // Wake-ups by the timer so far.
  long WakeUps() const { return wakeUps_; }

  // X servers and Wayland compositors stamp input events with the monotonic
  // clock in milliseconds, as a 32-bit count that wraps; so does this clock
  // (std::chrono::steady_clock) on Linux. How long ago a stamp was, with
  // the clock at sinceBootMs: none for a stamp that cannot be one of that
  // clock's within the last second (another platform's clock, a synthetic
  // event), which the clock then takes as made now.
  static std::optional<double> StampAge(std::uint32_t stamp, double sinceBootMs);

 private:
  double NowMs() const;
  double EventMs(const QKeyEvent& event) const;
  void Arm();
  void Wake();

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  QTimer timer_;
  CatchUpClock clock_;
  long wakeUps_ = 0;
};

}  // namespace totepon
