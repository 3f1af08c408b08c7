/*
 * Builds the two help dialogs, Hand and Ver, as real widgets and pins down their text, positions
 * and fonts, then the window flags and accessibility data they share. Labels are looked up by
 * object name, so those names are part of what is tested. The last test opens a Hand through
 * OpenHeld with a scheduler that only counts calls, and follows it from the hold on opening,
 * through keys that leave it open, to the single release once it is closed and deleted.
 */
#include "HelpDialogs.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include "GothicFace.h"
#include "Scheduler.h"

namespace totepon {
namespace {

TEST(HandTest, ListsTheFourKeysInOrderInOneControlArray) {
  Hand hand;
  EXPECT_EQ(hand.objectName(), "hand");
  EXPECT_EQ(hand.windowTitle(), QString::fromUtf8("操作説明"));
  EXPECT_EQ(hand.size(), QSize(319, 140));
  hand.show();
  const QList<QLabel*> lines = hand.findChildren<QLabel*>("handL");
  // Fatal on purpose: the loop below indexes four labels and would run past the end of a shorter
  // list.
  ASSERT_EQ(lines.size(), 4);
  const char* texts[] = {"しろはたをあげる:Aキー", "しろはたをさげる:Zキー", "あかはたをあげる:Fキー",
                         "あかはたをさげる:Cキー"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i]->property("Index").toInt(), i);
    EXPECT_EQ(lines[i]->text(), QString::fromUtf8(texts[i]));
    EXPECT_EQ(lines[i]->pos(), QPoint(8, 8 + 32 * i));
    // QFontInfo tells which font was really matched, where QFont only repeats what was asked for,
    // so a missing typeface shows up here.
    const QFontInfo font(lines[i]->font());
    EXPECT_TRUE(IsIpaGothic(font)) << font.family().toStdString();
    EXPECT_EQ(font.pixelSize(), 27);
    EXPECT_EQ(lines[i]->font().weight(), QFont::Normal);
    EXPECT_GE(lines[i]->height(), 27) << "the box follows its text";
  }
}

TEST(HandTest, InJapaneseHoldsTheFourLinesAndNothingElse) {
  Hand hand({QStringLiteral("ja")});
  EXPECT_EQ(hand.findChildren<QLabel*>().size(), 4) << "a screen reader reads every label, shown or not";
}

TEST(VerTest, ShowsTheIconTheTitleWithItsVersionAndTheCredit) {
  Ver ver;
  EXPECT_EQ(ver.objectName(), "Ver");
  EXPECT_EQ(ver.windowTitle(), QString::fromUtf8("バージョン情報"));
  EXPECT_EQ(ver.size(), QSize(312, 49));
  ver.show();
  auto* ico = ver.findChild<QLabel*>("Ico");
  auto* title = ver.findChild<QLabel*>("VerL01");
  auto* credit = ver.findChild<QLabel*>("VerL02");
  ASSERT_TRUE(ico && title && credit);
  EXPECT_EQ(ico->geometry(), QRect(8, 8, 32, 32));
  // Compared as images, because QPixmap has no equality operator.
  EXPECT_EQ(ico->pixmap().toImage(), QPixmap(":/icon/totepon.ico").toImage());
  EXPECT_EQ(ico->pixmap().size(), QSize(32, 32));
  EXPECT_EQ(title->text(), QString::fromUtf8("とてぽんのはたあげゲームVer1.00"));
  EXPECT_EQ(title->pos(), QPoint(48, 8));
  EXPECT_EQ(credit->pos(), QPoint(48, 32));
  EXPECT_FALSE(credit->text().isEmpty());
  for (QLabel* label : {title, credit}) {
    const QFontInfo font(label->font());
    EXPECT_TRUE(IsIpaGothic(font)) << font.family().toStdString();
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(label->font().bold());
    // QRect::right() is left + width - 1, so 311 is the last column of a window 312 wide.
    EXPECT_LE(label->geometry().right(), 311) << "the text fits the window";
  }
}

TEST(HelpDialogTest, IsADialogWindowFixedInSizeWithOnlyACloseButton) {
  Hand hand;
  Ver ver;
  for (QWidget* dialog : std::initializer_list<QWidget*>{&hand, &ver}) {
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog->findChild<QMenuBar*>(), nullptr);
  }
}

TEST(HelpDialogTest, AScreenReaderMeetsItAsADialogNamedByItsTitle) {
  Hand hand;
  Ver ver;
  for (QWidget* dialog : std::initializer_list<QWidget*>{&hand, &ver}) {
    dialog->show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dialog);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Dialog);
    EXPECT_EQ(accessible->text(QAccessible::Name), dialog->windowTitle());
    EXPECT_EQ(accessible->childCount(), dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
  }
}

struct CountingScheduler : Scheduler {
  void After(int, std::function<void()>) override {}
  void CancelAll() override {}
  void Hold() override { ++holds; }
  void Release() override { ++releases; }
  int holds = 0;
  int releases = 0;
};

TEST(OpenHeldTest, HoldsTimeUntilTheWindowSystemClosesTheDialog) {
  CountingScheduler scheduler;
  auto* dialog = new Hand;
  // Becomes null when the dialog is destroyed, whereas the plain pointer would dangle; everything
  // after OpenHeld therefore goes through this one.
  QPointer<QWidget> hand = dialog;
  OpenHeld(dialog, scheduler);
  EXPECT_TRUE(hand->isVisible());
  EXPECT_TRUE(hand->isModal());
  EXPECT_EQ(scheduler.holds, 1);

  QTest::keyClick(hand, Qt::Key_Escape);
  QTest::keyClick(hand, Qt::Key_Return);
  EXPECT_TRUE(hand->isVisible()) << "no key closes it";
  EXPECT_EQ(scheduler.releases, 0);

  hand->close();  // what the title bar's close button does
  // A deletion put off with deleteLater waits for an event loop, and none runs here, so the event
  // is delivered by hand before the pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(hand.isNull()) << "the dialog deletes itself";
  EXPECT_EQ(scheduler.releases, 1);
}

}  // namespace
}  // namespace totepon
