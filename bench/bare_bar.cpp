// The yardstick for the game's cost while a turn runs: the way any Qt program
// animates a time bar. A window with the game's bar (a red bar inside a dark
// frame, 393 x 17 pixels) that shrinks over the first turn's time (4981 ms)
// with QVariantAnimation, again and again. bench/turn_cost.py measures it
// beside the real game.
#include <QApplication>
#include <QFrame>
#include <QMainWindow>
#include <QVariantAnimation>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("とてぽん bare bar"));
  auto* trough = new QFrame;
  trough->setFixedSize(393, 17);
  trough->setFrameStyle(QFrame::Box | QFrame::Plain);
  trough->setStyleSheet(QStringLiteral("background: #404040"));
  auto* bar = new QFrame(trough);
  bar->setGeometry(1, 1, 391, 15);
  bar->setStyleSheet(QStringLiteral("background: red"));
  window.setCentralWidget(trough);

  QVariantAnimation shrink;
  shrink.setStartValue(391);
  shrink.setEndValue(0);
  shrink.setDuration(4981);
  shrink.setLoopCount(-1);
  QObject::connect(&shrink, &QVariantAnimation::valueChanged, bar, [bar](const QVariant& width) {
    if (width.toInt() != bar->width()) bar->resize(width.toInt(), bar->height());
  });
  window.show();
  shrink.start();
  return QApplication::exec();
}
