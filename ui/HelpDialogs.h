#pragma once
// The two small windows of the Help menu: the key help `hand` and the
// version window `Ver`. Each shows fixed text, cannot be resized, and is
// closed only through its title bar (the window system's close command).
#include <QDialog>
#include <memory>

namespace Ui {
class Hand;
class Ver;
}  // namespace Ui

namespace totepon {

class Scheduler;

class HelpDialog : public QDialog {
 public:
  explicit HelpDialog(QWidget* parent = nullptr);

 protected:
  // No key closes the dialog: Escape is not the window system's close command.
  void keyPressEvent(QKeyEvent* event) override;
};

class Hand : public HelpDialog {
 public:
  explicit Hand(QWidget* parent = nullptr);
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
void OpenHeld(QDialog* dialog, Scheduler& scheduler);

}  // namespace totepon
