// Every translation built in, whole: each text the rules show has one, How
// to Play gives each order as the game shows it with the key that answers
// it, and no window keeps a Japanese word. A new translation is checked here
// as it is added.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <set>

#include "FindChild.h"
#include "Fonts.h"
#include "Game.h"
#include "GothicFace.h"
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
    UseFacesOfTheTranslation();
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&translator);
    UseFacesOfTheTranslation();
  }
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

// The glyphs that draw a text in a face, run by run: a text falls back
// glyph by glyph to the faces that have them, and each run is drawn by one.
struct GlyphRun {
  QString family;
  QRawFont font;
  QList<quint32> glyphs;  // as shaped; glyph 0 is the empty box of a face that lacks the character
};
std::vector<GlyphRun> RunsOf(const QString& text, const QFont& face) {
  QTextLayout layout(text, face);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::vector<GlyphRun> runs;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    runs.push_back({run.rawFont().familyName(), run.rawFont(), run.glyphIndexes()});
  }
  return runs;
}

// Every text the windows show in a language, with its face: the windows'
// texts and every line of the rules, line by line.
std::vector<std::pair<QString, QFont>> EveryLineShown(const QString& language) {
  std::vector<std::pair<QString, QFont>> shown = TextsOfTheWindows(language);
  for (std::size_t line = 0; line < kLines.size(); ++line) {
    shown.emplace_back(InPlayersLanguage(static_cast<Line>(line)), GothicFace(24));
  }
  std::vector<std::pair<QString, QFont>> lines;
  for (const auto& [text, face] : shown) {
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.emplace_back(line, face);
  }
  return lines;
}

// Run also under a fontconfig that knows only the Japanese face and DejaVu
// (window.faces_of_a_japanese_system): the game brings faces of its own
// for what the Japanese one lacks, as the game does in a translation.
TEST_P(TranslationTest, DrawsEveryTextOfTheWindowsWithTheGlyphsOfAFace) {
  for (const auto& [line, face] : EveryLineShown(GetParam())) {
    for (const GlyphRun& run : RunsOf(line, face)) {
      for (const quint32 glyph : run.glyphs) {
        EXPECT_NE(glyph, 0u) << line.toStdString() << ": a character drawn as an empty box by "
                             << run.family.toStdString();
      }
    }
  }
}

// The words whose letters a face must shape: an Arabic letter that joins
// the next one (the pair drawn in joined forms, not the isolated ones), a
// Devanagari consonant joined to the next by a virama (a conjunct or a
// half form, not the virama drawn). Their glyphs differ from the
// characters' own glyphs in the face (its cmap), whatever the order.
bool MustShape(const QString& word) {
  const QList<uint> chars = word.toUcs4();
  for (qsizetype at = 0; at + 1 < chars.size(); ++at) {
    const QChar::JoiningType joins = QChar::joiningType(chars[at]);
    qsizetype next = at + 1;
    while (next < chars.size() && QChar::joiningType(chars[next]) == QChar::Joining_Transparent) ++next;
    if (next < chars.size() && joins == QChar::Joining_Dual && QChar::joiningType(chars[next]) != QChar::Joining_None) {
      return true;
    }
    if (chars[at] == 0x094d && QChar::script(chars[at + 1]) == QChar::Script_Devanagari &&
        QChar::isLetter(chars[at + 1]) && at > 0) {
      return true;
    }
  }
  return false;
}

TEST_P(TranslationTest, ShapesTheWordsOfScriptsThatJoinTheirLetters) {
  for (const auto& [line, face] : EveryLineShown(GetParam())) {
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (!MustShape(word)) continue;
      for (const GlyphRun& run : RunsOf(word, face)) {
        QList<quint32> shaped = run.glyphs;
        QList<quint32> own = run.font.glyphIndexesForString(word);
        std::sort(shaped.begin(), shaped.end());
        std::sort(own.begin(), own.end());
        EXPECT_NE(shaped, own) << word.toStdString() << " (in " << line.toStdString() << ") drawn unshaped by "
                               << run.family.toStdString();
      }
    }
  }
}

