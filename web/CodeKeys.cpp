/*
 * Turns key codes into answer keys and keeps who holds each key and whether a press still awaits
 * Read, which uses it up.
 */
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
  // pressed outlives Up, so a tap begun and ended between two reads still counts once.
  const bool registered = state.Down() || state.pressed;
  state.pressed = false;
  return registered;
}

void CodeKeys::Down(Key key, KeyHolder holder) {
  State& state = keys_[Index(key)];
  // Tested before the hold is set: afterwards Down() would be true and no press would be noted.
  if (!state.Down()) state.pressed = true;
  state.heldBy[static_cast<std::size_t>(holder)] = true;
}

void CodeKeys::Up(Key key, KeyHolder holder) { keys_[Index(key)].heldBy[static_cast<std::size_t>(holder)] = false; }

void CodeKeys::ReleaseAll() {
  // Unread presses stay, so the next Read still reports them.
  for (State& state : keys_) state.heldBy = {};
}

}  // namespace totepon
