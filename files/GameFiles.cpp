/*
 * Tests which Sound folder exists on disk and derives the clip folder and score path together from
 * that; Qt supplies the running program's paths.
 */
#include "GameFiles.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace totepon {
namespace fs = std::filesystem;

namespace {
// Goes through UTF-16 so that non-ASCII folder names survive on Windows too.
fs::path ToPath(const QString& path) { return fs::path(path.toStdU16String()); }
}  // namespace

GameFiles LocateGameFiles(const fs::path& executableFolder, const fs::path& dataFromExecutable,
                          const fs::path& userDataFolder) {
  const fs::path besideExecutable = executableFolder / "Sound";
  // Folds ".." textually: /usr/bin with ../share/x gives /usr/share/x/Sound.
  const fs::path installed = (executableFolder / dataFromExecutable / "Sound").lexically_normal();
  std::error_code error;
  // The error_code overload makes a failed lookup count as false, not throw; with neither folder
  // present, the portable paths result.
  if (!fs::is_directory(besideExecutable, error) && fs::is_directory(installed, error)) {
    return {installed, userDataFolder / "Data" / "score.dat", false};
  }
  return {besideExecutable, executableFolder / "Data" / "score.dat", true};
}

GameFiles LocateGameFiles() {
  return LocateGameFiles(ToPath(QCoreApplication::applicationDirPath()), fs::path(TOTEPON_DATA_FROM_BIN),
                         ToPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

}  // namespace totepon
