/*
 * Builds one icon from ten built-in pictures, each registered under its pixel size.
 */
#include "GameIcon.h"

namespace totepon {

QIcon GameIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 96, 128, 256, 512}) {
    icon.addFile(QStringLiteral(":/icon/totepon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace totepon
