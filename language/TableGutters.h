#pragma once
// Rich text's tables with a gutter between their columns. Qt lays a table's
// cells edge to edge (its cell padding is the same on every side, and small,
// so as not to space the rows apart), so How to Play's orders would run into
// the next column's ("White up!A Red up!F"). This gives the same rich text
// with a gutter of the given pixels before each cell but a row's first (on
// its left: the same in a right-to-left table, whose cells are mirrored).
#include <QString>

namespace totepon {

QString WithGutters(const QString& html, int gutter);

}  // namespace totepon
