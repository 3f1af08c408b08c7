#include "RightToLeftTables.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <vector>

namespace totepon {
namespace {

// The cursor selecting the whole of a cell's content.
QTextCursor Content(const QTextTableCell& cell) {
  QTextCursor cursor = cell.firstCursorPosition();
  cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cursor;
}

void Mirror(QTextTable& table) {
  for (int row = 0; row < table.rows(); ++row) {
    std::vector<QTextDocumentFragment> cells;
    for (int column = 0; column < table.columns(); ++column)
      cells.push_back(Content(table.cellAt(row, column)).selection());
    for (int column = 0; column < table.columns(); ++column) {
      Content(table.cellAt(row, column)).insertFragment(cells[cells.size() - 1 - static_cast<std::size_t>(column)]);
    }
    // Each cell's text stands at its right, where the row is read from,
    // whatever its own direction: "Start" beside its label.
    for (int column = 0; column < table.columns(); ++column) {
      QTextCursor cell = Content(table.cellAt(row, column));
      QTextBlockFormat right;
      right.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
      cell.mergeBlockFormat(right);
    }
  }
  QTextTableFormat format = table.format();
  format.setAlignment(Qt::AlignRight);
  table.setFormat(format);
}

}  // namespace

QString WithTablesRightToLeft(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) Mirror(*table);
  }
  // As a fragment: the whole document's markup would also name its default
  // face and size, over the label's own.
  return QTextDocumentFragment(&document).toHtml();
}

}  // namespace totepon
