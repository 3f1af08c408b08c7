#pragma once
// Where the game finds its voice clips and keeps its best score.
//
// The layout decides. An installed copy has no Sound/ beside its executable
// but an installed data folder (share/totepon/Sound, found relative to the
// executable): it plays the clips from there, and each player keeps a best
// score of their own in the per-user data folder
// (~/.local/share/totepon/Data/score.dat, or under $XDG_DATA_HOME). Any other
// copy is a portable one: its clips are beside the executable, in Sound/, and
// its best score beside them, in Data/score.dat.
#include <filesystem>

namespace totepon {

struct GameFiles {
  std::filesystem::path soundFolder;
  std::filesystem::path scoreFile;
  bool portable;
};

// The rule above, for an executable in executableFolder, with
// dataFromExecutable leading from there to the installed data folder.
GameFiles LocateGameFiles(const std::filesystem::path& executableFolder,
                          const std::filesystem::path& dataFromExecutable, const std::filesystem::path& userDataFolder);

// The rule above for the running program.
GameFiles LocateGameFiles();

}  // namespace totepon
