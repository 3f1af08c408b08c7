#include "FirstFrame.h"

#include <QEvent>
#include <QTimer>

namespace totepon {
namespace {

// Watches the window for its first paint. The paint is flushed to the screen
// before control returns to the event loop, which then runs the work.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, watched, std::move(work_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> work) { new FirstFrameWatch(window, std::move(work)); }

}  // namespace totepon
