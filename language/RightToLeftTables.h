#pragma once
// Rich text's tables, laid out right to left. Qt's rich text lays a table's
// columns out left to right whatever the direction of the document or of
// the table's own format (Qt 6.4), so a right-to-left window's table would
// read backwards: the key before the order it answers. This gives the same
// rich text with each table's cells in every row in the other order and the
// table aligned to the right, so that its first column stands at the right,
// and each cell's text at its cell's right.
#include <QString>

namespace totepon {

QString WithTablesRightToLeft(const QString& html);

}  // namespace totepon
