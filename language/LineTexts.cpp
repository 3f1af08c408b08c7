#include "LineTexts.h"

#include <QCoreApplication>

namespace totepon {

QString InPlayersLanguage(Line line) {
  // The table's texts are literals, so each view ends where its string does.
  const LineText& text = TextOf(line);
  return QCoreApplication::translate(text.context.data(), text.text.data());
}

QString BestScoreTitle(std::int16_t best) { return InPlayersLanguage(Line::BestScoreTitle).arg(best); }

}  // namespace totepon
