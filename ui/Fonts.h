#pragma once
#include <QFont>

namespace totepon {

// The windows name the face "ＭＳ ゴシック"; where it is missing, a Japanese
// gothic face of the same metrics stands in for it.
void InstallFontSubstitutes();

// Makes the face built into the game, "Totepon Gothic Extra", known to
// the windows: the characters that the translations show and the Japanese
// face lacks (Hangul), for a system that has no face for them. Text falls
// back to it glyph by glyph, as to any installed face.
void AddExtraFace();

// The windows' face at a size in pixels.
QFont GothicFace(int pixelSize);

// Whether the windows' face, or one that stands in for it, is installed.
bool HasGothicFace();

}  // namespace totepon
