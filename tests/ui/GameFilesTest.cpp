/*
 * Builds one layout of folders per case inside a temporary folder, asks LocateGameFiles where
 * things lie, and compares the answer with the case. The flags of a case choose what is put on the
 * disk, and its portable flag chooses which pair of paths is expected.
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
  bool portable;
};

class GameFilesTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GameFilesTest, TheLayoutDecidesWhereTheClipsAndTheBestScoreAre) {
  testing::TempFolder root;
  const auto bin = root / "usr/bin";
  std::filesystem::create_directories(bin);
  if (GetParam().soundFolderBesideBinary) std::filesystem::create_directories(bin / "Sound");
  // A file and a folder cannot share the name Sound, so a case sets at most one of these two
  // flags.
  if (GetParam().soundFileBesideBinary) testing::WriteFile(bin / "Sound", "not a folder");
  if (GetParam().installedClips) std::filesystem::create_directories(root / "usr/share/totepon/Sound");
  const auto user = root / "home/.local/share/totepon";

  const GameFiles files = LocateGameFiles(bin, "../share/totepon", user);
  EXPECT_EQ(files.portable, GetParam().portable);
  if (GetParam().portable) {
    EXPECT_EQ(files.soundFolder, bin / "Sound");
    EXPECT_EQ(files.scoreFile, bin / "Data/score.dat");
  } else {
    // Paths compare element by element, so the ".." passed in must be resolved away:
    // usr/bin/../share would not equal usr/share.
    EXPECT_EQ(files.soundFolder, root / "usr/share/totepon/Sound");
    EXPECT_EQ(files.scoreFile, user / "Data/score.dat");
  }
}

// With no clips in either place the copy still counts as portable.
INSTANTIATE_TEST_SUITE_P(Layouts, GameFilesTest,
                         ::testing::Values(LayoutCase{"portable", true, false, false, true},
                                           LayoutCase{"installed", false, false, true, false},
                                           LayoutCase{"portableBesideAnInstalledCopy", true, false, true, true},
                                           LayoutCase{"portableWithItsClipsLost", false, false, false, true},
                                           LayoutCase{"strayFileNamedSound", false, true, true, false}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

}  // namespace
}  // namespace totepon
