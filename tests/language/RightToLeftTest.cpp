// The windows in a right-to-left language (Arabic) and, the same checks
// turned round, in a left-to-right one (English): the direction follows the
// language the game chose, the menu bar and the labels are mirrored, How to
// Play's tables read from the right; the chick's picture is never mirrored,
// and the time bar is anchored at the start of the line, at the right in
// Arabic.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

#include "Direction.h"
#include "FindChild.h"
#include "Game.h"
#include "HelpDialogs.h"
#include "Language.h"
#include "LineTexts.h"
#include "Orders.h"

namespace totepon {
namespace {

TEST(DirectionTest, FollowsTheLanguageTheGameChoseNotTheDesktopsLocale) {
  struct Case {
    QStringList uiLanguages;
    const char* language;
    Qt::LayoutDirection direction;
  };
  const Case cases[] = {
      {{"ar-EG", "ar"}, "ar", Qt::RightToLeft},
      {{"ar-SA"}, "ar", Qt::RightToLeft},
      {{"en-US"}, "en", Qt::LeftToRight},
      {{"ja-JP"}, "ja", Qt::LeftToRight},
      {{"ko-KR"}, "ko", Qt::LeftToRight},
      {{"C"}, "ja", Qt::LeftToRight},
      // Right-to-left desktops whose language has no translation (Yiddish,
      // Pashto): English, left to right; or the next language named.
      {{"yi-001", "yi"}, "en", Qt::LeftToRight},
      {{"ps-AF"}, "en", Qt::LeftToRight},
      {{"yi", "ar"}, "ar", Qt::RightToLeft},
  };
  for (const Case& c : cases) {
    const Language language = ChooseLanguage(c.uiLanguages);
    EXPECT_EQ(language.code, c.language) << c.uiLanguages.join(',').toStdString();
    EXPECT_EQ(LayoutDirectionOf(language), c.direction) << c.uiLanguages.join(',').toStdString();
  }
  // Taken from the language itself: one written right to left needs no
  // code once it has a translation.
  for (const char* code : {"fa", "he", "ur", "yi"}) EXPECT_EQ(LayoutDirectionOf({code}), Qt::RightToLeft) << code;
}

TEST(DirectionTest, PutsTheWholeApplicationIntoTheLanguagesDirection) {
  UseLayoutDirection({"ar"});
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  UseLayoutDirection({"en"});
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

struct Written {
  const char* code;
  Qt::LayoutDirection direction;
};

// The windows under a language and its direction, as the game puts them.
class WindowsInDirectionTest : public ::testing::TestWithParam<Written> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/totepon_%1.qm").arg(QLatin1String(GetParam().code))));
    QCoreApplication::installTranslator(&translator);
    UseLayoutDirection(Spoken());
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }
  Language Spoken() const { return {QLatin1String(GetParam().code)}; }
  bool RightToLeft() const { return GetParam().direction == Qt::RightToLeft; }
  QTranslator translator;
};

TEST_P(WindowsInDirectionTest, TheMenuBarStartsAtTheLinesStartAndItsMenusOpenFromThere) {
  Game window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.layoutDirection(), GetParam().direction);
  QMenuBar* bar = window.menuBar();
  auto* game = Find<QMenu>(window, "Mgame");
  auto* help = Find<QMenu>(window, "Mhelp");
  const QRect gameTitle = bar->actionGeometry(game->menuAction());
  const QRect helpTitle = bar->actionGeometry(help->menuAction());
  if (RightToLeft()) {
    EXPECT_GT(gameTitle.left(), helpTitle.right()) << "the first menu stands at the right";
    EXPECT_GE(gameTitle.right(), bar->width() - 12) << "from the right edge";
  } else {
    EXPECT_LT(gameTitle.right(), helpTitle.left());
    EXPECT_LE(gameTitle.left(), 12);
  }
  bar->setActiveAction(game->menuAction());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
  const QRect titleOnScreen(bar->mapToGlobal(gameTitle.topLeft()), gameTitle.size());
  if (RightToLeft()) {
    EXPECT_EQ(game->geometry().right(), titleOnScreen.right()) << "the menu hangs from its title's right end";
  } else {
    EXPECT_EQ(game->geometry().left(), titleOnScreen.left());
  }
  game->close();
}

