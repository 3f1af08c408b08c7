#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace totepon {
namespace {

// The built-in translations: :/i18n/totepon_CODE.qm.
const QString kTranslationFolder = QStringLiteral(":/i18n");
QString TranslationFile(const QString& code) { return kTranslationFolder + QStringLiteral("/totepon_%1.qm").arg(code); }

// The translation that serves a locale, or an empty code: of those in its
// language and script, the one named exactly for it, the one named for its
// language alone, then the first of its language.
QString TranslationFor(const QLocale& locale, const QStringList& translated) {
  QStringList ofItsLanguage;
  for (const QString& code : translated) {
    const QLocale served(code);
    if (served.language() == locale.language() && served.script() == locale.script()) ofItsLanguage << code;
  }
  for (const QString& code : {locale.name(), QLocale::languageToCode(locale.language())}) {
    if (ofItsLanguage.contains(code)) return code;
  }
  return ofItsLanguage.isEmpty() ? QString() : ofItsLanguage.first();
}

}  // namespace

QStringList TranslatedLanguages() {
  QStringList codes;
  const QString prefix = QStringLiteral("totepon_");
  const QString suffix = QStringLiteral(".qm");
  for (const QString& file : QDir(kTranslationFolder).entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files)) {
    codes << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
  }
  return codes;
}

Language ChooseLanguage(const QStringList& uiLanguages, const QStringList& translated) {
  bool namedOne = false;
  for (const QString& tag : uiLanguages) {
    const QLocale locale(tag);
    if (locale.language() == QLocale::C) continue;  // "C": no language named
    namedOne = true;
    if (locale.language() == QLocale::Japanese) return {QStringLiteral("ja")};
    const QString code = TranslationFor(locale, translated);
    if (!code.isEmpty()) return {code};
  }
  return {namedOne && translated.contains(QStringLiteral("en")) ? QStringLiteral("en") : QStringLiteral("ja")};
}

void UseLanguage(const Language& language) {
  if (language.IsGamesOwn()) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(TranslationFile(language.code))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

std::filesystem::path ClipFolder(const std::filesystem::path& soundFolder, const Language& language) {
  if (language.IsGamesOwn()) return soundFolder;
  return soundFolder / language.code.toStdString();
}

}  // namespace totepon
