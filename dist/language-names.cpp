// Writes the manual page's list of the game's languages, one roff entry a
// translation: its code and its name in English, as Qt names it ("ko":
// Korean; "pt_BR": Portuguese (Brazil)). The page is in English, and a
// language's name in itself is often its name in one country alone (Qt's
// es is "español de España").
// Usage: totepon_language_names CODE... > list
#include <QLocale>
#include <QString>
#include <cstdio>

namespace {

// A text in roff: backslashes escaped, and no line starting as a request.
QString Roff(QString text) {
  text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
  if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\''))) text.prepend(QStringLiteral("\\&"));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QString code = QString::fromLatin1(argv[i]);
    const QLocale locale(code);
    QString name = QLocale::languageToString(locale.language());
    if (code.contains(QLatin1Char('_')))
      name += QStringLiteral(" (%1)").arg(QLocale::territoryToString(locale.territory()));
    std::printf(".TP\n.B %s\n%s\n", qPrintable(Roff(code)), Roff(name).toUtf8().constData());
  }
  return 0;
}
