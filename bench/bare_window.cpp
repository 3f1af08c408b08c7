// The yardstick for the game's start-up: the least a Qt Widgets program does
// to show the same thing, a main window with a menu bar over the chick's
// 400 x 300 picture. bench/startup.py times it beside the real game.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("とてぽん bare window"));
  window.menuBar()
      ->addMenu(QStringLiteral("ゲーム(&G)"))
      ->addAction(QStringLiteral("終了(&X)"), &window, &QWidget::close);
  window.menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
  auto* picture = new QLabel;
  picture->setPixmap(QPixmap(QStringLiteral(":/WdRd.png")));
  window.setCentralWidget(picture);
  window.show();
  return QApplication::exec();
}
