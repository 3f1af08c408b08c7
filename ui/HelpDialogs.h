#pragma once
// The two small windows of the Help menu: the key help `hand` and the
// version window `Ver`. Each shows fixed text, cannot be resized, and is
// closed only through its title bar (the window system's close command): no
// key closes it. They are plain dialog windows rather than QDialogs, which
// would centre themselves: the window system places them, as any new window.
#include <QWidget>
#include <memory>

#include "Language.h"

namespace Ui {
class Hand;
class Ver;
}  // namespace Ui

namespace totepon {

class Scheduler;

class HelpDialog : public QWidget {
 public:
  explicit HelpDialog(QWidget* parent = nullptr);
};

// The key help. In a translation it also shows, below the keys, each order
// as the game gives it in that language with the key that answers it, and
// the gamepad's controls, and grows to hold them.
class Hand : public HelpDialog {
 public:
  explicit Hand(const Language& language = {QStringLiteral("ja")}, QWidget* parent = nullptr);
  ~Hand() override;

 private:
  std::unique_ptr<Ui::Hand> ui_;
};

class Ver : public HelpDialog {
 public:
  explicit Ver(QWidget* parent = nullptr);
  ~Ver() override;

 private:
  std::unique_ptr<Ui::Ver> ui_;
};

// Shows the dialog modal to the whole application, with no owner window, and
// holds the game's time until it closes: a turn stands still meanwhile and
// goes on with the passes it had left. The dialog deletes itself on closing.
void OpenHeld(HelpDialog* dialog, Scheduler& scheduler);

}  // namespace totepon
