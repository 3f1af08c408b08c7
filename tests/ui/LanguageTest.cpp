/*
 * Checks how the player's list of languages leads to one the game has, which translations are
 * built in, and where a language's clips lie. The choice depends only on the two lists passed in,
 * so the cases do not depend on the desktop's language.
 */
#include "Language.h"

#include <gtest/gtest.h>

#include <QDir>

namespace totepon {
namespace {

struct LanguageCase {
  const char* uiLanguages;  // comma-separated, most preferred first
  const char* expected;
};

TEST(LanguageTest, FollowsTheFirstOfThePlayersLanguagesThatTheGameHas) {
  const QStringList translated = {"en", "ko"};
  const LanguageCase cases[] = {
      {"C", "ja"},  // no locale at all (C, POSIX, C.UTF-8)
      {"", "ja"},
      {"ja-JP,ja-Jpan-JP,ja", "ja"},
      {"en-US,en-Latn-US,en", "en"},
      {"en-GB", "en"},
      {"ko-KR,ko-Kore-KR,ko", "ko"},
      {"ja,ja-Jpan-JP,ja-JP,en,en-Latn-US,en-US", "ja"},  // LANGUAGE=ja:en
      {"en,en-Latn-US,en-US,ja", "en"},
      {"de-DE,de-Latn-DE,de,ja", "ja"},  // no German: the next one named
      {"de-DE,de-Latn-DE,de,ko", "ko"},
      {"de-DE,de-Latn-DE,de", "en"},  // nothing the game has
      {"ru-RU,ru", "en"},
  };
  for (const LanguageCase& c : cases) {
    // Skipping empty parts turns "" into an empty list rather than a list of one empty name.
    const QStringList languages = QString::fromLatin1(c.uiLanguages).split(',', Qt::SkipEmptyParts);
    EXPECT_EQ(ChooseLanguage(languages, translated).code, c.expected) << c.uiLanguages;
  }
  EXPECT_EQ(ChooseLanguage({"de-DE"}, {"ko"}).code, "ja") << "with no English built in, the game's own";
}

// Every translations/totepon_CODE.ts of the tree, and nothing else.
TEST(LanguageTest, EveryTranslationInTheTreeIsBuiltIn) {
  QStringList inTheTree;
  for (const QString& file : QDir(QStringLiteral(TOTEPON_TRANSLATIONS_DIR)).entryList({"totepon_*.ts"}, QDir::Files)) {
    // Cuts "totepon_" (8) and ".ts" (3): "totepon_ko.ts" has 13 characters, so 2 remain, "ko".
    inTheTree << file.mid(8, file.size() - 8 - 3);
  }
  // Two empty lists would compare equal and prove nothing.
  ASSERT_FALSE(inTheTree.isEmpty());
  // The order counts too: entryList sorts by name.
  EXPECT_EQ(TranslatedLanguages(), inTheTree);
}

TEST(LanguageTest, ATranslationsClipsLieInItsOwnFolderAndNeverInTheGamesOwn) {
  EXPECT_EQ(ClipFolder("/game/Sound", {"ja"}), std::filesystem::path("/game/Sound"));
  EXPECT_EQ(ClipFolder("/game/Sound", {"ko"}), std::filesystem::path("/game/Sound/ko"));
}

}  // namespace
}  // namespace totepon
