/*
 * Checks how the folders found on disk decide between a portable copy, with clips and best score
 * beside the binary, and an installed one, with shared clips and the score in the player's own
 * data. Each test builds a layout in a temporary folder, passes LocateGameFiles the binary's
 * folder, the relative path to the shared data and the player's data folder, then compares the
 * paths it returns.
 */
#include "GameFiles.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace totepon {
namespace {

struct LayoutCase {
  const char* name;
  bool soundFolderBesideBinary;
  bool soundFileBesideBinary;  // a stray file named Sound is no clips folder
  bool installedClips;         // share/totepon/Sound exists
  // The expected verdict: false only where the installed clips exist and no real Sound folder lies
  // beside the binary. With no clips in either place the copy still counts as portable.
  bool portable;
};

class GameFilesTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GameFilesTest, TheLayoutDecidesWhereTheClipsAndTheBestScoreAre) {
  testing::TempFolder root;
  const auto bin = root / "usr/bin";
  std::filesystem::create_directories(bin);
  if (GetParam().soundFolderBesideBinary) std::filesystem::create_directories(bin / "Sound");
  if (GetParam().soundFileBesideBinary) testing::WriteFile(bin / "Sound", "not a folder");
  if (GetParam().installedClips) std::filesystem::create_directories(root / "usr/share/totepon/Sound");
  const auto user = root / "home/.local/share/totepon";

  // Paths compare by their text, not by the folder they reach, so the result must have the ".."
  // resolved: usr/bin/../share/totepon has to come back as usr/share/totepon. The player's folder
  // is never created here, so the answer can't depend on its being there.
  const GameFiles files = LocateGameFiles(bin, "../share/totepon", user);
  EXPECT_EQ(files.portable, GetParam().portable);
  if (GetParam().portable) {
    EXPECT_EQ(files.soundFolder, bin / "Sound");
    EXPECT_EQ(files.scoreFile, bin / "Data/score.dat");
  } else {
    EXPECT_EQ(files.soundFolder, root / "usr/share/totepon/Sound");
    EXPECT_EQ(files.scoreFile, user / "Data/score.dat");
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, GameFilesTest,
                         ::testing::Values(LayoutCase{"portable", true, false, false, true},
                                           LayoutCase{"installed", false, false, true, false},
                                           LayoutCase{"portableBesideAnInstalledCopy", true, false, true, true},
                                           LayoutCase{"portableWithItsClipsLost", false, false, false, true},
                                           LayoutCase{"strayFileNamedSound", false, true, true, false}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// The Windows installer's layout: the clips under share\totepon\ inside the
// program's folder, the best score in the player's roaming data
// (%APPDATA%\totepon), here under a Japanese user name.
TEST(GameFilesWindowsTest, AnInstalledCopyKeepsItsBestScoreInThePlayersDataAndTheZipBesideItself) {
  testing::TempFolder root;
  // The u8 literal is converted from UTF-8 whatever the system's narrow encoding, so the Japanese
  // name survives on Windows too.
  const std::filesystem::path user = root / std::filesystem::path(u8"Users/とてぽん/AppData");
  const auto program = user / "Local/Programs/Totepon";
  std::filesystem::create_directories(program / "share/totepon/Sound");
  const GameFiles installed = LocateGameFiles(program, "share/totepon", user / "Roaming/totepon");
  EXPECT_FALSE(installed.portable);
  EXPECT_EQ(installed.soundFolder, program / "share/totepon/Sound");
  EXPECT_EQ(installed.scoreFile, user / "Roaming/totepon/Data/score.dat");

  const auto unzipped = root / std::filesystem::path(u8"Users/とてぽん/Desktop/totepon-1.0.0-windows-x86_64");
  std::filesystem::create_directories(unzipped / "Sound");
  // The installed copy is still on disk and the other two arguments are unchanged, so only the
  // Sound folder beside this binary can turn the verdict to portable.
  const GameFiles portable = LocateGameFiles(unzipped, "share/totepon", user / "Roaming/totepon");
  EXPECT_TRUE(portable.portable);
  EXPECT_EQ(portable.scoreFile, unzipped / "Data/score.dat");
}

}  // namespace
}  // namespace totepon
