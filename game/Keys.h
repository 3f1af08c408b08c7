#pragma once
// The four answer keys, by their virtual-key codes.
#include <array>

namespace totepon {

enum class Key : int {
  A = 65,  // raise the white flag
  Z = 90,  // lower the white flag
  F = 70,  // raise the red flag
  C = 67,  // lower the red flag
};

inline constexpr std::array<Key, 4> kAnswerKeys = {Key::A, Key::Z, Key::F, Key::C};

}  // namespace totepon
