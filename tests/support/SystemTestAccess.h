#pragma once
// Sets up a game's state for a test: a turn far into a game, a flag state,
// reached at once rather than played to. System names this its friend; only
// the tests define it, so the game itself has no way to set its state from
// outside.
#include "GameState.h"
#include "System.h"

namespace totepon {

struct SystemTestAccess {
  static GameState& State(System& system) { return system; }
};

}  // namespace totepon
