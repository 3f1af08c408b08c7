#pragma once
// The language of the windows. The game speaks Japanese, its own language;
// under a desktop in another language the menus, the titles and the help
// windows follow it, where a translation is built in. The orders and the
// game-over lines stay Japanese in every language: the voice speaks them.
#include <QStringList>

namespace totepon {

enum class Language { Japanese, English };

// The language for the player's languages, most preferred first, as BCP 47
// tags (QLocale::uiLanguages). The first that is Japanese or has a
// translation wins. A list that names only other languages gets English,
// the one a player who does not read Japanese most likely reads; no
// language at all (the C or POSIX locale) keeps the game's own Japanese.
Language ChooseLanguage(const QStringList& uiLanguages);

// Puts the windows into the language: installs its built-in translation in
// the application (Japanese, the texts' own language, needs none). Call it
// before the first window is made.
void UseLanguage(Language language);

}  // namespace totepon
