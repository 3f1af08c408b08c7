/*
 * Matches the player's language tags against a table of built-in translations, and loads the
 * chosen one from the resources into the application.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace totepon {
namespace {

// The translations built in, by language; Japanese is the texts' own.
struct Translation {
  QLocale::Language locale;
  Language language;
  const char* file;  // in the resources
};
constexpr Translation kTranslations[] = {
    {QLocale::Japanese, Language::Japanese, nullptr},
    {QLocale::English, Language::English, ":/i18n/totepon_en.qm"},
};

}  // namespace

Language ChooseLanguage(const QStringList& uiLanguages) {
  bool namedOne = false;
  for (const QString& tag : uiLanguages) {
    const QLocale locale(tag);
    if (locale.language() == QLocale::C) continue;  // "C": no language named
    namedOne = true;
    for (const Translation& translation : kTranslations) {
      if (translation.locale == locale.language()) return translation.language;
    }
  }
  // The list {"fr", "en"} passes over French and returns at the second tag; {"fr"} alone ends here
  // with English, an empty list with Japanese.
  return namedOne ? Language::English : Language::Japanese;
}

void UseLanguage(Language language) {
  for (const Translation& translation : kTranslations) {
    if (translation.language != language || !translation.file) continue;
    // Installing does not take ownership, so the application object, as parent, keeps the
    // translator alive while its texts are in use.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QString::fromLatin1(translation.file))) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
}

}  // namespace totepon
