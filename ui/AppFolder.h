#pragma once
// Where the game keeps its files: the folder that holds the executable, with
// the voice clips in Sound/ and the best score in Data/score.dat.
#include <filesystem>

namespace totepon {

struct GameFiles {
  std::filesystem::path soundFolder;
  std::filesystem::path scoreFile;
};

GameFiles FilesBesideExecutable();

}  // namespace totepon
