#include "QtClock.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <cmath>
#include <cstdint>

namespace totepon {
namespace {

// The time between two refreshes of the screen, in ms: 60 Hz where the
// screen does not tell, or tells something no screen does.
double FrameMs() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal hertz = screen ? screen->refreshRate() : 0;
  return hertz >= 1 && hertz <= 480 ? 1000.0 / hertz : 1000.0 / 60;
}

}  // namespace

QtClock::QtClock(QObject* parent) : QObject(parent), clock_([this] { return NowMs(); }, FrameMs(), [this] { Arm(); }) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &QtClock::Wake);
  if (QGuiApplication::primaryScreen()) {
    connect(QGuiApplication::primaryScreen(), &QScreen::refreshRateChanged, this,
            [this] { clock_.SetFrameInterval(FrameMs()); });
  }
}

double QtClock::NowMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

std::optional<double> QtClock::StampAge(std::uint32_t stamp, double sinceBootMs) {
  const auto whole = static_cast<std::uint64_t>(sinceBootMs);
  const auto age = static_cast<std::int32_t>(static_cast<std::uint32_t>(whole) - stamp);
  if (age < 0 || age > 1000) return std::nullopt;
  return age + (sinceBootMs - static_cast<double>(whole));
}

double QtClock::EventMs(const QKeyEvent& event) const {
  const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
  const double nowMs = std::chrono::duration<double, std::milli>(now - start_).count();
#if defined(Q_OS_LINUX)
  const double sinceBoot = std::chrono::duration<double, std::milli>(now.time_since_epoch()).count();
  if (const auto age = StampAge(static_cast<std::uint32_t>(event.timestamp()), sinceBoot)) return nowMs - *age;
#else
  (void)event;
#endif
  return nowMs;
}

void QtClock::CatchUpTo(const QKeyEvent& event) { clock_.CatchUpTo(EventMs(event)); }

void QtClock::CatchUp() { clock_.CatchUpTo(NowMs()); }

// Qt's precise timers count whole milliseconds and never fire early: the
// wait is rounded up, so the wake-up finds its step due.
void QtClock::Arm() {
  const std::optional<double> wake = clock_.NextWake();
  if (!wake) {
    timer_.stop();
    return;
  }
  const double wait = *wake - NowMs();
  timer_.start(wait <= 0 ? 0 : static_cast<int>(std::ceil(wait)));
}

void QtClock::Wake() {
  ++wakeUps_;
  clock_.Wake();
}

}  // namespace totepon
