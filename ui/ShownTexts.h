#pragma once
// The texts the game's rules show, in the player's language. The rules keep
// their own Japanese; the window shows each in the language installed
// (UseLanguage), where its translation has it, and as it is otherwise.
#include <QString>
#include <string>

namespace totepon {

// The text as the player reads it: the game's name and the title with its
// best score (context "Game"), an order or a game-over line (context
// "Lines"); anything else as it is.
QString InPlayersLanguage(const std::string& text);

// Every text the rules show that has a translation, in the game's own
// Japanese (the title's best score written %1), with its context.
struct ShownText {
  const char* context;
  const char* text;
};
extern const ShownText kShownTexts[14];

}  // namespace totepon
