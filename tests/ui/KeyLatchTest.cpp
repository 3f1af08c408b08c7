/*
 * Sends key events to a plain window and reads them back through a KeyLatch that is never handed
 * that window. Reading changes the latch, as it uses up a press, so the order of the reads in each
 * test matters.
 */
#include "KeyLatch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace totepon {
namespace {

class KeyLatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    window.activateWindow();
    // Losing the keyboard counts as a release, so each test must begin with the window active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
  }
  QWidget window;
  KeyLatch keys;
};

TEST_F(KeyLatchTest, AKeyRegistersWhileDownAndOnceAfterItWasTapped) {
  EXPECT_FALSE(keys.Read(Key::A));
  QTest::keyPress(&window, Qt::Key_A);
  EXPECT_TRUE(keys.Read(Key::A));
  EXPECT_TRUE(keys.Read(Key::A)) << "still down";
  QTest::keyRelease(&window, Qt::Key_A);
  EXPECT_FALSE(keys.Read(Key::A)) << "the press was read already";

  QTest::keyClick(&window, Qt::Key_F);  // down and up between two reads
  EXPECT_TRUE(keys.Read(Key::F));
  EXPECT_FALSE(keys.Read(Key::F)) << "reading forgets the press";
  EXPECT_FALSE(keys.Read(Key::C));
  EXPECT_FALSE(keys.Read(Key::Z));
}

TEST_F(KeyLatchTest, EachKeyIsKeptApartAndOtherKeysAreIgnored) {
  for (Qt::Key other : {Qt::Key_B, Qt::Key_Space, Qt::Key_Return, Qt::Key_1}) QTest::keyClick(&window, other);
  QTest::keyClick(&window, Qt::Key_Z);
  QTest::keyClick(&window, Qt::Key_C);
  EXPECT_FALSE(keys.Read(Key::A));
  EXPECT_FALSE(keys.Read(Key::F));
  EXPECT_TRUE(keys.Read(Key::Z));
  EXPECT_TRUE(keys.Read(Key::C));
}

TEST_F(KeyLatchTest, AutoRepeatDoesNotCountAsANewPress) {
  QTest::keyPress(&window, Qt::Key_A);
  QTest::keyRelease(&window, Qt::Key_A);
  EXPECT_TRUE(keys.Read(Key::A));
  // Built by hand to set the auto-repeat flag. The real press has been read by now, so a true
  // below could come only from this event.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", /*autorep=*/true);
  QApplication::sendEvent(&window, &repeat);
  EXPECT_FALSE(keys.Read(Key::A));
}

TEST_F(KeyLatchTest, AKeyHeldWhenTheGameLosesTheKeyboardCountsAsReleased) {
  QTest::keyPress(&window, Qt::Key_A);
  // Another program takes the keyboard; A's release goes there, not here.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  // The test sends no release, so only the change of state can make this false.
  EXPECT_FALSE(keys.Read(Key::A));
}

}  // namespace
}  // namespace totepon
