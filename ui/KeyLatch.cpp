#include "KeyLatch.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace totepon {
namespace {
bool Active() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }
}  // namespace

KeyLatch::KeyLatch(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
  // A key released while another program had the keyboard never sends its
  // release here: on losing the keyboard every key counts as up.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) ReleaseAll();
  });
}

KeyLatch::State* KeyLatch::StateOf(int qtKey) {
  for (std::size_t i = 0; i < kAnswerKeys.size(); ++i) {
    if (static_cast<int>(kAnswerKeys[i]) == qtKey) return &keys_[i];  // Qt::Key_A is 'A', as the key codes are
  }
  return nullptr;
}

void KeyLatch::ReleaseAll() {
  for (State& key : keys_) key = State{};
}

bool KeyLatch::Read(Key key) {
  State& state = *StateOf(static_cast<int>(key));
  const bool registered = Active() && (state.down || state.pressed);
  state.pressed = false;
  return registered;
}

bool KeyLatch::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    State* state = key->isAutoRepeat() ? nullptr : StateOf(key->key());
    if (state && type == QEvent::KeyPress) {
      state->down = true;
      state->pressed = true;
    } else if (state) {
      state->down = false;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace totepon
