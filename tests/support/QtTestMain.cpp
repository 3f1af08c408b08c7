// GoogleTest's main for tests that need a QApplication (run offscreen).
// The windows are in the game's own Japanese, whatever the desktop's
// language; with --follow-desktop-language they follow it, as in the game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstring>

#include "Direction.h"
#include "Fonts.h"
#include "Language.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  totepon::InstallFontSubstitutes();
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--follow-desktop-language") == 0) {
      const totepon::Language language = totepon::ChooseLanguage(QLocale::system().uiLanguages());
      totepon::UseLanguage(language);
      totepon::UseLayoutDirection(language);
    }
  }
  return RUN_ALL_TESTS();
}