// The first and last columns of a label where its text is drawn (dark on
// the window's light ground), or -1 and -1.
std::pair<int, int> InkOf(QLabel& label) {
  const QImage drawn = label.grab().toImage();
  std::pair<int, int> ink{-1, -1};
  for (int x = 0; x < drawn.width(); ++x) {
    for (int y = 0; y < drawn.height(); ++y) {
      if (qGray(drawn.pixel(x, y)) >= 128) continue;
      if (ink.first < 0) ink.first = x;
      ink.second = x;
      break;
    }
  }
  return ink;
}

TEST_P(WindowsInDirectionTest, TheScoreLineIsMirroredAndThePictureIsNot) {
  Game window;
  window.ShowPicture(Picture::WuRd);  // white up, red down: a picture whose mirror differs from it
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* label = Find<QLabel>(window, "MaruL");
  auto* score = Find<QLabel>(window, "MaruInt");
  // Where each stands and to which side its text is drawn.
  const QRect labelBox = RightToLeft() ? QRect(270, 328, 122, 27) : QRect(8, 328, 122, 27);
  const QRect scoreBox = RightToLeft() ? QRect(4, 328, 266, 27) : QRect(130, 328, 266, 27);
  EXPECT_EQ(label->geometry(), labelBox);
  EXPECT_EQ(score->geometry(), scoreBox);
  // The text as drawn: the label's from the line's start, the number at
  // its end.
  const std::pair<int, int> labelInk = InkOf(*label);
  const std::pair<int, int> scoreInk = InkOf(*score);
  ASSERT_TRUE(labelInk.first >= 0 && scoreInk.first >= 0) << "both are drawn";
  if (RightToLeft()) {
    EXPECT_GE(labelInk.second, label->width() - 4) << "the label ends at its box's right";
    EXPECT_LE(scoreInk.first, 3) << "the number stands at the left";
  } else {
    EXPECT_LE(labelInk.first, 3);
    EXPECT_GE(scoreInk.second, score->width() - 4);
  }

  // The picture as drawn, below the line over it, is the picture itself.
  auto* screen = Find<QLabel>(window, "Screen");
  EXPECT_EQ(screen->geometry(), QRect(0, 0, 400, 300));
  const QRect belowTheLine(0, 60, 400, 240);
  const QImage drawn = screen->grab(belowTheLine).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage picture =
      QPixmap(":/pictures/WuRd.png").toImage().copy(belowTheLine).convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(drawn == picture) << "the chick's picture is drawn as it is";
  EXPECT_FALSE(drawn == picture.mirrored(true, false));
}

TEST_P(WindowsInDirectionTest, TheTimeBarIsAnchoredAtTheLinesStartAndRunsOutTowardIt) {
  Game window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* trough = Find(window, "TimeberMax");
  QWidget* bar = Find(window, "TimeberMin");
  EXPECT_EQ(trough->geometry(), RightToLeft() ? QRect(3, 304, 393, 17) : QRect(4, 304, 393, 17));
  for (const int pixels : {391, 200, 100, 1, 0}) {
    window.SetTimeberMinWidth(pixels * 15.0);
    const QRect left(1, 1, pixels, 15);
    const QRect right(392 - pixels, 1, pixels, 15);
    EXPECT_EQ(bar->geometry(), RightToLeft() ? right : left) << pixels << " pixels left";
  }
  // As drawn: the red is at the line's start, the dark trough after it.
  window.SetTimeberMinWidth(100 * 15.0);
  const QImage drawn = trough->grab().toImage();
  const int start = RightToLeft() ? 390 : 2;
  const int end = RightToLeft() ? 2 : 390;
  EXPECT_EQ(QColor(drawn.pixel(start, 8)), QColor(Qt::red));
  EXPECT_EQ(QColor(drawn.pixel(end, 8)), QColor(64, 64, 64));
}

// Where the first paragraph (a table's cell is one) that reads `text`, all
// but its spaces, is laid out in a rich-text label: its rich text laid out
// as the label lays it out, in its face and at its width.
QRectF PlaceOf(const QLabel& label, const QString& text) {
  QTextDocument document;
  document.setDefaultFont(label.font());
  document.setHtml(label.text());
  document.setTextWidth(label.width());
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.text().trimmed() == text) return document.documentLayout()->blockBoundingRect(block);
  }
  return {};
}

