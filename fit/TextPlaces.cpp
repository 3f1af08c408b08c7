#include "TextPlaces.h"

#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <limits>

#include "Game.h"
#include "HelpDialogs.h"
#include "Keys.h"
#include "LineTexts.h"
#include "Orders.h"
#include "RichTextRows.h"

namespace totepon {
namespace {

QString PlaceOf(Line line) {
  if (line == Line::GameName) return QStringLiteral("the title");
  const bool order = std::any_of(kOrders.begin(), kOrders.end(), [line](const Order& o) { return o.caption == line; });
  return order ? QStringLiteral("an order") : QStringLiteral("a game-over line");
}

// The line over the picture: every line the rules show there (all but the
// window's title, which the title bar shows), each set into the label.
void MeasureTitleLine(QLabel& label, std::vector<TextFit>& fits) {
  const QString shown = label.text();
  for (std::size_t index = 0; index < kLines.size(); ++index) {
    const auto line = static_cast<Line>(index);
    if (line == Line::BestScoreTitle) continue;
    label.setText(InPlayersLanguage(line));
    fits.push_back({PlaceOf(line), label.text(), label.sizeHint().width(), label.width()});
  }
  label.setText(shown);
}

QString WithoutAccessKey(QString caption) {
  const qsizetype at = caption.indexOf(QLatin1Char('&'));
  if (at >= 0) caption.remove(at, 1);
  return caption;
}

// How far a rectangle of a window reaches from the window's leading edge:
// its left, or in a right-to-left window its right.
int Reach(const QWidget& window, const QRect& rect) {
  return window.isRightToLeft() ? window.width() - rect.x() : rect.x() + rect.width();
}

// The menu bar's titles, in one row across the window from its leading
// edge, and each menu, dropped down from its title inside the window. A
// menu whose title is past the bar's end is named with the bar.
void MeasureMenus(const QWidget& window, QMenuBar& bar, std::vector<TextFit>& fits) {
  QStringList titles;
  int reach = 0;
  for (QAction* title : bar.actions()) {
    titles << WithoutAccessKey(title->text());
    reach = std::max(reach, Reach(bar, bar.actionGeometry(title)));
  }
  fits.push_back({QStringLiteral("the menu bar"), titles.join(QStringLiteral("  ")), reach, bar.width()});
  for (QAction* title : bar.actions()) {
    QMenu* menu = title->menu();
    const QRect at = bar.actionGeometry(title);
    if (!menu || Reach(bar, at) > bar.width()) continue;
    menu->ensurePolished();
    QString widest;
    for (const QAction* item : menu->actions()) {
      const QString text = WithoutAccessKey(item->text());
      if (menu->fontMetrics().horizontalAdvance(text) > menu->fontMetrics().horizontalAdvance(widest)) widest = text;
    }
    fits.push_back({QStringLiteral("the menu %1").arg(WithoutAccessKey(title->text())), widest,
                    Reach(bar, at) - at.width() + menu->sizeHint().width(), window.width()});
  }
}

// A help window's lines, each from its place to its end plus the window's
// margin (its leftmost control's), within a width; a rich text row by row.
// How far a placed widget stands from its window's leading edge: the left,
// or the right in a mirrored (right-to-left) window.
int FromLeadingEdge(const QWidget& widget) {
  return widget.isRightToLeft() ? widget.parentWidget()->width() - widget.geometry().right() - 1 : widget.x();
}

void MeasureHelpLines(const QWidget& window, const QString& place, int width, std::vector<TextFit>& fits) {
  const QList<QLabel*> labels = window.findChildren<QLabel*>();
  int margin = std::numeric_limits<int>::max();
  for (const QLabel* label : labels) margin = std::min(margin, FromLeadingEdge(*label));
  for (const QLabel* label : labels) {
    if (label->text().isEmpty()) continue;  // the icon
    const int edges = FromLeadingEdge(*label) + margin;
    if (!Qt::mightBeRichText(label->text())) {
      fits.push_back({place, label->text(), edges + label->sizeHint().width(), width});
      continue;
    }
    int widestRow = 0;
    for (const TextRow& row : RowsOf(label->text(), label->font())) {
      fits.push_back({place, row.text, edges + row.width, width});
      widestRow = std::max(widestRow, row.width);
    }
    // A table's columns are as wide as their widest cells, which may come
    // from different rows: together they may be wider than any one row.
    const int whole = WidthOf(label->text(), label->font());
    if (whole > widestRow) {
      fits.push_back({place, QStringLiteral("(its table's columns together)"), edges + whole, width});
    }
  }
}

}  // namespace

std::vector<TextFit> MeasureTexts(const Language& language) {
  // The game window shown (though not on the screen): its menu bar lays
  // its titles out only once it has its width.
  Game game;
  game.setAttribute(Qt::WA_DontShowOnScreen);
  game.show();
  Hand hand(language);
  Ver ver;
  std::vector<TextFit> fits;
  MeasureTitleLine(*game.findChild<QLabel*>(QStringLiteral("TitleL")), fits);
  const QLabel& score = *game.findChild<QLabel*>(QStringLiteral("MaruL"));
  fits.push_back({QStringLiteral("the score's label"), score.text(), score.sizeHint().width(), score.width()});
  MeasureMenus(game, *game.menuBar(), fits);
  MeasureHelpLines(hand, QStringLiteral("How to Play"), kNarrowestScreen, fits);
  MeasureHelpLines(ver, QStringLiteral("About"), ver.width(), fits);
  return fits;
}

QStringList MenuTitlesOpenedByAnswerKeys() {
  Game game;
  QStringList titles;
  for (const QAction* title : game.menuBar()->actions()) {
    const QKeySequence key = QKeySequence::mnemonic(title->text());
    if (key.isEmpty()) continue;
    const int letter = key[0].key();
    for (const Key answer : kAnswerKeys) {
      if (letter == static_cast<int>(answer)) titles << title->text();
    }
  }
  return titles;
}

}  // namespace totepon
