#pragma once
// The main window as the game logic sees it: a few synchronous operations.
#include <string>

#include "Flags.h"

namespace totepon {

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  virtual void Show() = 0;
  // The window's own title (its caption bar).
  virtual void SetTitle(const std::string& text) = 0;
  // The line over the picture.
  virtual void SetTitleL(const std::string& text) = 0;
  // The score line.
  virtual void SetMaruInt(const std::string& text) = 0;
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
