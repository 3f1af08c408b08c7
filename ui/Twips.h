#pragma once
// The layout unit of the game's windows: 15 twips to the pixel.
#include <cmath>

namespace totepon {

inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

}  // namespace totepon
