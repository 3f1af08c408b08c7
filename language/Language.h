#pragma once
// The player's language. The game speaks Japanese, its own language; under
// a desktop in another language the whole game follows it where a
// translation is built in (translations/totepon_CODE.ts, compiled into the
// program): the windows, the orders and the game-over lines, and the voice,
// whose clips lie in the sound folder's CODE/.
#include <QString>
#include <QStringList>
#include <filesystem>

namespace totepon {

struct Language {
  QString code;  // "ja", the game's own, or a translation's: "en", "ko", "pt_BR"…

  bool IsGamesOwn() const { return code == QLatin1String("ja"); }
  friend bool operator==(const Language&, const Language&) = default;
};

// The codes of the languages whose translation is built in.
QStringList TranslatedLanguages();

// The language for the player's languages, most preferred first, as BCP 47
// tags (QLocale::uiLanguages). The first that is Japanese or has a
// translation wins. A list that names only other languages gets English,
// the one a player who does not read Japanese most likely reads; no
// language at all (the C or POSIX locale) keeps the game's own Japanese.
//
// Translations are named as Qt names locales: "es", "pt_BR", "zh_CN". A tag
// takes, of the translations in its language and script, the one named for
// it exactly (pt_BR for pt-BR), else the one named for its language alone
// (es for es-MX), else the first of its language (pt_BR for pt-PT and pt).
// Qt names a tag by its most likely territory where it has none (pt_BR for
// pt, zh_TW for zh-Hant). The page's language-choice.js does the same.
// The script tells the two Chinese apart: zh_CN, Simplified, serves zh,
// zh-CN, zh-SG and zh-Hans-*, and never zh-TW, zh-HK, zh-MO or zh-Hant-*.
Language ChooseLanguage(const QStringList& uiLanguages, const QStringList& translated = TranslatedLanguages());

// Puts the game into the language: installs its built-in translation in the
// application (Japanese, the texts' own language, needs none). Call it
// before the first window is made.
void UseLanguage(const Language& language);

// The folder of the language's voice clips, in the sound folder: the
// folder itself for Japanese, its subfolder named by the code otherwise.
std::filesystem::path ClipFolder(const std::filesystem::path& soundFolder, const Language& language);

}  // namespace totepon
