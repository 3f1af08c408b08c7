/*
 * A tap that begins and ends between two reads still counts, once, because the press stays latched
 * until Read clears it.
 */
#include "LatchedKeys.h"

#include <cstddef>

namespace totepon {

bool LatchedKeys::Read(Key key) {
  State& state = keys_[IndexOf(key)];
  const bool registered = state.Down() || state.pressed;
  state.pressed = false;
  return registered;
}

void LatchedKeys::Down(Key key, KeyHolder holder) {
  State& state = keys_[IndexOf(key)];
  // Checked before heldBy changes, or no press would ever latch.
  if (!state.Down()) state.pressed = true;
  state.heldBy[static_cast<std::size_t>(holder)] = true;
}

void LatchedKeys::Up(Key key, KeyHolder holder) {
  keys_[IndexOf(key)].heldBy[static_cast<std::size_t>(holder)] = false;
}

void LatchedKeys::ReleaseAll() { keys_ = {}; }

}  // namespace totepon
