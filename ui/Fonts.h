#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace totepon {

// The windows name the face "ＭＳ ゴシック"; where it is missing, a Japanese
// gothic face of the same metrics stands in for it.
void InstallFontSubstitutes();

// Makes the faces built into the game known to the windows (Totepon Gothic
// Extra, SC, Arabic and Devanagari: the characters that the translations
// show and the Japanese face lacks or draws wrongly for them), and has the
// windows draw a language's own letters in its faces ahead of the Japanese
// one: Chinese in Chinese forms, Russian at Cyrillic's own widths, Arabic
// and Hindi shaped. Other text falls back to them glyph by glyph, as to any
// installed face. A language code as the translations name it ("zh_CN",
// "ar"); the game's own Japanese ("ja") puts none ahead.
void UseFacesOf(const QString& language);

// The faces that draw a language's own letters ahead of the Japanese one,
// by family, first first (none for most languages).
QStringList LeadingFamiliesOf(const QString& language);

// The windows' face at a size in pixels.
QFont GothicFace(int pixelSize);

// Whether the windows' face, or one that stands in for it, is installed.
bool HasGothicFace();

}  // namespace totepon
