// The fit of the translated texts in the game's windows: each kind of text
// planted too long in a translation is found in its place and named, and
// nothing else; every translation built in fits as it is; a right-to-left
// window measures the same. Run under the faces of a Japanese system
// (tests/CMakeLists.txt), as the build's check is.
#include "TextPlaces.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <map>

#include "Fonts.h"
#include "Language.h"

namespace totepon {
namespace {

// One text planted in a translation: the text of a context and source (or,
// for a text that the translations tell apart by a comment, of that
// comment), asked of it before the translation under it.
class PlantedText : public QTranslator {
 public:
  PlantedText(const char* context, const char* source, QString text)
      : context_(context), source_(source), text_(std::move(text)) {}
  QString translate(const char* context, const char* source, const char* disambiguation, int) const override {
    const bool planted =
        std::strcmp(context, context_) == 0 &&
        (std::strcmp(source, source_) == 0 || (disambiguation && std::strcmp(disambiguation, source_) == 0));
    return planted ? text_ : QString();
  }
  bool isEmpty() const override { return false; }

 private:
  const char* context_;
  const char* source_;
  QString text_;
};

std::vector<TextFit> Overflows(const std::vector<TextFit>& fits) {
  std::vector<TextFit> over;
  for (const TextFit& fit : fits) {
    if (fit.Overflow() > 0) over.push_back(fit);
  }
  return over;
}

class TextPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseFacesOfTheTranslation();  // none yet: the Japanese face alone, whose letters' widths are known
    ASSERT_TRUE(HasGothicFace()) << "the texts are measured in the Japanese gothic face";
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/totepon_en.qm")));
    QCoreApplication::installTranslator(&english);
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&english);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  }
  QTranslator english;
};

struct Planted {
  const char* name;
  const char* context;
  const char* source;  // or the comment that names it
  const char* text;
  const char* place;
  const char* named;  // the overflow's text, as shown
  int overflow;       // pixels, where the face's half-width letters make it plain; 0: any
};

// IPAGothic's Latin letters are half as wide as its face is high, rounded
// to whole pixels: 16 px at the title's 32, 14 at How to Play's 27.
const Planted kPlanted[] = {
    // 31 letters of 16 px in the title's 384.
    {"Title", "Game", "とてぽんのはたあげゲーム", "El juego de banderas de Totepon", "the title",
     "El juego de banderas de Totepon", 31 * 16 - 384},
    {"Order", "Lines", "「しろ」あげないで♪", "¡No levantes la bandera blanca!", "an order",
     "¡No levantes la bandera blanca!", 31 * 16 - 384},
    {"GameOverLine", "Lines", "またあそんでね♪", "¡Vuelve a jugar otra vez conmigo!", "a game-over line",
     "¡Vuelve a jugar otra vez conmigo!", 33 * 16 - 384},
    {"ScoreLabel", "Game", "かいすう:", "Puntuación final:", "the score's label", "Puntuación final:", 0},
    {"MenuTitle", "Game", "ゲーム(&G)", "&Juego de banderas de Totepon para toda la familia y sus amigos",
     "the menu bar", "Juego de banderas de Totepon para toda la familia y sus amigos", 0},
    {"MenuItem", "Game", "操作説明(&M)", "&Cómo se juega al juego de banderas de Totepon, con todas sus reglas",
     "the menu Help", "Cómo se juega al juego de banderas de Totepon, con todas sus reglas", 0},
    // 8 px of margin on either side: 8 + 54 letters of 14 + 8 in 640.
    {"HowToPlayKeyLine", "Hand", "しろはたをあげる:Aキー", "Levanta la bandera blanca bien alto, muy alto: tecla A",
     "How to Play", "Levanta la bandera blanca bien alto, muy alto: tecla A", 8 + 54 * 14 + 8 - 640},
    {"HowToPlayTableRow", "Hand", "handOrders",
     "<table cellspacing=\"0\" cellpadding=\"2\"><tr><td>White up!</td><td>A</td></tr>"
     "<tr><td>No levantes la bandera blanca ni un poquito, aunque la roja suba y baje sin "
     "parar</td><td>Z</td></tr></table>",
     "How to Play", "No levantes la bandera blanca ni un poquito, aunque la roja suba y baje sin parar | Z", 0},
    {"AboutLine", "Ver", "とてぽんのはたあげゲームVer1.00", "El juego de banderas de Totepon, versión 1.00", "About",
     "El juego de banderas de Totepon, versión 1.00", 0},
};

void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.name; }

// A menu title whose access key is an answer key is named; one whose key is
// another letter, or an answer key given to an item inside a menu, is not.
TEST_F(TextPlacesTest, NamesAMenuTitleWhoseAccessKeyAnswersAnOrder) {
  EXPECT_TRUE(MenuTitlesOpenedByAnswerKeys().isEmpty());
  for (const char* title : {"&Ayuda", "Ay&uda", "Aide(&C)"}) {
    PlantedText plant("Game", "ヘルプ(&H)", QString::fromUtf8(title));
    QCoreApplication::installTranslator(&plant);
    const QStringList named = MenuTitlesOpenedByAnswerKeys();
    QCoreApplication::removeTranslator(&plant);
    if (std::strcmp(title, "Ay&uda") == 0) {
      EXPECT_TRUE(named.isEmpty()) << title;
    } else {
      EXPECT_EQ(named, QStringList{QString::fromUtf8(title)});
    }
  }
  PlantedText item("Game", "バージョン情報(&V)", QStringLiteral("&About"));
  QCoreApplication::installTranslator(&item);
  EXPECT_TRUE(MenuTitlesOpenedByAnswerKeys().isEmpty()) << "an item's key is the open menu's";
  QCoreApplication::removeTranslator(&item);
}

