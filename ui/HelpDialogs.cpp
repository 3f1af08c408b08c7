#include "HelpDialogs.h"

#include <QAccessibleWidget>
#include <QFontInfo>
#include <QTextDocumentFragment>
#include <algorithm>
#include <utility>

#include "MirrorPlaced.h"
#include "RightToLeftTables.h"
#include "Scheduler.h"
#include "TableGutters.h"
#include "ui_Hand.h"
#include "ui_Ver.h"

namespace totepon {
namespace {

// A screen reader announces the help windows as dialogs, as they are, though
// they are plain windows.
QAccessibleInterface* AccessibleHelpDialog(const QString&, QObject* object) {
  auto* dialog = dynamic_cast<HelpDialog*>(object);
  return dialog ? new QAccessibleWidget(dialog, QAccessible::Dialog) : nullptr;
}

}  // namespace

HelpDialog::HelpDialog(QWidget* parent) : QWidget(parent) {
  static const bool accessible = (QAccessible::installFactory(AccessibleHelpDialog), true);
  Q_UNUSED(accessible);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
}

Hand::Hand(const Language& language, QWidget* parent) : HelpDialog(parent), ui_(std::make_unique<Ui::Hand>()) {
  ui_->setupUi(this);
  ensurePolished();  // the labels' fonts come from the style sheet
  // The four lines form one control array, handL 0 to 3, top to bottom;
  // each line's box follows its text.
  QLabel* const lines[] = {ui_->handL_0, ui_->handL_1, ui_->handL_2, ui_->handL_3};
  QRect shown;
  for (int index = 0; index < 4; ++index) {
    lines[index]->setObjectName(QStringLiteral("handL"));
    lines[index]->setProperty("Index", index);
    lines[index]->adjustSize();
    shown |= lines[index]->geometry();
  }
  if (language.IsGamesOwn()) {
    // The four lines are all: the orders' words need no teaching.
    delete std::exchange(ui_->handOrders, nullptr);
    setFixedSize(319, 140);
  } else {
    // In a translation the help also teaches the orders' words, below the
    // keys, and the window grows to hold them, with the same margin.
    const int margin = 8;
    if (layoutDirection() == Qt::RightToLeft) {
      // The tables read from the right; a screen reader still reads the
      // text in its own order, each order before its key.
      QLabel* orders = ui_->handOrders;
      orders->setAccessibleName(QTextDocumentFragment::fromHtml(orders->text()).toPlainText());
      orders->setText(WithTablesRightToLeft(orders->text()));
    }
    // A gutter of one letter's height between the tables' columns.
    ui_->handOrders->setText(WithGutters(ui_->handOrders->text(), QFontInfo(ui_->handOrders->font()).pixelSize()));
    ui_->handOrders->move(margin, shown.bottom() + 1 + margin);
    ui_->handOrders->adjustSize();
    shown |= ui_->handOrders->geometry();
    setFixedSize(std::max(319, shown.right() + 1 + margin), std::max(140, shown.bottom() + 1 + margin));
  }
  // Right to left, the lines start at the right margin.
  MirrorPlacedChildren(*this);
}

Hand::~Hand() = default;

Ver::Ver(QWidget* parent) : HelpDialog(parent), ui_(std::make_unique<Ui::Ver>()) {
  ui_->setupUi(this);
  setFixedSize(312, 49);
  ensurePolished();
  ui_->VerL01->adjustSize();
  ui_->VerL02->adjustSize();
  // Right to left, the icon stands at the right, the lines beside it.
  MirrorPlacedChildren(*this);
}

Ver::~Ver() = default;

void OpenHeld(HelpDialog* dialog, Scheduler& scheduler) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::ApplicationModal);
  scheduler.Hold();
  QObject::connect(dialog, &QObject::destroyed, [&scheduler] { scheduler.Release(); });
  dialog->show();
}

}  // namespace totepon
