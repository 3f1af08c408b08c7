/*
 * Looks for a Sound folder next to the executable and picks the clip and score paths by the
 * result; the overload without parameters supplies the running application's folders.
 */
#include "GameFiles.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace totepon {
namespace fs = std::filesystem;

namespace {
fs::path ToPath(const QString& path) { return fs::path(path.toStdU16String()); }
}  // namespace

GameFiles LocateGameFiles(const fs::path& executableFolder, const fs::path& dataFromExecutable,
                          const fs::path& userDataFolder) {
  const fs::path besideExecutable = executableFolder / "Sound";
  // With an error code, a failed lookup counts as no folder instead of throwing.
  std::error_code error;
  if (fs::is_directory(besideExecutable, error)) {
    return {besideExecutable, executableFolder / "Data" / "score.dat", true};
  }
  // Normalizing works on the text alone: /a/bin with ../share gives /a/share/Sound, whether or not
  // it exists.
  return {(executableFolder / dataFromExecutable / "Sound").lexically_normal(),
          userDataFolder / "Data" / "score.dat", false};
}

GameFiles LocateGameFiles() {
  return LocateGameFiles(ToPath(QCoreApplication::applicationDirPath()), fs::path(TOTEPON_DATA_FROM_BIN),
                         ToPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

}  // namespace totepon
