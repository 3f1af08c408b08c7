#pragma once
// The lines the game shows, by id: the eight orders, the game-over lines,
// the game's name and the window's title. The rules name a line by its id
// and hand numbers on as numbers; each front end shows the player's
// language's text for it, looked up in the translations by the line's
// context and its text here, the game's own Japanese, exactly as shown.
// Qt's lupdate gathers the translations' texts from this table.
#include <array>
#include <cstddef>
#include <string_view>

// lupdate finds each text by this mark; it leaves the text as it is (the
// same definition as Qt's, which the windows' code may include first).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace totepon {

// The orders first, by their codes and in the orders' own numbering.
enum class Line {
  WdoU,
  WdoD,
  WdnU,
  WdnD,
  RdoU,
  RdoD,
  RdnU,
  RdnD,
  Blank,           // the game is lost: a moment with nothing said
  Failure,         // ...it failed,
  But,             // ...but,
  Goodbye,         // ...come and play again
  GameName,        // over the picture at rest
  BestScoreTitle,  // the window's title: %1 stands for the best score
};

struct LineText {
  std::string_view context;  // the translations' context
  std::string_view text;     // the game's own Japanese
};

// By Line, in its order.
inline constexpr std::array<LineText, 14> kLines = {{
    // The orders, as short as a child reads at a glance; a translation keeps
    // the "don't": "don't raise" wants the flag down, "don't lower" up.
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「しろ」あげて♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「しろ」さげて♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「しろ」あげないで♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「しろ」さげないで♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「あか」あげて♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「あか」さげて♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「あか」あげないで♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「あか」さげないで♪")},
    // The game-over lines, in the order they come.
    {"Lines", QT_TRANSLATE_NOOP("Lines", "………")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "…しっぱいしちゃった……")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "でも…")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "またあそんでね♪")},
    {"Game", QT_TRANSLATE_NOOP("Game", "とてぽんのはたあげゲーム")},
    {"Game", QT_TRANSLATE_NOOP("Game", "とてぽんのはたあげゲーム<ハイスコア:%1>")},
}};

constexpr const LineText& TextOf(Line line) { return kLines[static_cast<std::size_t>(line)]; }

}  // namespace totepon
