#include "Game.h"

#include <QLayout>
#include <QStyle>
#include <algorithm>

#include "Fonts.h"
#include "LineTexts.h"
#include "MirrorPlaced.h"
#include "Twips.h"
#include "ui_Game.h"

// The pictures and the icon are built into the library; a static library's
// resources must be registered by hand.
static void InitResources() { Q_INIT_RESOURCE(resources); }

namespace totepon {
namespace {

void Fill(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// The texts are in the gothic face, in the colour of a button's text.
void Letter(QLabel* label, int pixelSize) {
  label->setFont(GothicFace(pixelSize));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
  label->setPalette(palette);
}

// The window's colours and faces, set on each widget: cheaper to show than
// a style sheet, which restyles every widget of the window.
void Dress(Ui::Game& ui) {
  Fill(ui.centralwidget, Qt::white);
  // The time bar: red inside a dark grey trough with a black border.
  Fill(ui.TimeberMax, QColor(64, 64, 64));
  QPalette border = ui.TimeberMax->palette();
  border.setColor(QPalette::WindowText, Qt::black);
  ui.TimeberMax->setPalette(border);
  ui.TimeberMax->setFrameStyle(QFrame::Box | QFrame::Plain);
  ui.TimeberMax->setLineWidth(1);
  Fill(ui.TimeberMin, Qt::red);
  Letter(ui.TitleL, 32);
  Letter(ui.MaruL, 27);
  Letter(ui.MaruInt, 27);
}

}  // namespace

Game::Game(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::Game>()) {
  InitResources();
  ui_->setupUi(this);
  Dress(*ui_);
  // Under a right-to-left language the window is mirrored: the score's
  // label at the right, its number at the left. The picture stays as it is
  // drawn, and so does the title over it, centred.
  MirrorPlacedChildren(*ui_->centralwidget);
  // A fixed single border: a title, the system menu and a close button, but
  // no minimise or maximise button, and no resizing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  const auto separators = [](QMenu* menu, const char* name) {
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) action->setObjectName(name);
    }
  };
  separators(ui_->Mgame, "Mbar01");
  separators(ui_->Mhelp, "Mbar02");

  // Screen starts with WdRd's picture, at the screen's own scale; each
  // picture is decoded when first shown.
  ShowPicture(Picture::WdRd);
  timeberMinTwips_ = TimeberMaxWidth();
}

Game::~Game() = default;

void Game::Show() { show(); }

void Game::SetTitle(std::int16_t best) { setWindowTitle(BestScoreTitle(best)); }

void Game::SetTitleL(Line line) { ui_->TitleL->setText(InPlayersLanguage(line)); }

void Game::SetMaruInt(std::int16_t score) { ui_->MaruInt->setText(QString::number(score)); }

const QPixmap& Game::Stock(Picture picture) {
  const bool sharp = devicePixelRatioF() > 1;
  QPixmap& stock = (sharp ? sharpPictures_ : pictures_)[static_cast<int>(picture)];
  if (stock.isNull()) {
    const std::string_view name = PictureName(picture);
    stock = QPixmap(QStringLiteral(":/pictures/%1%2.png")
                        .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())),
                             sharp ? QStringLiteral("@2x") : QString()));
    stock.setDevicePixelRatio(sharp ? 2 : 1);
  }
  return stock;
}

void Game::ShowPicture(Picture picture) { ui_->Screen->setPixmap(Stock(picture)); }

double Game::TimeberMaxWidth() const { return ui_->TimeberMax->width() * kTwipsPerPixel; }

double Game::TimeberMinWidth() const { return timeberMinTwips_; }

void Game::SetTimeberMinWidth(double twips) {
  timeberMinTwips_ = twips;
  // The bar sits inside TimeberMax's one-pixel border and is clipped by it.
  const QRect inside = ui_->TimeberMax->contentsRect();
  const int pixels = std::clamp(TwipsToPixels(twips), 0, inside.width());
  // The time left is anchored at the start of the line, where the reader's
  // eye begins, and runs out toward it: at the left, shrinking leftward,
  // left to right; mirrored under a right-to-left language, anchored at the
  // right and shrinking rightward, as progress bars read to Arabic players
  // (Qt's own QProgressBar and the browser's <progress> mirror the same
  // way). README, "Adding a language", says why.
  const QRect bar =
      QStyle::visualRect(layoutDirection(), inside, QRect(inside.topLeft(), QSize(pixels, ui_->TimeberMin->height())));
  if (bar != ui_->TimeberMin->geometry()) ui_->TimeberMin->setGeometry(bar);
}

QAction* Game::Mnew() const { return ui_->Mnew; }
QAction* Game::Mend() const { return ui_->Mend; }
QAction* Game::Mver() const { return ui_->Mver; }
QAction* Game::Mhand() const { return ui_->Mhand; }

}  // namespace totepon
