#pragma once
// The rows of a rich text as Qt lays it out: each row of its tables and
// each paragraph outside them, with the width it takes on its own. A text
// too wide for its place is then named by the row that makes it so.
#include <QFont>
#include <QString>
#include <vector>

namespace totepon {

struct TextRow {
  QString text;  // as read: a table row's cells one after the other, " | " between them
  int width;     // in pixels, laid out alone in the text's face, with its table's spacing
};

// The document is laid out as a QLabel lays out rich text: in the label's
// face, with no margin round it, never wrapped.
std::vector<TextRow> RowsOf(const QString& richText, const QFont& face);

// The width the whole text takes, laid out the same way.
int WidthOf(const QString& richText, const QFont& face);

}  // namespace totepon
