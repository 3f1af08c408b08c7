#pragma once
// Finds a window's control by its objectName, as the game's names give it,
// and fails the test when there is none.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

namespace totepon {

template <typename T = QWidget>
T* Find(const QWidget& window, const char* name) {
  T* widget = window.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

}  // namespace totepon
