#pragma once
// The game's window in a page: it keeps what the window shows, and the page
// draws it once a frame (Draw), however often the game changed it meanwhile.
// The layout is the desktop window's, in its pixels: the page scales it.
#include <cstdint>

#include "GameWindow.h"

namespace totepon {

class PageWindow : public GameWindow {
 public:
  PageWindow();

  void Show() override {}
  void SetTitle(std::int16_t best) override;
  void SetTitleL(Line line) override;
  void SetMaruInt(std::int16_t score) override;
  void ShowPicture(Picture picture) override;
  double TimeberMaxWidth() const override;
  double TimeberMinWidth() const override { return timeberMinTwips_; }
  void SetTimeberMinWidth(double twips) override;

  // The window as it first shows: the name of the game over WdRd, a full
  // bar, no score. A page cannot close, so Exit returns to it.
  void ShowTitleScreen();
  // Sends what changed since the last draw to the page.
  void Draw();

 private:
  template <typename Value>
  struct Shown {
    Value value;
    bool changed = true;
    void Set(const Value& v) {
      changed = changed || !(v == value);
      value = v;
    }
  };
  Shown<std::int16_t> best_{};
  Shown<Line> titleL_{};
  Shown<std::int16_t> maruInt_{};
  Shown<Picture> picture_{};
  Shown<int> barPixels_{};
  double timeberMinTwips_ = 0;
};

}  // namespace totepon
