#include "PageWindow.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace totepon {
namespace {

// The desktop window's bar, with its one-pixel border (the build reads its
// width from ui/Game.ui); 15 twips to the pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kTimeberMaxPixels = TOTEPON_TIMEBER_MAX_PIXELS;
constexpr int kBarInside = kTimeberMaxPixels - 2;

// The page's side (app.js's `page`). A line goes to it by the context and
// the text it is translated by, which the page looks up in the player's
// language.
EM_JS(void, page_set_line, (const char* id, const char* context, int contextLength, const char* text, int textLength),
      { Module.page.setLine(UTF8ToString(id), UTF8ToString(context, contextLength), UTF8ToString(text, textLength)); });
EM_JS(void, page_set_number, (const char* id, int number), { Module.page.setNumber(UTF8ToString(id), number); });
EM_JS(void, page_set_title, (const char* context, int contextLength, const char* text, int textLength, int best),
      { Module.page.setTitle(UTF8ToString(context, contextLength), UTF8ToString(text, textLength), best); });
EM_JS(void, page_show_picture, (const char* name, int length),
      { Module.page.showPicture(UTF8ToString(name, length)); });
EM_JS(void, page_set_bar, (int pixels), { Module.page.setBar(pixels); });

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

// Virtual calls made during construction reach PageWindow's own setters, not a derived class's.
PageWindow::PageWindow() { ShowTitleScreen(); }

void PageWindow::ShowTitleScreen() {
  SetTitleL(Line::GameName);
  SetMaruInt(0);
  ShowPicture(Picture::WdRd);
  SetTimeberMinWidth(TimeberMaxWidth());
}

void PageWindow::SetTitle(std::int16_t best) { best_.Set(best); }

void PageWindow::SetTitleL(Line line) { titleL_.Set(line); }

void PageWindow::SetMaruInt(std::int16_t score) { maruInt_.Set(score); }

void PageWindow::ShowPicture(Picture picture) { picture_.Set(picture); }

double PageWindow::TimeberMaxWidth() const { return kTimeberMaxPixels * kTwipsPerPixel; }

void PageWindow::SetTimeberMinWidth(double twips) {
  // Read back exactly as set; drawn in whole pixels inside the border.
  timeberMinTwips_ = twips;
  // 5895 twips make 393 pixels, clamped to 391; 100 and 105 twips both make 7, so moving between
  // them sends nothing.
  barPixels_.Set(std::clamp(static_cast<int>(std::lround(twips / kTwipsPerPixel)), 0, kBarInside));
}

void PageWindow::Draw() {
  if (best_.changed) {
    const LineText& title = TextOf(Line::BestScoreTitle);
    page_set_title(title.context.data(), Length(title.context), title.text.data(), Length(title.text), best_.value);
  }
  if (titleL_.changed) {
    const LineText& line = TextOf(titleL_.value);
    page_set_line("TitleL", line.context.data(), Length(line.context), line.text.data(), Length(line.text));
  }
  if (maruInt_.changed) page_set_number("MaruInt", maruInt_.value);
  if (picture_.changed) {
    const std::string_view name = PictureName(picture_.value);
    page_show_picture(name.data(), static_cast<int>(name.size()));
  }
  if (barPixels_.changed) page_set_bar(barPixels_.value);
  best_.changed = titleL_.changed = maruInt_.changed = picture_.changed = barPixels_.changed = false;
}

}  // namespace totepon
