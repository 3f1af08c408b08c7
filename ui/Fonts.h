#pragma once
#include <QFont>

namespace totepon {

// The windows name the face "ＭＳ ゴシック"; where it is missing, a Japanese
// gothic face of the same metrics stands in for it.
void InstallFontSubstitutes();

// The windows' face at a size in pixels.
QFont GothicFace(int pixelSize);

// Whether the windows' face, or one that stands in for it, is installed.
bool HasGothicFace();

}  // namespace totepon
