#include "Fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QStringList>

namespace totepon {

namespace {
const QString kFace = QStringLiteral("ＭＳ ゴシック");
const QStringList kStandIns = {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP"),
                               QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")};
}  // namespace

void InstallFontSubstitutes() { QFont::insertSubstitutions(kFace, kStandIns); }

QFont GothicFace(int pixelSize) {
  QFont face(kFace);
  face.setPixelSize(pixelSize);
  return face;
}

bool HasGothicFace() {
  const QString family = QFontInfo(QFont(kFace)).family();
  return family == kFace || kStandIns.contains(family);
}

}  // namespace totepon
