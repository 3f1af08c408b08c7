/*
 * Builds the clip folder and score path from the executable's folder, without checking either
 * exists.
 */
#include "AppFolder.h"

#include <QCoreApplication>

namespace totepon {

GameFiles FilesBesideExecutable() {
  const std::filesystem::path folder(QCoreApplication::applicationDirPath().toStdU16String());
  return {folder / "Sound", folder / "Data" / "score.dat"};
}

}  // namespace totepon
