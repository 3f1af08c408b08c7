// Must not compile: a step list that calls a sub-task without co_await.
#include "Task.h"

namespace totepon {

Task<> Pause500() { co_return; }

Task<> TurnClear() {
  Pause500();  // forgotten co_await: the pause would be skipped silently
  co_return;
}

}  // namespace totepon
