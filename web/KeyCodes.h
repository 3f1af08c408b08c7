#pragma once
// The answer keys in a browser, by their place on the keyboard
// (KeyboardEvent.code: KeyA, KeyZ, KeyF, KeyC), whatever letter the layout
// puts there.
#include <optional>
#include <string_view>

#include "Keys.h"

namespace totepon {

// The answer key at a KeyboardEvent.code, if any.
std::optional<Key> KeyAtCode(std::string_view code);

}  // namespace totepon
