/*
 * Derives the application's layout direction from a language code through QLocale.
 */
#include "Direction.h"

#include <QGuiApplication>
#include <QLocale>

namespace totepon {

// An unrecognised code becomes the C locale, left to right.
Qt::LayoutDirection LayoutDirectionOf(const Language& language) { return QLocale(language.code).textDirection(); }

void UseLayoutDirection(const Language& language) { QGuiApplication::setLayoutDirection(LayoutDirectionOf(language)); }

}  // namespace totepon
