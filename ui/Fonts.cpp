#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace totepon {

namespace {
const QString kFace = QStringLiteral("ＭＳ ゴシック");
const QStringList kStandIns = {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP"),
                               QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")};

// The first of the face and its stand-ins that is installed, or an empty
// name. Asking the font database by name is cheap; asking fontconfig for a
// face that is not installed makes it sort every installed font for a
// fallback, a few milliseconds on the way to the window's first frame.
const QString& InstalledGothicFamily() {
  static const QString installed = [] {
    for (const QString& family : QStringList{kFace} + kStandIns) {
      if (QFontDatabase::hasFamily(family)) return family;
    }
    return QString();
  }();
  return installed;
}
}  // namespace

void InstallFontSubstitutes() { QFont::insertSubstitutions(kFace, kStandIns); }

void AddExtraFace() {
  static const int added = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/totepon-extra.otf"));
  (void)added;
}

QFont GothicFace(int pixelSize) {
  QFont face(InstalledGothicFamily().isEmpty() ? kFace : InstalledGothicFamily());
  face.setPixelSize(pixelSize);
  return face;
}

bool HasGothicFace() { return !InstalledGothicFamily().isEmpty(); }

}  // namespace totepon