class PlantedTest : public TextPlacesTest, public ::testing::WithParamInterface<Planted> {};

TEST_P(PlantedTest, IsNamedInItsPlaceAndNothingElseIs) {
  const Planted& planted = GetParam();
  PlantedText plant(planted.context, planted.source, QString::fromUtf8(planted.text));
  QCoreApplication::installTranslator(&plant);
  const std::vector<TextFit> over = Overflows(MeasureTexts({QStringLiteral("es")}));
  QCoreApplication::removeTranslator(&plant);
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0].place.toStdString(), planted.place);
  EXPECT_TRUE(over[0].text.contains(QString::fromUtf8(planted.named))) << over[0].text.toStdString();
  if (planted.overflow != 0) {
    EXPECT_EQ(over[0].Overflow(), planted.overflow);
  }
}

INSTANTIATE_TEST_SUITE_P(TooLong, PlantedTest, ::testing::ValuesIn(kPlanted),
                         [](const auto& planted) { return std::string(planted.param.name); });

// A table's columns are as wide as their widest cells: two rows that each
// fit may together make it too wide, and it is named as a whole.
TEST_F(TextPlacesTest, NamesATableWhoseColumnsTogetherAreTooWide) {
  // Letters of 8 px: each row alone is 41 wide, the two long cells side by
  // side 80, over the 640 pixels How to Play may take.
  const QString long_ = QStringLiteral("x").repeated(40);
  PlantedText plant(
      "Hand", "handOrders",
      QStringLiteral("<table><tr><td>%1</td><td>A</td></tr><tr><td>B</td><td>%1</td></tr></table>").arg(long_));
  QCoreApplication::installTranslator(&plant);
  const std::vector<TextFit> over = Overflows(MeasureTexts({QStringLiteral("es")}));
  QCoreApplication::removeTranslator(&plant);
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0].place, QStringLiteral("How to Play"));
  EXPECT_EQ(over[0].text, QStringLiteral("(its table's columns together)"));
}

TEST_F(TextPlacesTest, MeasuresTheSameWidthsInARightToLeftWindow) {
  PlantedText plant("Game", "とてぽんのはたあげゲーム",
                    QString::fromUtf8("لعبة الأعلام الرائعة مع الكتكوت توتيبون الصغير"));
  QCoreApplication::installTranslator(&plant);
  const std::vector<TextFit> leftToRight = MeasureTexts({QStringLiteral("ar")});
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  const std::vector<TextFit> rightToLeft = MeasureTexts({QStringLiteral("ar")});
  QCoreApplication::removeTranslator(&plant);
  ASSERT_EQ(rightToLeft.size(), leftToRight.size());
  for (std::size_t index = 0; index < rightToLeft.size(); ++index) {
    // A mirrored table shows its cells from the right: the same cells.
    QStringList mirrored = rightToLeft[index].text.split(QStringLiteral(" | "));
    std::reverse(mirrored.begin(), mirrored.end());
    EXPECT_TRUE(rightToLeft[index].text == leftToRight[index].text ||
                mirrored.join(QStringLiteral(" | ")) == leftToRight[index].text)
        << rightToLeft[index].text.toStdString();
    EXPECT_EQ(rightToLeft[index].needs, leftToRight[index].needs) << rightToLeft[index].text.toStdString();
    EXPECT_EQ(rightToLeft[index].has, leftToRight[index].has) << rightToLeft[index].text.toStdString();
    EXPECT_EQ(rightToLeft[index].place, leftToRight[index].place) << rightToLeft[index].text.toStdString();
  }
  const std::vector<TextFit> over = Overflows(rightToLeft);
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0].place, QStringLiteral("the title"));
}

// Every translation built in, and the game's own Japanese, as they are:
// each text fits, and each place was measured.
class EveryLanguageTest : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    if (GetParam() != QLatin1String("ja")) {
      ASSERT_TRUE(translation.load(QStringLiteral(":/i18n/totepon_%1.qm").arg(GetParam())));
      QCoreApplication::installTranslator(&translation);
    }
    UseFacesOfTheTranslation();
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&translation);
    UseFacesOfTheTranslation();
  }
  QTranslator translation;
};

TEST_P(EveryLanguageTest, FitsEveryTextInItsPlace) {
  const std::vector<TextFit> fits = MeasureTexts({GetParam()});
  std::map<QString, int> places;
  for (const TextFit& fit : fits) {
    ++places[fit.place];
    EXPECT_LE(fit.Overflow(), 0) << fit.place.toStdString() << ": " << fit.text.toStdString() << " takes " << fit.needs
                                 << " px of " << fit.has;
  }
  EXPECT_EQ(places[QStringLiteral("the title")], 1);
  EXPECT_EQ(places[QStringLiteral("an order")], 8);
  EXPECT_EQ(places[QStringLiteral("a game-over line")], 4);
  EXPECT_EQ(places[QStringLiteral("the score's label")], 1);
  EXPECT_EQ(places[QStringLiteral("the menu bar")], 1);
  EXPECT_EQ(places[QStringLiteral("About")], 2);
  int menus = 0;
  for (const auto& [place, count] : places) menus += place.startsWith(QStringLiteral("the menu ")) ? count : 0;
  EXPECT_EQ(menus, 1 + 2) << "the bar and its two menus";
  // The four key lines, and in a translation the four rows of its table of
  // orders and more.
  EXPECT_GE(places[QStringLiteral("How to Play")], GetParam() == QLatin1String("ja") ? 4 : 4 + 4);
}

INSTANTIATE_TEST_SUITE_P(AsBuiltIn, EveryLanguageTest,
                         ::testing::ValuesIn((TranslatedLanguages() << QStringLiteral("ja")).toVector()),
                         [](const auto& language) { return language.param.toStdString(); });

}  // namespace
}  // namespace totepon