// Where the text itself stands of the paragraph that reads `text`, or of
// the paragraph `after` it: its first line's letters, not its cell.
QRectF TextPlaceOf(const QLabel& label, const QString& text, int after = 0) {
  QTextDocument document;
  document.setDefaultFont(label.font());
  document.setHtml(label.text());
  document.setTextWidth(label.width());
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.text().trimmed() != text) continue;
    for (int step = 0; step < after && block.isValid(); ++step) block = block.next();
    if (!block.isValid()) return {};
    const QRectF cell = document.documentLayout()->blockBoundingRect(block);  // lays the block out
    if (block.layout()->lineCount() == 0) return {};
    return block.layout()->lineAt(0).naturalTextRect().translated(cell.topLeft());
  }
  return {};
}

TEST_P(WindowsInDirectionTest, HowToPlayReadsFromTheLinesStartItsTablesToo) {
  Hand hand(Spoken());
  hand.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hand));
  EXPECT_EQ(hand.layoutDirection(), GetParam().direction);
  const QList<QLabel*> lines = hand.findChildren<QLabel*>("handL");
  ASSERT_EQ(lines.size(), 4);
  for (QLabel* line : lines) {
    if (RightToLeft()) {
      EXPECT_EQ(line->geometry().right(), hand.width() - 1 - 8) << line->text().toStdString();
    } else {
      EXPECT_EQ(line->x(), 8) << line->text().toStdString();
    }
  }
  auto* orders = Find<QLabel>(hand, "handOrders");
  EXPECT_TRUE(hand.rect().contains(orders->geometry()));
  // The first order and its key (A), in the first row of the first table:
  // the order at the line's start, its key after it.
  const QString firstOrder = InPlayersLanguage(kOrders[0].caption);
  ASSERT_EQ(kOrders[0].answer, Key::A);
  const QRectF order = PlaceOf(*orders, firstOrder);
  const QRectF key = PlaceOf(*orders, QStringLiteral("A"));
  ASSERT_FALSE(order.isNull() || key.isNull()) << orders->text().toStdString();
  ASSERT_TRUE(order.top() < key.bottom() && key.top() < order.bottom()) << "on one row";
  if (RightToLeft()) {
    EXPECT_GT(order.left(), key.right()) << "the order stands right of its key";
  } else {
    EXPECT_LT(order.right(), key.left());
  }
  // A gutter of a letter's height between a key and the next column's
  // order (the first row's red one).
  const int letter = QFontInfo(orders->font()).pixelSize();
  const QRectF next = PlaceOf(*orders, InPlayersLanguage(Line::RdoU));
  ASSERT_FALSE(next.isNull()) << orders->text().toStdString();
  EXPECT_GE(RightToLeft() ? key.left() - next.right() : next.left() - key.right(), letter);
  // The pad's Start stands beside its label ("New game"), the row's first
  // cell: right to left, the cells are mirrored and each text stands at its
  // cell's right.
  if (RightToLeft()) {
    const QRectF start = TextPlaceOf(*orders, QStringLiteral("Start"));
    const QRectF label = TextPlaceOf(*orders, QStringLiteral("Start"), 1);
    ASSERT_FALSE(start.isNull() || label.isNull()) << orders->text().toStdString();
    EXPECT_GT(label.left(), start.right());
    EXPECT_NEAR(start.right(), PlaceOf(*orders, QStringLiteral("Start")).right(), 1)
        << "Start stands at its cell's far side";
  }
  // A screen reader reads each order before its key, in any direction.
  const QString read = orders->accessibleName().isEmpty() ? orders->text() : orders->accessibleName();
  EXPECT_LT(read.indexOf(firstOrder), read.indexOf(QStringLiteral("A"))) << read.toStdString();
}

TEST_P(WindowsInDirectionTest, AboutPutsTheIconAtTheLinesStart) {
  Ver ver;
  ver.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ver));
  auto* icon = Find<QLabel>(ver, "Ico");
  auto* title = Find<QLabel>(ver, "VerL01");
  EXPECT_EQ(icon->geometry(), RightToLeft() ? QRect(312 - 8 - 32, 8, 32, 32) : QRect(8, 8, 32, 32));
  if (RightToLeft()) {
    EXPECT_EQ(title->geometry().right(), 312 - 1 - 48) << "beside the icon";
  } else {
    EXPECT_EQ(title->x(), 48);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowsInDirectionTest,
                         ::testing::Values(Written{"ar", Qt::RightToLeft}, Written{"en", Qt::LeftToRight}),
                         [](const ::testing::TestParamInfo<Written>& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace totepon
