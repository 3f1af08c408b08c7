// The windows under an English desktop (run with LANG=en_US.UTF-8; the test
// program puts itself into the desktop's language as the game does).
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocument>

#include "FindChild.h"
#include "Game.h"
#include "HelpDialogs.h"
#include "Orders.h"

namespace totepon {
namespace {

// Every label shown lies wholly inside its window, wide enough for its text
// (the boxes' heights are the windows' own).
void ExpectEveryLabelFits(const QWidget& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    // Whether a label would show once its window does is what counts, so the check also holds for
    // a window that has not been shown yet.
    if (!label->isVisibleTo(&window)) continue;
    const QString name = label->objectName();
    EXPECT_TRUE(window.rect().contains(label->geometry())) << name.toStdString();
    // The size hint follows the label's present text and font. A label narrower than that would
    // cut its text off, so the check has to be made again after each change of text.
    EXPECT_GE(label->width(), label->sizeHint().width()) << name.toStdString();
  }
}

TEST(EnglishGameWindowTest, ShowsTheTitleWithTheBestScoreAndTheMenusInEnglish) {
  // Stops the test at once under another language, where each text below would fail for the same
  // reason.
  ASSERT_EQ(QLocale::system().language(), QLocale::English) << "run with LANG=en_US.UTF-8";
  Game window;
  EXPECT_EQ(window.windowTitle(), "Totepon's Flag Game <High score: 0>");
  // A new window already shows 0, so these are scores that must replace it: a plain one, a
  // negative one and the largest that 16 bits hold.
  for (const std::int16_t best : {12, -5, 32767}) {
    window.SetTitle(best);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Totepon's Flag Game <High score: %1>").arg(best));
  }

  QMenuBar* bar = window.menuBar();
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&Game");
  EXPECT_EQ(bar->actions()[1]->text(), "&Help");
  // Each item reads as its object name, an equals sign and its text, so one comparison covers
  // names, texts and order. A separator has no text and reads as "Mbar01=".
  const auto items = [&](const char* menu) {
    QStringList names;
    for (QAction* action : Find<QMenu>(window, menu)->actions()) names << action->objectName() + "=" + action->text();
    return names;
  };
  EXPECT_EQ(items("Mgame"), QStringList({"Mnew=&New Game", "Mbar01=", "Mend=E&xit"}));
  EXPECT_EQ(items("Mhelp"), QStringList({"Mver=&About", "Mbar02=", "Mhand=&How to Play"}));
}

// The orders in the player's words, in the order of the rules' table.
const char* const kEnglishOrders[] = {"White up!", "White down!", "Don't raise white!", "Don't lower white!",
                                      "Red up!",   "Red down!",   "Don't raise red!",   "Don't lower red!"};

TEST(EnglishGameWindowTest, ShowsTheGameTheOrdersAndTheGameOverLinesInEnglish) {
  Game window;
  window.show();
  QLabel* titleL = Find<QLabel>(window, "TitleL");
  EXPECT_EQ(titleL->text(), "Totepon's Flag Game");
  EXPECT_EQ(Find<QLabel>(window, "MaruL")->text(), "Score:");
  ExpectEveryLabelFits(window);

  // What the rules show over the picture, in English.
  for (std::size_t i = 0; i < kOrders.size(); ++i) {
    // The index alone ties an order to its English text, so kEnglishOrders must keep the order of
    // kOrders, or the right captions would be compared with the wrong words.
    window.SetTitleL(kOrders[i].caption);
    EXPECT_EQ(titleL->text(), kEnglishOrders[i]);
    // Checked for each order because the lengths differ: "Red up!" may fit where "Don't lower
    // white!" does not.
    ExpectEveryLabelFits(window);
  }
  const std::pair<Line, const char*> lines[] = {{Line::Blank, "………"},
                                                {Line::Failure, "…Oh no, I missed……"},
                                                {Line::But, "But…"},
                                                {Line::Goodbye, "Let's play again♪"}};
  for (const auto& [line, shown] : lines) {
    window.SetTitleL(line);
    EXPECT_EQ(titleL->text(), QString::fromUtf8(shown));
  }
  // The label still reads "Let's play again♪" from the loop, so this passes only if the game's
  // name really replaces it.
  window.SetTitleL(Line::GameName);
  EXPECT_EQ(titleL->text(), "Totepon's Flag Game");
}

TEST(EnglishHandTest, ListsTheKeysThenEachOrderInEnglishWithItsKey) {
  Hand hand({QStringLiteral("en")});
  hand.show();
  EXPECT_EQ(hand.windowTitle(), "How to Play");
  // The four lines share one object name, so they are fetched as a list, and the place in that
  // list decides which text and position each must have.
  const QList<QLabel*> lines = hand.findChildren<QLabel*>("handL");
  ASSERT_EQ(lines.size(), 4);
  const char* texts[] = {"White flag up: A key", "White flag down: Z key", "Red flag up: F key",
                         "Red flag down: C key"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i]->text(), texts[i]);
    // The lines stand 32 pixels apart below a margin of 8, so the last, with i = 3, is at y = 104.
    EXPECT_EQ(lines[i]->pos(), QPoint(8, 8 + 32 * i));
  }
  auto* orders = Find<QLabel>(hand, "handOrders");
  ASSERT_TRUE(orders->isVisible());
  // bottom() is the last pixel row inside the line, so a greater y means that the two labels do
  // not overlap.
  EXPECT_GT(orders->y(), lines[3]->geometry().bottom());
  ExpectEveryLabelFits(hand);
  EXPECT_EQ(hand.minimumSize(), hand.maximumSize()) << "not resizable";

  QTextDocument guide;
  // The label holds rich text. Reading it back as plain text lets the patterns below match words
  // without the markup between them.
  guide.setHtml(orders->text());
  const QString text = guide.toPlainText();
  // The first range is kana, the second the common kanji.
  static const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
  EXPECT_FALSE(text.contains(japanese)) << "no Japanese word is left to learn: " << text.toStdString();
  // Each of the eight orders as the game gives it, followed by the key that
  // answers it.
  for (std::size_t i = 0; i < kOrders.size(); ++i) {
    // The white space may be any run of blanks or line ends, as the table's cells come apart in
    // plain text. The word boundary keeps the first letter of a longer word from passing as a key.
    const QRegularExpression row(QRegularExpression::escape(kEnglishOrders[i]) + "\\s+([AZFC])\\b");
    const QRegularExpressionMatch found = row.match(text);
    // Without a match there is no captured key to compare, so the test ends here.
    ASSERT_TRUE(found.hasMatch()) << kEnglishOrders[i];
    // The answer is compared as a character code, which relies on each Key having its letter's
    // code as its value.
    EXPECT_EQ(found.captured(1), QChar(static_cast<int>(kOrders[i].answer))) << kEnglishOrders[i];
  }
  // A gamepad's controls, beside the key each stands for.
  const char* pad[][2] = {{"white up: A", "D-pad up or left stick up"},
                          {"white down: Z", "D-pad down or left stick down"},
                          {"red up: F", "Y (the top button) or right stick up"},
                          {"red down: C", "A (the bottom button) or right stick down"},
                          {"New game", "Start"}};
  // Searches only from this heading on, so that the lines about the keyboard further up cannot
  // satisfy a row of the gamepad's table.
  const QString padPart = text.mid(text.indexOf("On a gamepad:"));
  for (const auto& [key, controls] : pad) {
    const QRegularExpression row(QRegularExpression::escape(key) + "\\s+" + QRegularExpression::escape(controls));
    EXPECT_TRUE(row.match(padPart).hasMatch()) << key << " " << controls;
  }
}

TEST(EnglishVerTest, ShowsTheTitleWithItsVersionAndTheCreditInEnglish) {
  Ver ver;
  ver.show();
  EXPECT_EQ(ver.windowTitle(), "About");
  EXPECT_EQ(Find<QLabel>(ver, "VerL01")->text(), "Totepon's Flag Game Ver1.00");
  EXPECT_EQ(Find<QLabel>(ver, "VerL02")->text(), "(C) 2026 Totepon Workshop");
  EXPECT_EQ(ver.size(), QSize(312, 49));
  ExpectEveryLabelFits(ver);
}

}  // namespace
}  // namespace totepon
