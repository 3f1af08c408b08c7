#pragma once
// The flag states and the stock pictures that show them.
#include <array>
#include <cstdint>
#include <string_view>

namespace totepon {

// The five stock pictures of the main window.
enum class Picture { WdRd, WuRd, WdRu, WuRu, miss };

inline constexpr std::array<std::string_view, 5> kPictureNames = {"WdRd", "WuRd", "WdRu", "WuRu", "miss"};

constexpr std::string_view PictureName(Picture picture) { return kPictureNames[static_cast<int>(picture)]; }

// FlagState is 1 + (1 if white is up) + (2 if red is up).
inline constexpr std::int16_t kBothDown = 1;

// The picture of each flag state, 1 to 4.
constexpr Picture PictureOf(std::int16_t flagState) {
  constexpr std::array<Picture, 4> kPictureOfState = {Picture::WdRd, Picture::WuRd, Picture::WdRu, Picture::WuRu};
  return kPictureOfState[flagState - 1];
}

}  // namespace totepon
