#pragma once
#include <QChar>
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

namespace totepon {

// The windows name the face "ＭＳ ゴシック"; where it is missing, a Japanese
// gothic face of the same metrics stands in for it.
void InstallFontSubstitutes();

// A face of the faces table (assets/fonts/faces.tsv, built in): the face the
// game brings for a script's letters, drawn ahead of the Japanese one.
struct ScriptFace {
  QString code;          // the script, ISO 15924: "Cyrl", "Arab"…
  QChar::Script script;  // the same, as Qt names it (Script_Unknown: a code the desktop does not know)
  QString family;        // "Totepon Sans"
  QString file;          // its resource, ":/fonts/totepon-sans.otf"
};
const std::vector<ScriptFace>& FacesTable();

// The families that draw a language whose texts are these, ahead of the
// Japanese face, first first: none for Japanese (texts with kana, or no
// texts at all: nothing translated), else the faces of the texts' scripts
// in the table's order, then the Latin face (every language shows the
// keys' Latin letters).
QStringList FamiliesForTexts(const QString& texts);

// Has the windows draw the installed translation's texts (the lines of the
// rules it translates, which say what its scripts are) in their faces ahead
// of the Japanese one, loading only those; with no translation installed,
// the game's own Japanese in its own face. Other text falls back to them
// glyph by glyph, as to any installed face. Call it after the translation
// is installed, and again after it is taken away.
void UseFacesOfTheTranslation();

// The windows' face at a size in pixels.
QFont GothicFace(int pixelSize);

// Whether the windows' face, or one that stands in for it, is installed.
bool HasGothicFace();

}  // namespace totepon
