#pragma once
// Every translated text in its place in the game's windows, and the width
// it takes there. The windows are the game's own, built from their .ui
// files in the language installed now, so each place, its width and its
// face are the ones the player sees; each text is set into its place and
// measured in the face that draws it.
#include <QString>
#include <vector>

#include "Language.h"

namespace totepon {

// The narrowest screen the game is played on, in the windows' pixels: a
// 1280-pixel screen at twice the scale (and VGA).
inline constexpr int kNarrowestScreen = 640;

struct TextFit {
  QString place;  // where it is shown: "the title", "an order", "the menu bar"…
  QString text;   // as shown
  int needs;      // pixels it takes, with the margins it keeps
  int has;        // pixels its place gives

  int Overflow() const { return needs - has; }
};

// The places and their texts:
// - over the picture (TitleL, 384 pixels of the 400-pixel window): the
//   game's name at rest, each order and each game-over line;
// - the score's label (MaruL);
// - the menu bar, whose titles stand in one row across the window, and each
//   menu, which drops down inside the window from its title;
// - How to Play: its key lines and each row of its tables (rich text); the
//   window grows to hold them (ui/HelpDialogs.cpp), keeping its margin on
//   both sides, but no wider than the narrowest screen the game is played
//   on (kNarrowestScreen);
// - About: its two lines, inside its fixed window, keeping its margin.
// The layout direction is the application's: a right-to-left language's
// windows are built mirrored, and the same widths apply.
std::vector<TextFit> MeasureTexts(const Language& language);

// The menu bar's titles whose access key is an answer key (A, Z, F or C),
// as shown. Once Alt and a title's key have opened and closed a menu, Qt's
// menu bar takes a plain letter as a title's key: such a title would open
// its menu at the player's answer, and the menu would take the next keys.
QStringList MenuTitlesOpenedByAnswerKeys();

}  // namespace totepon
