#include "CodeKeys.h"

namespace totepon {
namespace {

struct Place {
  std::string_view code;
  Key key;
};
constexpr std::array<Place, 4> kPlaces = {{{"KeyA", Key::A}, {"KeyZ", Key::Z}, {"KeyF", Key::F}, {"KeyC", Key::C}}};

std::size_t Index(Key key) {
  for (std::size_t i = 0; i < kAnswerKeys.size(); ++i) {
    if (kAnswerKeys[i] == key) return i;
  }
  return 0;
}

}  // namespace

std::optional<Key> CodeKeys::KeyAt(std::string_view code) {
  for (const Place& place : kPlaces) {
    if (place.code == code) return place.key;
  }
  return std::nullopt;
}

bool CodeKeys::Read(Key key) {
  State& state = keys_[Index(key)];
  const bool registered = state.down || state.pressed;
  state.pressed = false;
  return registered;
}

void CodeKeys::Down(Key key) {
  State& state = keys_[Index(key)];
  if (!state.down) state.pressed = true;
  state.down = true;
}

void CodeKeys::Up(Key key) { keys_[Index(key)].down = false; }

void CodeKeys::ReleaseAll() {
  for (State& state : keys_) state.down = false;
}

}  // namespace totepon
