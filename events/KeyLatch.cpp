#include "KeyLatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <optional>
#include <utility>

namespace totepon {
namespace {

// The answer keys by their place on a US keyboard, as the platform numbers
// the keys: xkb keycodes under X11 and Wayland (the kernel's code plus 8),
// virtual-key codes on Windows, which already name the US letter.
struct Place {
  Key key;
  quint32 code;
};
#if defined(Q_OS_WIN)
constexpr Place kPlaces[] = {{Key::A, 'A'}, {Key::Z, 'Z'}, {Key::F, 'F'}, {Key::C, 'C'}};
quint32 PlaceOf(const QKeyEvent& event) { return event.nativeVirtualKey(); }
#else
constexpr Place kPlaces[] = {{Key::A, 38}, {Key::Z, 52}, {Key::F, 41}, {Key::C, 54}};
quint32 PlaceOf(const QKeyEvent& event) { return event.nativeScanCode(); }
#endif

// A letter of a script other than Latin: the active layout is not Latin.
bool NonLatinLetter(int qtKey) {
  if (qtKey <= 0 || qtKey > 0x10FFFF) return false;  // Qt's own key codes lie above Unicode
  const auto code = static_cast<char32_t>(qtKey);
  return QChar::isLetter(code) && QChar::script(code) != QChar::Script_Latin;
}

// The answer key a key event stands for under the active layout, if any.
std::optional<Key> AnswerKeyOf(const QKeyEvent& event) {
  if (NonLatinLetter(event.key())) {
    for (const Place& place : kPlaces) {
      if (place.code == PlaceOf(event)) return place.key;
    }
    return std::nullopt;
  }
  // Qt::Key_A is 'A', as the virtual-key codes are.
  const auto key = static_cast<Key>(event.key());
  if (IndexOf(key) == kAnswerKeys.size()) return std::nullopt;
  return key;
}

}  // namespace

KeyLatch::KeyLatch(std::function<void(const QKeyEvent&)> beforeKey, QObject* parent)
    : QObject(parent), beforeKey_(std::move(beforeKey)) {
  qApp->installEventFilter(this);
  // A key released while another program had the keyboard never sends its
  // release here: on losing the keyboard every key counts as up, and what
  // was pressed before is forgotten.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    active_ = state == Qt::ApplicationActive;
    if (!active_) keys_.ReleaseAll();
  });
}

bool KeyLatch::Read(Key key) {
  const bool registered = keys_.Read(key);
  return active_ && registered;
}

void KeyLatch::Press(Key key) {
  // While a menu is open the game waits on the player's choice there: a
  // pad's press is no answer, as a key's is not.
  if (!active_ || QApplication::activePopupWidget()) return;
  keys_.Down(key, KeyHolder::Pads);
}

void KeyLatch::Release(Key key) { keys_.Up(key, KeyHolder::Pads); }

bool KeyLatch::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const std::optional<Key> key = keyEvent->isAutoRepeat() ? std::nullopt : AnswerKeyOf(*keyEvent);
    // While a menu is open the keys choose its items (About is Alt+H, A in
    // English): such a press is not an answer.
    if (key && type == QEvent::KeyPress && QApplication::activePopupWidget()) return false;
    if (key && beforeKey_) beforeKey_(*keyEvent);
    if (key && type == QEvent::KeyPress) {
      keys_.Down(*key, KeyHolder::Keyboard);
    } else if (key) {
      keys_.Up(*key, KeyHolder::Keyboard);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace totepon
