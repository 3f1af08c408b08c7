#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLatin1StringView>
#include <QSet>
#include <QStringConverter>
#include <QTextStream>
#include <utility>

#include "LineTexts.h"

// The faces and their table are built into the library; a static
// library's resources must be registered by hand.
static void InitFaces() { Q_INIT_RESOURCE(faces); }

namespace totepon {

namespace {
const QString kFace = QStringLiteral("ＭＳ ゴシック");
const QStringList kStandIns = {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP"),
                               QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")};

// Scripts by their ISO 15924 codes, as the table names them, and as Qt
// does. Hani is Han in a text without kana: Chinese.
constexpr std::pair<const char*, QChar::Script> kScriptCodes[] = {
    {"Latn", QChar::Script_Latin},   {"Cyrl", QChar::Script_Cyrillic}, {"Grek", QChar::Script_Greek},
    {"Arab", QChar::Script_Arabic},  {"Hebr", QChar::Script_Hebrew},   {"Deva", QChar::Script_Devanagari},
    {"Beng", QChar::Script_Bengali}, {"Taml", QChar::Script_Tamil},    {"Thai", QChar::Script_Thai},
    {"Hani", QChar::Script_Han},     {"Hang", QChar::Script_Hangul},
};

QChar::Script ScriptOfCode(const QString& code) {
  for (const auto& [name, script] : kScriptCodes) {
    if (code == QLatin1StringView(name)) return script;
  }
  return QChar::Script_Unknown;
}

// The families UseFacesOfTheTranslation put ahead of the Japanese face.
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

// Makes a built-in face known to the font database, once.
void Load(const QString& file) {
  static QSet<QString> loaded;
  if (!loaded.contains(file)) {
    QFontDatabase::addApplicationFont(file);
    loaded.insert(file);
  }
}
}  // namespace

void InstallFontSubstitutes() { QFont::insertSubstitutions(kFace, kStandIns); }

const std::vector<ScriptFace>& FacesTable() {
  static const std::vector<ScriptFace> table = [] {
    InitFaces();
    std::vector<ScriptFace> faces;
    QFile file(QStringLiteral(":/fonts/faces.tsv"));
    if (!file.open(QIODevice::ReadOnly)) return faces;
    QTextStream rows(&file);
    rows.setEncoding(QStringConverter::Utf8);
    for (QString row; rows.readLineInto(&row);) {
      if (row.startsWith(QLatin1Char('#')) || row.trimmed().isEmpty()) continue;
      // script, family, file, source, number, shaped, device
      const QStringList cells = row.split(QLatin1Char('\t'));
      if (cells.size() < 3) continue;
      faces.push_back(
          {cells[0], ScriptOfCode(cells[0]), cells[1], QStringLiteral(":/fonts/totepon-%1.otf").arg(cells[2])});
    }
    return faces;
  }();
  return table;
}

QStringList FamiliesForTexts(const QString& texts) {
  QSet<QChar::Script> scripts;
  for (const char32_t character : texts.toUcs4()) scripts.insert(QChar::script(character));
  // No texts (no line translated) or Japanese ones: the game's own face alone.
  if (texts.isEmpty() || scripts.contains(QChar::Script_Hiragana) || scripts.contains(QChar::Script_Katakana)) {
    return {};
  }
  QStringList families;
  for (const ScriptFace& face : FacesTable()) {
    if ((scripts.contains(face.script) || face.script == QChar::Script_Latin) && !families.contains(face.family)) {
      families << face.family;
    }
  }
  return families;
}

void UseFacesOfTheTranslation() {
  // The lines it translates: one it leaves in Japanese says nothing of its
  // scripts. With none translated, the game's own Japanese.
  QString lines;
  for (std::size_t line = 0; line < kLines.size(); ++line) {
    const QString shown = InPlayersLanguage(static_cast<Line>(line));
    if (shown != QString::fromUtf8(kLines[line].text.data(), static_cast<qsizetype>(kLines[line].text.size()))) {
      lines += shown;
    }
  }
  Leading() = FamiliesForTexts(lines);
  for (const ScriptFace& face : FacesTable()) {
    if (Leading().contains(face.family)) Load(face.file);
  }
  // The menus and the windows' titles: the desktop's own face, then the
  // language's.
  static const QFont desktops = QGuiApplication::font();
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