// The table's faces draw a translation's texts: each letter of a script the
// table has in that script's face, and every other character (Latin
// letters beside them, punctuation, digits) in one of the language's own
// faces, never in the Japanese face beside them. The menus and the windows'
// titles are the desktop's face's first and are left out.
TEST_P(TranslationTest, DrawsEveryCharacterInTheFacesOfItsScripts) {
  QString lines;
  for (std::size_t line = 0; line < kLines.size(); ++line) lines += InPlayersLanguage(static_cast<Line>(line));
  QStringList families = FamiliesForTexts(lines);
  ASSERT_FALSE(families.isEmpty()) << "a translation is drawn in faces of its own";
  // The font database names an application face in lower case.
  for (QString& family : families) family = family.toLower();
  std::set<std::pair<char32_t, QString>> seen;
  for (const auto& [line, face] : EveryLineShown(GetParam())) {
    if (face.family() != QStringLiteral("ＭＳ ゴシック") && !families.contains(face.family().toLower())) continue;
    for (const char32_t character : line.toUcs4()) {
      if (QChar::isSpace(character) || !seen.insert({character, face.family()}).second) continue;
      const QString alone = QString::fromUcs4(&character, 1);
      QString own;
      for (const ScriptFace& row : FacesTable()) {
        if (row.script == QChar::script(character) && row.script != QChar::Script_Latin) own = row.family.toLower();
      }
      for (const GlyphRun& run : RunsOf(alone, face)) {
        const QString drawnBy = run.family.toLower();
        if (!own.isEmpty()) {
          EXPECT_EQ(drawnBy.toStdString(), own.toStdString())
              << alone.toStdString() << " (in " << line.toStdString() << ")";
        } else {
          // A sign none of them has (♪) is the Japanese face's; a letter
          // is always theirs.
          const bool theirs = std::any_of(families.begin(), families.end(), [&](const QString& family) {
            return QRawFont::fromFont(QFont(family)).supportsCharacter(character);
          });
          const bool japaneseSign = !theirs && !QChar::isLetter(character) && IsIpaGothic(QFontInfo(QFont(run.family)));
          EXPECT_TRUE(families.contains(drawnBy) || japaneseSign)
              << alone.toStdString() << " (in " << line.toStdString() << ") is drawn by " << drawnBy.toStdString()
              << ", not by " << families.join(QStringLiteral(", ")).toStdString();
        }
      }
    }
  }
}

// A language the game does not have, in a script it has: its lines in
// Arabic letters, with no face named for its code. Its letters are drawn
// in the Arabic face all the same, since its texts are in that script.
class Throwaway : public QTranslator {
 public:
  QString translate(const char* context, const char*, const char*, int) const override {
    return std::strcmp(context, "Lines") == 0 ? QString::fromUtf8("بالا سفيد، نزن قرمز…") : QString();
  }
  bool isEmpty() const override { return false; }
};

TEST(ThrowawayTranslationTest, DrawsTheLettersOfAScriptTheGameHasInItsFace) {
  Throwaway throwaway;
  QCoreApplication::installTranslator(&throwaway);
  UseFacesOfTheTranslation();
  const QString line = InPlayersLanguage(Line::RdoU);
  QCoreApplication::removeTranslator(&throwaway);
  const QFont face = GothicFace(24);
  for (const char32_t letter : line.toUcs4()) {
    if (QChar::script(letter) != QChar::Script_Arabic) continue;
    for (const GlyphRun& run : RunsOf(QString::fromUcs4(&letter, 1), face)) {
      EXPECT_EQ(run.family.toLower().toStdString(), "totepon arabic") << QString::fromUcs4(&letter, 1).toStdString();
    }
  }
  UseFacesOfTheTranslation();
}

// Every script of the table is one the desktop tells characters apart by.
TEST(FacesTableTest, NamesScriptsTheDesktopKnows) {
  ASSERT_FALSE(FacesTable().empty()) << "the built-in table is read";
  for (const ScriptFace& row : FacesTable()) {
    EXPECT_NE(row.script, QChar::Script_Unknown) << row.code.toStdString();
    EXPECT_TRUE(QFile::exists(row.file)) << row.file.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, TranslationTest, ::testing::ValuesIn(TranslatedLanguages().toVector()),
                         [](const auto& language) { return language.param.toStdString(); });

}  // namespace
}  // namespace totepon
