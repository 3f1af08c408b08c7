#pragma once
// The game's time on Qt's event loop. Steps are due at absolute deadlines on
// a monotonic clock, so a chain of 1 ms steps keeps a 1 ms cadence on average
// although each timer fires a little late. Between steps the event loop runs:
// repaints, menus and keys are handled all the time.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>

#include "Scheduler.h"

namespace totepon {

class QtScheduler : public QObject, public Scheduler {
  Q_OBJECT

 public:
  explicit QtScheduler(QObject* parent = nullptr);

  void After(int ms, std::function<void()> step) override;
  void CancelAll() override;
  void Hold() override;
  void Release() override;

  // Nothing pending and no timer running.
  bool Idle() const { return pending_.empty() && !timer_.isActive(); }

 private:
  using Nanoseconds = std::int64_t;

  Nanoseconds Now() const;  // game time: the clock less the time spent held
  void Arm();
  void RunDue();

  QElapsedTimer clock_;
  QTimer timer_;
  Nanoseconds heldSince_ = -1;  // clock time when the hold began, or -1
  Nanoseconds heldTotal_ = 0;
  Nanoseconds running_ = -1;  // the deadline of the step now running, or -1
  std::multimap<Nanoseconds, std::function<void()>> pending_;
};

}  // namespace totepon
