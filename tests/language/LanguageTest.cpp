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
    const QStringList languages = QString::fromLatin1(c.uiLanguages).split(',', Qt::SkipEmptyParts);
    EXPECT_EQ(ChooseLanguage(languages, translated).code, c.expected) << c.uiLanguages;
  }
  EXPECT_EQ(ChooseLanguage({"de-DE"}, {"ko"}).code, "ja") << "with no English built in, the game's own";
}

struct VariantCase {
  const char* translated;   // the translations built in, comma-separated
  const char* uiLanguages;  // as above
  const char* expected;
};

// A regional variant takes the translation named for it, else the one for
// its language alone, else the one of its language; Chinese goes by script.
TEST(LanguageTest, ARegionalVariantFallsBackToItsLanguage) {
  const char* const some = "en,es,ko,pt_BR,zh_CN";
  const VariantCase cases[] = {
      {some, "es-ES", "es"},
      {some, "es-MX,es-Latn-MX,es", "es"},
      {some, "es-419", "es"},
      {"en,es,es_MX", "es-MX", "es_MX"},  // named exactly for it
      {"en,es,es_MX", "es-AR", "es"},     // else its language alone
      {some, "pt-BR,pt-Latn-BR,pt", "pt_BR"},
      {some, "pt-PT", "pt_BR"},  // the one Portuguese there is
      {some, "pt", "pt_BR"},
      {"en,pt_BR,pt_PT", "pt-PT", "pt_PT"},
      {"en,pt_BR,pt_PT", "pt-AO", "pt_BR"},  // of several, the first
      {"en,pt_BR,pt_PT", "pt", "pt_BR"},     // Qt's pt is pt-BR
      {"en,pt_PT", "pt-BR", "pt_PT"},
      {some, "zh-CN,zh-Hans-CN,zh", "zh_CN"},
      {some, "zh", "zh_CN"},
      {some, "zh-SG", "zh_CN"},
      {some, "zh-Hans", "zh_CN"},
      {some, "zh-Hans-HK", "zh_CN"},     // Simplified, wherever it is read
      {some, "zh-TW,zh-Hant-TW", "en"},  // Traditional: not Simplified's
      {some, "zh-HK", "en"},
      {some, "zh-MO", "en"},
      {some, "zh-Hant", "en"},
      {some, "zh-Hant-CN", "en"},
      {some, "zh-TW,ko", "ko"},  // the next one named that the game has
      {"en,zh_CN,zh_TW", "zh-HK", "zh_TW"},
      {"en,zh_CN,zh_TW", "zh-Hant", "zh_TW"},
      {"en,zh_CN,zh_TW", "zh-SG", "zh_CN"},
      {"en,zh_CN,zh_HK", "zh-TW", "zh_HK"},
      {"en,zh_CN,zh_HK", "zh-HK", "zh_HK"},
      {"en,zh_CN,zh_HK,zh_TW", "zh-Hant", "zh_TW"},  // Qt's zh-Hant is zh-TW
      {"en,zh_CN,zh_HK,zh_TW", "zh-MO", "zh_HK"},
      {some, "ja-JP,es", "ja"},  // Japanese stays the game's own
      {some, "he-IL,he", "en"},  // right to left, with no translation
      {some, "fa-IR", "en"},
      {some, "fr-CA,fr", "en"},
      {some, "C", "ja"},
  };
  for (const VariantCase& c : cases) {
    const QStringList translated = QString::fromLatin1(c.translated).split(',');
    const QStringList languages = QString::fromLatin1(c.uiLanguages).split(',', Qt::SkipEmptyParts);
    EXPECT_EQ(ChooseLanguage(languages, translated).code, c.expected) << c.uiLanguages << " of " << c.translated;
  }
}

// Every translations/totepon_CODE.ts of the tree, and nothing else.
TEST(LanguageTest, EveryTranslationInTheTreeIsBuiltIn) {
  QStringList inTheTree;
  for (const QString& file : QDir(QStringLiteral(TOTEPON_TRANSLATIONS_DIR)).entryList({"totepon_*.ts"}, QDir::Files)) {
    inTheTree << file.mid(8, file.size() - 8 - 3);
  }
  ASSERT_FALSE(inTheTree.isEmpty());
  EXPECT_EQ(TranslatedLanguages(), inTheTree);
}

TEST(LanguageTest, ATranslationsClipsLieInItsOwnFolderAndNeverInTheGamesOwn) {
  EXPECT_EQ(ClipFolder("/game/Sound", {"ja"}), std::filesystem::path("/game/Sound"));
  EXPECT_EQ(ClipFolder("/game/Sound", {"ko"}), std::filesystem::path("/game/Sound/ko"));
  EXPECT_EQ(ClipFolder("/game/Sound", {"pt_BR"}), std::filesystem::path("/game/Sound/pt_BR"));
}

}  // namespace
}  // namespace totepon
