#pragma once
// The lines the rules show (game/Lines.h), in the player's language: the
// translation installed (UseLanguage) where it has the line, the game's own
// Japanese otherwise.
#include <QString>
#include <cstdint>

#include "Lines.h"

namespace totepon {

QString InPlayersLanguage(Line line);

// The window's title: the game's name with the best score.
QString BestScoreTitle(std::int16_t best);

}  // namespace totepon
