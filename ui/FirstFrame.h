#pragma once
// Work that the window's first frame does not need waits until that frame is
// on the screen, so the window appears as soon as Qt can show it.
#include <QWidget>
#include <functional>

namespace totepon {

// Runs work once, from the event loop, after window has first been painted.
void AfterFirstFrame(QWidget& window, std::function<void()> work);

}  // namespace totepon
