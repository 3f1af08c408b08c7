#include "TableGutters.h"

#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

namespace totepon {

QString WithGutters(const QString& html, int gutter) {
  QTextDocument document;
  document.setHtml(html);
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    for (int row = 0; row < table->rows(); ++row) {
      for (int column = 1; column < table->columns(); ++column) {
        QTextTableCell cell = table->cellAt(row, column);
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setLeftPadding(format.leftPadding() + gutter);
        cell.setFormat(format);
      }
    }
  }
  // As a fragment: the whole document's markup would also name its default
  // face and size, over the label's own.
  return QTextDocumentFragment(&document).toHtml();
}

}  // namespace totepon
