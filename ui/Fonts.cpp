#include "Fonts.h"

#include <QFont>
#include <QStringList>

namespace totepon {

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"),
                             {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"), QStringLiteral("Noto Sans CJK JP"),
                              QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")});
}

}  // namespace totepon
