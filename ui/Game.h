#pragma once
// The main window: the picture with the line over it, the time bar, the
// score line and the menus. It carries out the window operations of the game
// and holds no game rules.
#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>

#include "GameWindow.h"

namespace Ui {
class Game;
}
class QAction;

namespace totepon {

class Game : public QMainWindow, public GameWindow {
  Q_OBJECT

 public:
  explicit Game(QWidget* parent = nullptr);
  ~Game() override;

  void Show() override;
  void SetTitle(std::int16_t best) override;
  void SetTitleL(Line line) override;
  void SetMaruInt(std::int16_t score) override;
  void ShowPicture(Picture picture) override;
  double TimeberMaxWidth() const override;
  double TimeberMinWidth() const override;
  void SetTimeberMinWidth(double twips) override;

  // The menu commands.
  QAction* Mnew() const;
  QAction* Mend() const;
  QAction* Mver() const;
  QAction* Mhand() const;

 private:
  // The stock picture, at 800 x 600 where the screen's device pixel ratio is
  // above 1, so a HiDPI screen shows it sharp in the same layout.
  const QPixmap& Stock(Picture picture);

  std::unique_ptr<Ui::Game> ui_;
  // The stock pictures, decoded when first needed: at 400 x 300, and at twice
  // that for HiDPI screens.
  std::array<QPixmap, 5> pictures_;
  std::array<QPixmap, 5> sharpPictures_;
  double timeberMinTwips_;
};

}  // namespace totepon
