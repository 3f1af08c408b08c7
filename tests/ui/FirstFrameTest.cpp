/*
 * Checks that work given to AfterFirstFrame waits for the window's first paint and then runs once.
 * The first test counts the runs before the window shows, after it shows and after a second paint;
 * the other looks at the window's paint count from within the work.
 */
#include "FirstFrame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace totepon {
namespace {

TEST(FirstFrameTest, TheWorkWaitsForTheFirstPaintAndRunsOnce) {
  QWidget window;
  window.resize(100, 100);
  int runs = 0;
  AfterFirstFrame(window, [&runs] { ++runs; });

  QApplication::processEvents();
  EXPECT_EQ(runs, 0) << "nothing is painted before the window shows";

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }, 1000));

  // repaint paints at once, and processEvents then lets a wrongly queued second run happen before
  // the count is read.
  window.repaint();
  QApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

// A window that knows whether it is painting.
class PaintingWindow : public QWidget {
 public:
  bool painting = false;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    painting = true;
    ++paints;
    painting = false;
  }
};

TEST(FirstFrameTest, TheWorkRunsAfterThePaintHasEndedNotInsideIt) {
  PaintingWindow window;
  window.resize(100, 100);
  bool ran = false;
  bool duringPaint = true;
  int paintsBefore = 0;
  AfterFirstFrame(window, [&] {
    ran = true;
    duringPaint = window.painting;
    paintsBefore = window.paints;
  });

  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 1000));
  EXPECT_FALSE(duringPaint);
  // At least one, not exactly one: a window may be painted more than once while it comes up.
  EXPECT_GE(paintsBefore, 1);
}

}  // namespace
}  // namespace totepon
