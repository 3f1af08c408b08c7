#pragma once
// The four answer keys, by their virtual-key codes.
#include <array>
#include <cstddef>

namespace totepon {

enum class Key : int {
  A = 65,  // raise the white flag
  Z = 90,  // lower the white flag
  F = 70,  // raise the red flag
  C = 67,  // lower the red flag
};

inline constexpr std::array<Key, 4> kAnswerKeys = {Key::A, Key::Z, Key::F, Key::C};

// Where key stands in kAnswerKeys, so that a table of the four keys is
// indexed in the same order everywhere; kAnswerKeys.size() for a value that
// is no answer key.
constexpr std::size_t IndexOf(Key key) {
  std::size_t index = 0;
  while (index < kAnswerKeys.size() && kAnswerKeys[index] != key) ++index;
  return index;
}

}  // namespace totepon
