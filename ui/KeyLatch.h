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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct State {
    bool down = false;
    bool pressed = false;
  };
  void ReleaseAll();
  State* StateOf(Key key);
  State* StateOf(const QKeyEvent& event);

  std::function<void(const QKeyEvent&)> beforeKey_;
  std::array<State, 4> keys_{};  // A, Z, F, C
};

}  // namespace totepon
