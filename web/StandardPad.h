#pragma once
// A gamepad as the page reads it through the Gamepad API, under the
// browser's "standard" mapping.
#include "PadAnswers.h"

namespace totepon {

// bit n of `buttons` is the standard mapping's button n; leftY and rightY
// are the sticks' up-down axes as the browser gives them.
PadReading ReadingOf(int buttons, double leftY, double rightY);

}  // namespace totepon
