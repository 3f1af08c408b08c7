#pragma once
// Mirrors what Qt Designer placed by hand. Qt mirrors its layouts (the menu
// bar, the main window) under a right-to-left language by itself, but not
// widgets given a fixed place and size, as every control of the game's
// windows is (their places are the original windows' own). This mirrors
// each such child's box inside its parent, all the way down, and aligns a
// label's text to the other side, as a right-to-left reader expects: what
// stood at the left edge stands at the right one.
//
// A picture is not mirrored: it is placed, not flipped. Nothing is done
// where the widget reads left to right.
class QWidget;

namespace totepon {

// Call it once the parent and its children have their final sizes.
void MirrorPlacedChildren(QWidget& parent);

}  // namespace totepon
