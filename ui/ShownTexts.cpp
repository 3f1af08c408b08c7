#include "ShownTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace totepon {

// Listed here so that Qt's lupdate puts each into the translations; a test
// checks that these are exactly the texts the rules show.
const ShownText kShownTexts[14] = {
    {"Game", QT_TRANSLATE_NOOP("Game", "とてぽんのはたあげゲーム")},
    {"Game", QT_TRANSLATE_NOOP("Game", "とてぽんのはたあげゲーム<ハイスコア:%1>")},
    // The orders, as short as a child reads at a glance; a translation keeps
    // the "don't": "don't raise" wants the flag down, "don't lower" up.
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「しろ」あげて♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「しろ」さげて♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「しろ」あげないで♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「しろ」さげないで♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「あか」あげて♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「あか」さげて♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「あか」あげないで♪")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "「あか」さげないで♪")},
    // The game-over lines, in the order they come.
    {"Lines", QT_TRANSLATE_NOOP("Lines", "………")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "…しっぱいしちゃった……")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "でも…")},
    {"Lines", QT_TRANSLATE_NOOP("Lines", "またあそんでね♪")},
};

QString InPlayersLanguage(const std::string& text) {
  // The title carries a number: it is looked up with %1 in its place.
  QString pattern = QString::fromStdString(text);
  static const QRegularExpression number(QStringLiteral("-?[0-9]+"));
  const QRegularExpressionMatch found = number.match(pattern);
  if (found.hasMatch()) pattern.replace(found.capturedStart(), found.capturedLength(), QStringLiteral("%1"));
  for (const ShownText& shown : kShownTexts) {
    if (pattern != QString::fromUtf8(shown.text)) continue;
    const QString translated = QCoreApplication::translate(shown.context, shown.text);
    return found.hasMatch() ? translated.arg(found.captured()) : translated;
  }
  return QString::fromStdString(text);
}

}  // namespace totepon
