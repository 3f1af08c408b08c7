// Every translation built in, whole: each text the rules show has one, How
// to Play gives each order as the game shows it with the key that answers
// it, and no window keeps a Japanese word. A new translation is checked here
// as it is added.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <set>

#include "FindChild.h"
#include "Fonts.h"
#include "Game.h"
#include "HelpDialogs.h"
#include "Language.h"
#include "LineTexts.h"
#include "Orders.h"

namespace totepon {
namespace {

// Kana: a word left in Japanese (kanji alone could be Chinese).
bool HasKana(const QString& text) {
  static const QRegularExpression kana(QStringLiteral("[\\x{3040}-\\x{30ff}]"));
  return text.contains(kana);
}

class TranslationTest : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/totepon_%1.qm").arg(GetParam())));
    QCoreApplication::installTranslator(&translator);
  }
  void TearDown() override { QCoreApplication::removeTranslator(&translator); }
  QTranslator translator;
};

TEST_P(TranslationTest, TranslatesEveryOrderAndGameOverLine) {
  for (std::size_t line = 0; line < kLines.size(); ++line) {
    const QString translated = InPlayersLanguage(static_cast<Line>(line));
    EXPECT_FALSE(translated.isEmpty()) << kLines[line].text;
    EXPECT_FALSE(HasKana(translated)) << kLines[line].text << " reads " << translated.toStdString();
  }
  EXPECT_TRUE(InPlayersLanguage(Line::BestScoreTitle).contains(QStringLiteral("%1"))) << "the title's best score";
  std::set<QString> orders;
  for (const Order& order : kOrders) orders.insert(InPlayersLanguage(order.caption));
  EXPECT_EQ(orders.size(), kOrders.size()) << "two orders read the same";
}

TEST_P(TranslationTest, HowToPlayGivesEachOrderAsShownWithTheKeyThatAnswersIt) {
  Hand hand({GetParam()});
  QTextDocument guide;
  guide.setHtml(Find<QLabel>(hand, "handOrders")->text());
  const QString text = guide.toPlainText();
  EXPECT_FALSE(HasKana(text)) << text.toStdString();
  for (const Order& order : kOrders) {
    // As plain text a no-break space (French "Lève le blanc !") reads as a space.
    const QString shown = InPlayersLanguage(order.caption).replace(QChar::Nbsp, QLatin1Char(' '));
    const QRegularExpression row(QRegularExpression::escape(shown) + QStringLiteral("\\s+([AZFC])\\b"));
    const QRegularExpressionMatch found = row.match(text);
    ASSERT_TRUE(found.hasMatch()) << shown.toStdString() << " is not in How to Play: " << text.toStdString();
    EXPECT_EQ(found.captured(1), QChar(static_cast<int>(order.answer))) << shown.toStdString();
  }
}

// Every text the game, How to Play and About show in a language, each with
// the face that draws it: the windows' titles, the labels (rich text as
// read), the menus' titles and items.
std::vector<std::pair<QString, QFont>> TextsOfTheWindows(const QString& language) {
  Game game;
  Hand hand({language});
  Ver ver;
  std::vector<std::pair<QString, QFont>> shown;
  const QWidget* windows[] = {&game, &hand, &ver};
  for (const QWidget* window : windows) {
    shown.emplace_back(window->windowTitle(), window->font());
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      QTextDocument plain;
      plain.setHtml(label->text());
      shown.emplace_back(plain.toPlainText(), label->font());
    }
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
      shown.emplace_back(menu->title(), menu->font());
      for (const QAction* action : menu->actions()) shown.emplace_back(action->text(), menu->font());
    }
  }
  return shown;
}

TEST_P(TranslationTest, LeavesNoJapaneseInTheWindows) {
  for (const auto& [text, face] : TextsOfTheWindows(GetParam())) EXPECT_FALSE(HasKana(text)) << text.toStdString();
}

// The glyphs that draw a text in a face, each with the family it comes from
// (a text falls back glyph by glyph to the faces that have them); glyph 0
// is the empty box a face draws for a character it lacks.
std::vector<std::pair<quint32, QString>> GlyphsOf(const QString& text, const QFont& face) {
  QTextLayout layout(text, face);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::vector<std::pair<quint32, QString>> glyphs;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (const quint32 glyph : run.glyphIndexes()) glyphs.emplace_back(glyph, run.rawFont().familyName());
  }
  return glyphs;
}

// Run also under a fontconfig that knows only the Japanese face and DejaVu
// (window.faces_of_a_japanese_system): the game brings a face of its own
// for what the Japanese one lacks, as the game does in a translation.
TEST_P(TranslationTest, DrawsEveryTextOfTheWindowsWithTheGlyphsOfAFace) {
  AddExtraFace();
  std::vector<std::pair<QString, QFont>> shown = TextsOfTheWindows(GetParam());
  for (std::size_t line = 0; line < kLines.size(); ++line) {
    shown.emplace_back(InPlayersLanguage(static_cast<Line>(line)), GothicFace(24));
  }
  for (const auto& [text, face] : shown) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      for (const auto& [glyph, family] : GlyphsOf(line, face)) {
        EXPECT_NE(glyph, 0u) << line.toStdString() << ": a character drawn as an empty box by " << family.toStdString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, TranslationTest, ::testing::ValuesIn(TranslatedLanguages().toVector()),
                         [](const auto& language) { return language.param.toStdString(); });

}  // namespace
}  // namespace totepon
