#pragma once
// The main window as the game logic sees it: a few synchronous operations.
// The rules name the lines they show and hand numbers on as numbers; the
// window shows them in the player's language.
#include <cstdint>

#include "Flags.h"
#include "Lines.h"

namespace totepon {

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  virtual void Show() = 0;
  // The window's own title (its caption bar): the game's name with the best
  // score (Line::BestScoreTitle).
  virtual void SetTitle(std::int16_t best) = 0;
  // The line over the picture.
  virtual void SetTitleL(Line line) = 0;
  // The score line.
  virtual void SetMaruInt(std::int16_t score) = 0;
  // Screen takes the stock picture.
  virtual void ShowPicture(Picture picture) = 0;
  // The time bar's full width and its current width, in twips. The current
  // width reads back exactly as it was last set, even where two widths draw
  // the same number of pixels.
  virtual double TimeberMaxWidth() const = 0;
  virtual double TimeberMinWidth() const = 0;
  virtual void SetTimeberMinWidth(double twips) = 0;
};

}  // namespace totepon
