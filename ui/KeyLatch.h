#pragma once
// The state of the answer keys, kept from the application's key events: for
// each key whether it is down and whether it was pressed since it was last
// read. Keys count only while one of the game's windows is active, and a
// key pressed in an open menu chooses from the menu, not a flag.
//
// An answer key is the key that gives the letter A, Z, F or C in a Latin
// layout (so AZERTY's A, at QWERTY's Q, is A). Where the layout gives a
// letter of another script (Russian, Greek…), it is the key at the place of
// A, Z, F or C on a US keyboard, as virtual-key codes behave on Windows.
//
// A gamepad's buttons feed the same state through Press and Release: a key
// is down while the keyboard or a pad holds it.
#include <QGuiApplication>
#include <QObject>
#include <array>
#include <functional>

class QKeyEvent;

#include "KeyState.h"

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
  struct State {
    bool keyDown = false;  // held on the keyboard
    bool padDown = false;  // held on a gamepad
    bool pressed = false;  // pressed since the last read
  };
  void ReleaseAll();
  State* StateOf(Key key);
  State* StateOf(const QKeyEvent& event);

  std::function<void(const QKeyEvent&)> beforeKey_;
  bool active_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
  std::array<State, 4> keys_{};  // A, Z, F, C
};

}  // namespace totepon
