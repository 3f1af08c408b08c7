/*
 * Holds the window's latest texts, picture and bar, and hands them to the page's script together.
 * The setters only store a value and mark it when it differs; Draw sends the marked ones and
 * clears the marks. The marks start set, so the first Draw sends everything.
 */
#include "PageWindow.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace totepon {
namespace {

// The desktop window's bar: 393 pixels with a one-pixel border, 15 twips
// to the pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kTimeberMaxPixels = 393;
constexpr int kBarInside = kTimeberMaxPixels - 2;

// The page's side (app.js's `page`).
EM_JS(void, page_set_text, (const char* id, const char* text),
      { Module.page.setText(UTF8ToString(id), UTF8ToString(text)); });
EM_JS(void, page_set_title, (const char* text), { Module.page.setTitle(UTF8ToString(text)); });
EM_JS(void, page_show_picture, (const char* name, int length),
      { Module.page.showPicture(UTF8ToString(name, length)); });
EM_JS(void, page_set_bar, (int pixels), { Module.page.setBar(pixels); });

}  // namespace

// Virtual calls made during construction reach PageWindow's own setters, not a derived class's.
PageWindow::PageWindow() { ShowTitleScreen(); }

void PageWindow::ShowTitleScreen() {
  SetTitleL("とてぽんのはたあげゲーム");
  SetMaruInt("0");
  ShowPicture(Picture::WdRd);
  SetTimeberMinWidth(TimeberMaxWidth());
}

void PageWindow::SetTitle(const std::string& text) { title_.Set(text); }

void PageWindow::SetTitleL(const std::string& text) { titleL_.Set(text); }

void PageWindow::SetMaruInt(const std::string& text) { maruInt_.Set(text); }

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
  if (title_.changed) page_set_title(title_.value.c_str());
  if (titleL_.changed) page_set_text("TitleL", titleL_.value.c_str());
  if (maruInt_.changed) page_set_text("MaruInt", maruInt_.value.c_str());
  if (picture_.changed) {
    const std::string_view name = PictureName(picture_.value);
    // The name goes with its length, as a string_view need not end in a null.
    page_show_picture(name.data(), static_cast<int>(name.size()));
  }
  if (barPixels_.changed) page_set_bar(barPixels_.value);
  // Until cleared here a mark stays, even when a value is changed and then changed back between
  // draws.
  title_.changed = titleL_.changed = maruInt_.changed = picture_.changed = barPixels_.changed = false;
}

}  // namespace totepon
