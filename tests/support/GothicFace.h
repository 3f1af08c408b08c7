#pragma once
// The face the windows use where "ＭＳ ゴシック" is missing. Fontconfig names
// it in the desktop's language: IPAゴシック under a Japanese one.
#include <QFontInfo>
#include <QString>

inline bool IsIpaGothic(const QFontInfo& font) {
  return font.family() == QLatin1String("IPAGothic") || font.family() == QString::fromUtf8("IPAゴシック");
}
