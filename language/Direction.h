#pragma once
// The direction the game's windows read in, taken from the language the game
// speaks: right to left for a language written so (Arabic; Persian or Hebrew
// too, once translated), as Qt's locale data says, left to right for every
// other. It follows the language chosen, not the desktop's locale: a
// right-to-left desktop whose language has no translation plays in English,
// left to right.
#include <Qt>

#include "Language.h"

namespace totepon {

Qt::LayoutDirection LayoutDirectionOf(const Language& language);

// Puts the whole application into the language's direction (menus, menu
// bar, dialogs). Qt would otherwise guess it from the translations it
// loaded; the game's own say nothing of it. Call it before the first window
// is made.
void UseLayoutDirection(const Language& language);

}  // namespace totepon
