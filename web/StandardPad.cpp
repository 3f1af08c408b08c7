#include "StandardPad.h"

#include <array>
#include <cstddef>

namespace totepon {
namespace {

// Where the standard mapping puts each button the game reads, by
// PadButton: the D-pad's up and down, the top and bottom face buttons,
// Start.
constexpr std::array<int, 5> kStandardButtons = {12, 13, 3, 0, 9};

}  // namespace

PadReading ReadingOf(int buttons, double leftY, double rightY) {
  PadReading reading;
  for (std::size_t place = 0; place < kStandardButtons.size(); ++place) {
    reading.buttons[place] = ((buttons >> kStandardButtons[place]) & 1) != 0;
  }
  reading.sticks[static_cast<std::size_t>(PadStick::Left)] = leftY;
  reading.sticks[static_cast<std::size_t>(PadStick::Right)] = rightY;
  return reading;
}

}  // namespace totepon
