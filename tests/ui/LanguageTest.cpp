#include "Language.h"

#include <gtest/gtest.h>

namespace totepon {
namespace {

struct LanguageCase {
  const char* uiLanguages;  // comma-separated, most preferred first
  Language expected;
};

TEST(LanguageTest, FollowsTheFirstOfThePlayersLanguagesThatTheGameHas) {
  const LanguageCase cases[] = {
      {"C", Language::Japanese},  // no locale at all (C, POSIX, C.UTF-8)
      {"", Language::Japanese},
      {"ja-JP,ja-Jpan-JP,ja", Language::Japanese},
      {"en-US,en-Latn-US,en", Language::English},
      {"en-GB", Language::English},
      {"ja,ja-Jpan-JP,ja-JP,en,en-Latn-US,en-US", Language::Japanese},  // LANGUAGE=ja:en
      {"en,en-Latn-US,en-US,ja", Language::English},
      {"de-DE,de-Latn-DE,de,ja", Language::Japanese},  // no German: the next one named
      {"de-DE,de-Latn-DE,de", Language::English},      // nothing the game has
      {"ru-RU,ru", Language::English},
  };
  for (const LanguageCase& c : cases) {
    const QStringList languages = QString::fromLatin1(c.uiLanguages).split(',', Qt::SkipEmptyParts);
    EXPECT_EQ(ChooseLanguage(languages), c.expected) << c.uiLanguages;
  }
}

}  // namespace
}  // namespace totepon
