/*
 * Checks the main window from outside: each test builds a Game of its own, changes it through its
 * setters, and reads back the window's properties or its child widgets, which are found by object
 * name. The expected texts are the Japanese ones, so these tests need a run in which no
 * translation is in use. The high-resolution test needs a process started at twice the scale.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "FindChild.h"
#include "Game.h"
#include "GothicFace.h"

namespace totepon {
namespace {

struct ControlCase {
  const char* name;
  const char* parent;
  // Relative to the parent, not to the window: TitleL's place counts from the corner of Screen.
  QRect geometry;
  const char* text;  // for labels
};

TEST(GameWindowTest, EveryControlIsInItsPlaceWithItsText) {
  Game window;
  const ControlCase controls[] = {
      {"Screen", "centralwidget", {0, 0, 400, 300}, nullptr},
      {"TitleL", "Screen", {8, 16, 384, 33}, "とてぽんのはたあげゲーム"},
      {"TimeberMax", "centralwidget", {4, 304, 393, 17}, nullptr},
      {"TimeberMin", "TimeberMax", {1, 1, 391, 15}, nullptr},
      {"MaruL", "centralwidget", {8, 328, 122, 27}, "かいすう:"},
      {"MaruInt", "centralwidget", {130, 328, 266, 27}, "0"},
  };
  for (const ControlCase& control : controls) {
    QWidget* widget = Find(window, control.name);
    // The widget is used directly below, so a missing one has to end the test.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(control.parent)) << control.name;
    EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    // Only a row with a text is cast to QLabel. The cast is unchecked, so such a row must name a
    // label.
    if (control.text) {
      EXPECT_EQ(static_cast<QLabel*>(widget)->text(), QString::fromUtf8(control.text)) << control.name;
    }
  }
  // The lowest labels end at 328 + 27 = 355, which leaves 4 pixels below them.
  EXPECT_EQ(Find(window, "centralwidget")->size(), QSize(400, 359));
}

TEST(GameWindowTest, StartsWithTheDefaultTitleAndTheBothDownPicture) {
  Game window;
  EXPECT_EQ(window.objectName(), "Game");
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("とてぽんのはたあげゲーム<ハイスコア:0>"));
  const QPixmap screen = Find<QLabel>(window, "Screen")->pixmap();
  EXPECT_EQ(screen.size(), QSize(400, 300));
  // Pixmaps have no comparison of their contents, so both are turned into images first.
  EXPECT_EQ(screen.toImage(), QPixmap(":/pictures/WdRd.png").toImage());
}

TEST(GameWindowTest, LabelsUseTheGothicFaceAtTheirPixelSizes) {
  Game window;
  window.show();
  const std::pair<const char*, int> labels[] = {{"TitleL", 32}, {"MaruL", 27}, {"MaruInt", 27}};
  for (const auto& [name, pixels] : labels) {
    QLabel* label = Find<QLabel>(window, name);
    // The label's font is only what was asked for. QFontInfo tells which face and size the system
    // really found, so a missing face shows up here.
    const QFontInfo info(label->font());
    EXPECT_EQ(info.pixelSize(), pixels) << name;
    EXPECT_TRUE(IsIpaGothic(info)) << name << ": " << info.family().toStdString();
    EXPECT_EQ(label->font().weight(), QFont::Normal) << name;
  }
}

TEST(GameWindowTest, MenusListTheirItemsInOrderWithAccessKeys) {
  Game window;
  QMenuBar* bar = window.menuBar();
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), QString::fromUtf8("ゲーム(&G)"));
  EXPECT_EQ(bar->actions()[1]->text(), QString::fromUtf8("ヘルプ(&H)"));

  const auto items = [&](const char* menu) {
    QStringList names;
    for (QAction* action : Find<QMenu>(window, menu)->actions()) {
      names << action->objectName() + "=" + action->text();
      EXPECT_TRUE(action->isEnabled() && action->isVisible() && !action->isCheckable());
      // The letters marked with & work as access keys within the menus. A shortcut would be a
      // separate key that acts with the menu closed.
      EXPECT_TRUE(action->shortcut().isEmpty());
    }
    return names;
  };
  EXPECT_EQ(items("Mgame"),
            QStringList({QString::fromUtf8("Mnew=新規ゲーム(&N)"), "Mbar01=", QString::fromUtf8("Mend=終了(&X)")}));
  EXPECT_EQ(items("Mhelp"), QStringList({QString::fromUtf8("Mver=バージョン情報(&V)"),
                                         "Mbar02=", QString::fromUtf8("Mhand=操作説明(&M)")}));
}

TEST(GameWindowTest, CannotBeResizedAndHasNoMinimiseOrMaximiseButton) {
  Game window;
  window.show();
  // Equal limits are what fix the size: the resize below is held to them and changes nothing.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  const QSize before = window.size();
  window.resize(before + QSize(100, 100));
  EXPECT_EQ(window.size(), before);
}

TEST(GameWindowTest, WindowOperationsChangeWhatThePlayerSees) {
  Game window;
  window.SetTitle(12);
  window.SetTitleL(Line::WdoU);
  window.SetMaruInt(7);
  window.ShowPicture(Picture::miss);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("とてぽんのはたあげゲーム<ハイスコア:12>"));
  EXPECT_EQ(Find<QLabel>(window, "TitleL")->text(), QString::fromUtf8("「しろ」あげて♪"));
  EXPECT_EQ(Find<QLabel>(window, "MaruInt")->text(), "7");
  EXPECT_EQ(Find<QLabel>(window, "Screen")->pixmap().toImage(), QPixmap(":/pictures/miss.png").toImage());
}

TEST(GameWindowTest, TitlesTheWindowWithTheBestScoreBetweenTheBrackets) {
  Game window;
  // Includes both ends of the 16-bit range, since a best score can be negative.
  const std::pair<std::int16_t, const char*> cases[] = {{0, "0"}, {-3, "-3"}, {32767, "32767"}, {-32768, "-32768"}};
  for (const auto& [best, digits] : cases) {
    window.SetTitle(best);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("とてぽんのはたあげゲーム<ハイスコア:%1>").arg(digits));
  }
}

// Each line of the rules shows as the game's own Japanese, and a score as
// its digits.
TEST(GameWindowTest, ShowsEachLineOfTheRulesAsItIsWritten) {
  Game window;
  const std::pair<Line, const char*> lines[] = {{Line::WdoU, "「しろ」あげて♪"},
                                                {Line::WdoD, "「しろ」さげて♪"},
                                                {Line::WdnU, "「しろ」あげないで♪"},
                                                {Line::WdnD, "「しろ」さげないで♪"},
                                                {Line::RdoU, "「あか」あげて♪"},
                                                {Line::RdoD, "「あか」さげて♪"},
                                                {Line::RdnU, "「あか」あげないで♪"},
                                                {Line::RdnD, "「あか」さげないで♪"},
                                                {Line::Blank, "………"},
                                                {Line::Failure, "…しっぱいしちゃった……"},
                                                {Line::But, "でも…"},
                                                {Line::Goodbye, "またあそんでね♪"},
                                                {Line::GameName, "とてぽんのはたあげゲーム"}};
  for (const auto& [line, text] : lines) {
    window.SetTitleL(line);
    EXPECT_EQ(Find<QLabel>(window, "TitleL")->text(), QString::fromUtf8(text));
  }
  window.SetMaruInt(-1);
  EXPECT_EQ(Find<QLabel>(window, "MaruInt")->text(), "-1");
}

// Run alone at QT_SCALE_FACTOR=2 (see tests/CMakeLists.txt).
TEST(HiDpiGameWindowTest, ShowsEachPictureAtTwiceItsSizeInTheSameLayout) {
  Game window;
  window.show();
  // At any other scale the sizes below cannot match, so the test stops here.
  ASSERT_EQ(window.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
  QLabel* screen = Find<QLabel>(window, "Screen");
  EXPECT_EQ(screen->geometry(), QRect(0, 0, 400, 300));
  for (Picture picture : {Picture::WdRd, Picture::miss, Picture::WuRu}) {
    // A new window already shows WdRd, so that picture is checked as the window set it up, and
    // only the others go through ShowPicture.
    if (picture != Picture::WdRd) window.ShowPicture(picture);
    const std::string_view name = PictureName(picture);
    // The name is passed with its length because a string_view need not end in a nul.
    const QImage sharp(QStringLiteral(":/pictures/%1@2x.png").arg(QLatin1String(name.data(), name.size())));
    ASSERT_EQ(sharp.size(), QSize(800, 600)) << name;
    // The ratio of 2 makes 800 by 600 pixels fill the 400 by 300 places of the layout.
    EXPECT_EQ(screen->pixmap().devicePixelRatio(), 2.0) << name;
    // Images in different formats can compare unequal even with the same colours, so the shown one
    // is converted to the file's format.
    EXPECT_EQ(screen->pixmap().toImage().convertToFormat(sharp.format()), sharp) << name;
  }
}

// The bar's width is set in units of which 15 make a pixel, so 1500 units draw 100 pixels. The
// window has to give back the exact number it was given, since a width worked out from the pixels
// would lose steps smaller than a pixel.
TEST(GameWindowTest, TimeBarWidthReadsBackExactlyWhileTheDrawingRoundsToPixels) {
  Game window;
  QWidget* bar = Find(window, "TimeberMin");
  EXPECT_EQ(window.TimeberMaxWidth(), 5895);
  EXPECT_EQ(window.TimeberMinWidth(), 5895);

  window.SetTimeberMinWidth(5894);
  EXPECT_EQ(window.TimeberMinWidth(), 5894);
  const int pixels = bar->width();
  window.SetTimeberMinWidth(5893);
  EXPECT_EQ(window.TimeberMinWidth(), 5893);
  // 5894 and 5893 units both come to a little under 393 pixels, so the drawing stays the same
  // while the number read back differs.
  EXPECT_EQ(bar->width(), pixels);

  window.SetTimeberMinWidth(1500);
  EXPECT_EQ(bar->width(), 100);
  window.SetTimeberMinWidth(1);
  // One unit is a fifteenth of a pixel and draws nothing.
  EXPECT_EQ(bar->width(), 0);
  window.SetTimeberMinWidth(window.TimeberMaxWidth());
  // 5895 / 15 is 393, the border's outer width, but the drawn bar ends at the 391 pixels inside
  // it.
  EXPECT_EQ(bar->width(), 391) << "the full bar fills the inside of its border";
}

}  // namespace
}  // namespace totepon
