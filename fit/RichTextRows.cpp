#include "RichTextRows.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <memory>

namespace totepon {
namespace {

// As a QLabel lays out its rich text: in its face, with no margin.
void LayLikeALabel(QTextDocument& document, const QFont& face) {
  document.setDefaultFont(face);
  document.setDocumentMargin(0);
}

int Width(QTextDocument& document) { return static_cast<int>(std::ceil(document.idealWidth())); }

// A piece at the top of a document: a table or a paragraph.
struct Piece {
  QTextTable* table = nullptr;
  QTextBlock paragraph;
};

std::vector<Piece> PiecesOf(const QTextDocument& document) {
  std::vector<Piece> pieces;
  for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
      pieces.push_back({table, {}});
    } else if (it.currentBlock().isValid()) {
      pieces.push_back({nullptr, it.currentBlock()});
    }
  }
  return pieces;
}

// The width of one piece alone (of a table, one row): a copy of the
// document with every other piece taken out (and the table's other rows).
int AloneWidth(const QTextDocument& whole, const QFont& face, std::size_t keep, int keepRow) {
  const std::unique_ptr<QTextDocument> alone(whole.clone());
  LayLikeALabel(*alone, face);
  const std::vector<Piece> pieces = PiecesOf(*alone);
  // The paragraphs to empty, each under a cursor made before anything
  // moves: the document keeps its cursors in place as it changes.
  std::vector<QTextCursor> emptied;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    if (index == keep || pieces[index].table) continue;
    QTextCursor cursor(pieces[index].paragraph);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    emptied.push_back(cursor);
  }
  for (QTextCursor& cursor : emptied) cursor.removeSelectedText();
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    QTextTable* table = pieces[index].table;
    if (!table) continue;
    if (index != keep) {
      table->removeRows(0, table->rows());  // the table goes with its last row
      continue;
    }
    table->removeRows(keepRow + 1, table->rows() - keepRow - 1);
    table->removeRows(0, keepRow);
  }
  return Width(*alone);
}

QString RowText(const QTextTable& table, int row) {
  QStringList cells;
  for (int column = 0; column < table.columns(); ++column) {
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    const QString text = cursor.selectedText().trimmed();
    if (!text.isEmpty()) cells << text;
  }
  return cells.join(QStringLiteral(" | "));
}

}  // namespace

std::vector<TextRow> RowsOf(const QString& richText, const QFont& face) {
  QTextDocument whole;
  LayLikeALabel(whole, face);
  whole.setHtml(richText);
  const std::vector<Piece> pieces = PiecesOf(whole);
  std::vector<TextRow> rows;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    if (const QTextTable* table = pieces[index].table) {
      for (int row = 0; row < table->rows(); ++row) {
        rows.push_back({RowText(*table, row), AloneWidth(whole, face, index, row)});
      }
    } else if (const QString text = pieces[index].paragraph.text().trimmed(); !text.isEmpty()) {
      rows.push_back({text, AloneWidth(whole, face, index, -1)});
    }
  }
  return rows;
}

int WidthOf(const QString& richText, const QFont& face) {
  QTextDocument document;
  LayLikeALabel(document, face);
  document.setHtml(richText);
  return Width(document);
}

}  // namespace totepon
