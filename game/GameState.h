#pragma once
// The game state, by the game's own names: the best score, the score and the
// time allowed in this game, the flags, the order, and the turn's passes and
// time bar.
#include <cstdint>

#include "Flags.h"

namespace totepon {

struct GameState {
  std::int16_t HiScore = 0;    // the best score
  std::int16_t MaruCount = 0;  // turns cleared in this game
  std::int16_t TimeLimit = 0;  // polling passes allowed per turn
  std::int16_t FlagState = kBothDown;
  std::int16_t OrderNo = 1;
  std::int16_t BarStep = 0;    // bar width taken off in each pass
  std::int16_t LoopCount = 0;  // the current polling pass
  std::int16_t BarWidth = 0;   // the bar width of the current pass
};

}  // namespace totepon
