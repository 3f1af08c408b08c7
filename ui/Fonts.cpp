#include "Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLatin1StringView>
#include <utility>

namespace totepon {

namespace {
const QString kFace = QStringLiteral("ＭＳ ゴシック");
const QStringList kStandIns = {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP"),
                               QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")};

// The faces built into the game (assets/fonts, cut by tools/fonts/make-face.sh).
const char* const kExtraFaces[] = {":/fonts/totepon-extra.otf", ":/fonts/totepon-extra-sc.otf",
                                   ":/fonts/totepon-extra-arabic.otf", ":/fonts/totepon-extra-devanagari.otf"};

// The faces that draw a language's letters ahead of the Japanese face, by
// the language's code (without its region). Chinese: the Japanese face has
// most of its Han, but in Japanese forms. Russian: the Japanese face has
// Cyrillic, full-width. Arabic and Hindi: the face that joins their letters
// and builds their conjuncts, ahead of any face the system would fall back
// to. Each holds only its script's letters, with the Japanese face's line:
// the rest of a text, and its height, stay the Japanese face's.
const std::pair<QLatin1StringView, QLatin1StringView> kLeadingFaces[] = {
    {QLatin1StringView("zh"), QLatin1StringView("Totepon Gothic SC")},
    {QLatin1StringView("ru"), QLatin1StringView("Totepon Gothic Extra")},
    {QLatin1StringView("ar"), QLatin1StringView("Totepon Arabic")},
    {QLatin1StringView("hi"), QLatin1StringView("Totepon Devanagari")},
};

// The families UseFacesOf put ahead of the Japanese face.
QStringList& Leading() {
  static QStringList families;
  return families;
}

// The first of the face and its stand-ins that is installed, or an empty
// name. Asking the font database by name is cheap; asking fontconfig for a
// face that is not installed makes it sort every installed font for a
// fallback, a few milliseconds on the way to the window's first frame.
const QString& InstalledGothicFamily() {
  static const QString installed = [] {
    for (const QString& family : QStringList{kFace} + kStandIns) {
      if (QFontDatabase::hasFamily(family)) return family;
    }
    return QString();
  }();
  return installed;
}
}  // namespace

void InstallFontSubstitutes() { QFont::insertSubstitutions(kFace, kStandIns); }

QStringList LeadingFamiliesOf(const QString& language) {
  const QString code = language.section(QLatin1Char('_'), 0, 0);
  QStringList families;
  for (const auto& [leading, family] : kLeadingFaces) {
    if (code == leading) families << family;
  }
  return families;
}

void UseFacesOf(const QString& language) {
  static const bool added = [] {
    for (const char* face : kExtraFaces) QFontDatabase::addApplicationFont(QLatin1StringView(face));
    return true;
  }();
  (void)added;
  // The menus and the windows' titles: the desktop's own face, then the
  // language's.
  static const QFont desktops = QGuiApplication::font();
  Leading() = LeadingFamiliesOf(language);
  QFont menus = desktops;
  menus.setFamilies(desktops.families() + Leading());
  QGuiApplication::setFont(menus);
  // The labels whose style sheets name the Japanese face by its name.
  QFont::removeSubstitutions(kFace);
  QFont::insertSubstitutions(kFace, Leading() + kStandIns);
}

QFont GothicFace(int pixelSize) {
  QFont face;
  face.setFamilies(Leading() + QStringList{InstalledGothicFamily().isEmpty() ? kFace : InstalledGothicFamily()});
  face.setPixelSize(pixelSize);
  return face;
}

bool HasGothicFace() { return !InstalledGothicFamily().isEmpty(); }

}  // namespace totepon
