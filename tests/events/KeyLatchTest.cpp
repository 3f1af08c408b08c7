#include "KeyLatch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <functional>
#include <utility>

namespace totepon {
namespace {

class KeyLatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    window.activateWindow();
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

// The keyboard and a pad hold one key, each on its own: it is down while
// either holds it, and a press by one while the other holds it is no new
// press.
TEST_F(KeyLatchTest, TheKeyboardAndAPadHoldOneKey) {
  struct Holder {
    const char* name;
    std::function<void()> down;
    std::function<void()> up;
  };
  const Holder keyboard{"the keyboard", [this] { QTest::keyPress(&window, Qt::Key_A); },
                        [this] { QTest::keyRelease(&window, Qt::Key_A); }};
  const Holder pad{"a pad", [this] { keys.Press(Key::A); }, [this] { keys.Release(Key::A); }};
  for (const auto& [first, second] : {std::pair{keyboard, pad}, std::pair{pad, keyboard}}) {
    SCOPED_TRACE(first.name);
    first.down();
    EXPECT_TRUE(keys.Read(Key::A));
    second.down();
    first.up();
    second.up();
    EXPECT_FALSE(keys.Read(Key::A)) << second.name << " pressed it while it was down: no new press";

    first.down();
    second.down();
    EXPECT_TRUE(keys.Read(Key::A));
    first.up();
    EXPECT_TRUE(keys.Read(Key::A)) << second.name << " still holds it";
    second.up();
    EXPECT_FALSE(keys.Read(Key::A));
  }
}

TEST_F(KeyLatchTest, AKeyThatChoosesFromAnOpenMenuIsNoAnswer) {
  QMenu help(&window);
  QAction* about = help.addAction(QStringLiteral("&About"));
  QSignalSpy chosen(about, &QAction::triggered);
  help.popup(window.geometry().center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  QTest::keyPress(&help, Qt::Key_A);
  EXPECT_EQ(chosen.count(), 1);
  EXPECT_FALSE(keys.Read(Key::A)) << "neither pressed nor down";
  QTest::keyRelease(&window, Qt::Key_A);
  QTest::keyClick(&window, Qt::Key_A);
  EXPECT_TRUE(keys.Read(Key::A)) << "once the menu has closed, A answers again";
}

TEST_F(KeyLatchTest, AutoRepeatDoesNotCountAsANewPress) {
  QTest::keyPress(&window, Qt::Key_A);
  QTest::keyRelease(&window, Qt::Key_A);
  EXPECT_TRUE(keys.Read(Key::A));
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", /*autorep=*/true);
  QApplication::sendEvent(&window, &repeat);
  EXPECT_FALSE(keys.Read(Key::A));
}

// A key event as a layout delivers it: the Qt key of the character the key
// gives, and the key's place (its xkb keycode; on Windows its virtual key).
struct LayoutCase {
  const char* name;
  int qtKey;           // what the layout gives
  quint32 scanCode;    // where the key is (xkb keycode)
  quint32 virtualKey;  // its Windows virtual-key code
  int answers;         // the answer key it stands for, 0 for none
  friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }
};

class KeyLayoutTest : public KeyLatchTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(KeyLayoutTest, ALatinLetterCountsByItselfAnyOtherLetterByItsPlace) {
  const LayoutCase& key = GetParam();
  QKeyEvent press(QEvent::KeyPress, key.qtKey, Qt::NoModifier, key.scanCode, key.virtualKey, 0,
                  QString(QChar(char16_t(key.qtKey))).toLower());
  QKeyEvent release(QEvent::KeyRelease, key.qtKey, Qt::NoModifier, key.scanCode, key.virtualKey, 0);
  QApplication::sendEvent(&window, &press);
  QApplication::sendEvent(&window, &release);
  for (Key answer : kAnswerKeys) {
    EXPECT_EQ(keys.Read(answer), static_cast<int>(answer) == key.answers) << "answer key " << static_cast<char>(answer);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyLayoutTest,
                         ::testing::Values(LayoutCase{"usA", Qt::Key_A, 38, 'A', 'A'},
                                           LayoutCase{"usC", Qt::Key_C, 54, 'C', 'C'},
                                           // AZERTY: the letter counts, wherever its key is.
                                           LayoutCase{"azertyAAtTheQPlace", Qt::Key_A, 24, 'A', 'A'},
                                           LayoutCase{"azertyQAtTheAPlace", Qt::Key_Q, 38, 'Q', 0},
                                           LayoutCase{"azertyWAtTheZPlace", Qt::Key_W, 52, 'W', 0},
                                           LayoutCase{"azertyZAtTheWPlace", Qt::Key_Z, 25, 'Z', 'Z'},
                                           // Russian: the key at the place of A, Z, F or C.
                                           LayoutCase{"russianEfAtTheAPlace", 0x424, 38, 'A', 'A'},
                                           LayoutCase{"russianYaAtTheZPlace", 0x42F, 52, 'Z', 'Z'},
                                           LayoutCase{"russianAAtTheFPlace", 0x410, 41, 'F', 'F'},
                                           LayoutCase{"russianEsAtTheCPlace", 0x421, 54, 'C', 'C'},
                                           LayoutCase{"russianElAtTheKPlace", 0x41B, 45, 'K', 0},
                                           // Greek alpha, at the place of A.
                                           LayoutCase{"greekAlphaAtTheAPlace", 0x391, 38, 'A', 'A'},
                                           // A Latin letter with a diacritic is still Latin: it counts as itself.
                                           LayoutCase{"turkishDottedIAtTheAPlace", 0x130, 38, 0x130, 0},
                                           LayoutCase{"frenchEAcuteAtTheAPlace", 0xC9, 38, 0xC9, 0}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(KeyLatchTest, AKeyHeldWhenTheGameLosesTheKeyboardCountsAsReleased) {
  QTest::keyPress(&window, Qt::Key_A);
  keys.Press(Key::F);
  // Another program takes the keyboard; A's release goes there, not here.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(keys.Read(Key::A));
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_FALSE(keys.Read(Key::A)) << "neither down nor pressed since the game had the keyboard";
  EXPECT_FALSE(keys.Read(Key::F)) << "the pad's press, made before, is forgotten too";
}

}  // namespace
}  // namespace totepon
