// totepon_fit: fails, naming each, when a translated text is too wide for
// its place in the game's windows (fit/TextPlaces.h lists the places). The
// build runs it on every translation built in, offscreen, under the faces
// of a Japanese system with the game's own face added; given .qm files, it
// checks those instead. --list prints every text with its width.
#include <QApplication>
#include <QFileInfo>
#include <QTranslator>
#include <cstring>
#include <iostream>

#include "Direction.h"
#include "Fonts.h"
#include "Language.h"
#include "TextPlaces.h"

namespace {

std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

// A translation's language: the one its file names (language="es" in the
// .ts), or the CODE of totepon_CODE.qm.
QString LanguageOf(const QTranslator& translator, const QString& file) {
  if (!translator.language().isEmpty()) return translator.language();
  return QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace totepon;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  UseFacesOfTheTranslation();
  if (!HasGothicFace()) {
    std::cerr
        << "totepon_fit: no Japanese gothic face (IPAGothic, from fonts-ipafont-gothic) to measure the texts in\n";
    return 2;
  }

  bool list = false;
  QStringList files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list") == 0) {
      list = true;
    } else {
      files << QString::fromLocal8Bit(argv[i]);
    }
  }
  if (files.isEmpty()) {
    for (const QString& code : TranslatedLanguages()) files << QStringLiteral(":/i18n/totepon_%1.qm").arg(code);
  }

  int overflows = 0;
  QStringList languages;
  for (const QString& file : files) {
    QTranslator translator;
    if (!translator.load(file)) {
      std::cerr << "totepon_fit: cannot read the translation " << file << "\n";
      return 2;
    }
    const QString code = LanguageOf(translator, file);
    languages << code;
    QCoreApplication::installTranslator(&translator);
    UseFacesOfTheTranslation();  // the faces the game draws this language in
    UseLayoutDirection({code});
    for (const TextFit& fit : MeasureTexts({code})) {
      if (list)
        std::cout << code << '\t' << fit.place << '\t' << fit.needs << '/' << fit.has << '\t' << fit.text << '\n';
      if (fit.Overflow() <= 0) continue;
      ++overflows;
      std::cerr << code << ": " << fit.place << " \"" << fit.text << "\" is " << fit.Overflow()
                << " px too wide for its place (it takes " << fit.needs << " px of " << fit.has << ")\n";
    }
    for (const QString& title : MenuTitlesOpenedByAnswerKeys()) {
      ++overflows;
      std::cerr << code << ": the menu title \"" << title
                << "\" has an answer key (A, Z, F or C) for its access key: choose another letter\n";
    }
    UseLayoutDirection({QStringLiteral("ja")});
    UseFacesOfTheTranslation();
    QCoreApplication::removeTranslator(&translator);
  }
  if (overflows > 0) {
    std::cerr << "totepon_fit: " << overflows
              << " translated text(s) too wide for their place in the windows, or menu titles whose access key "
                 "answers an order: say each shorter, or choose another key (README, \"Adding a language\")\n";
    return 1;
  }
  std::cout << "totepon_fit: every text of " << languages.join(QStringLiteral(", ")) << " fits its place\n";
  return 0;
}
