#pragma once
// The answer keys as the desktop's key events and gamepads give them. Keys
// count only while one of the game's windows is active, and a key pressed in
// an open menu chooses from the menu, not a flag. The keys' state itself
// (down now, pressed since the last read) is the common LatchedKeys: the
// keyboard and the pads hold one key.
//
// An answer key is the key that gives the letter A, Z, F or C in a Latin
// layout (so AZERTY's A, at QWERTY's Q, is A). Where the layout gives a
// letter of another script (Russian, Greek…), it is the key at the place of
// A, Z, F or C on a US keyboard, as virtual-key codes behave on Windows.
#include <QGuiApplication>
#include <QObject>
#include <functional>

class QKeyEvent;

#include "KeyState.h"
#include "LatchedKeys.h"

namespace totepon {

class KeyLatch : public QObject, public KeyState {
  Q_OBJECT

 public:
  // Watches every key event of the application. beforeKey, if given, is
  // called with each answer key's event before the key's state changes
  // (the game's clock catches up to the event's time there).
  explicit KeyLatch(std::function<void(const QKeyEvent&)> beforeKey = {}, QObject* parent = nullptr);

  bool Read(Key key) override;

  // A gamepad pressed or let go of the control that stands for key. A press
  // counts only while one of the game's windows is active and no menu is
  // open, as a key's does.
  void Press(Key key);
  void Release(Key key);
  // Whether one of the game's windows is active, so input counts.
  bool Active() const { return active_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QKeyEvent&)> beforeKey_;
  bool active_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
  LatchedKeys keys_;
};

}  // namespace totepon
