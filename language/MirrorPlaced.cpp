#include "MirrorPlaced.h"

#include <QLabel>
#include <QStyle>
#include <QWidget>

namespace totepon {

void MirrorPlacedChildren(QWidget& parent) {
  if (parent.layoutDirection() != Qt::RightToLeft || parent.layout()) return;
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    child->setGeometry(QStyle::visualRect(Qt::RightToLeft, parent.rect(), child->geometry()));
    // A label's alignment is made absolute: a plain text label otherwise
    // aligns by its own text's direction, and a number (the score) reads
    // left to right.
    if (auto* label = qobject_cast<QLabel*>(child)) {
      label->setAlignment(QStyle::visualAlignment(Qt::RightToLeft, label->alignment()));
    }
    MirrorPlacedChildren(*child);
  }
}

}  // namespace totepon
