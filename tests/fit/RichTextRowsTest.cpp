// A rich text's rows, each laid out alone, as a label lays out the whole.
#include "RichTextRows.h"

#include <gtest/gtest.h>

#include "Fonts.h"

namespace totepon {
namespace {

// IPAGothic's Latin letters are 8 px wide at 16 px.
constexpr int kLetter = 8;

TEST(RichTextRowsTest, GivesEachTableRowAndParagraphWithTheWidthItTakesAlone) {
  ASSERT_TRUE(HasGothicFace());
  const QString text = QStringLiteral(
      "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td>aaaa</td><td>b</td></tr>"
      "<tr><td>aa</td><td>b</td></tr></table><p>cccccc</p>");
  const std::vector<TextRow> rows = RowsOf(text, GothicFace(16));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].text, QStringLiteral("aaaa | b"));
  EXPECT_EQ(rows[1].text, QStringLiteral("aa | b"));
  EXPECT_EQ(rows[2].text, QStringLiteral("cccccc"));
  EXPECT_EQ(rows[0].width, 5 * kLetter);
  EXPECT_EQ(rows[1].width, 3 * kLetter);
  EXPECT_EQ(rows[2].width, 6 * kLetter);
  EXPECT_EQ(WidthOf(text, GothicFace(16)), 6 * kLetter);
}

TEST(RichTextRowsTest, KeepsTheTablesSpacingInARowsWidth) {
  const QString row = QStringLiteral("<tr><td>aa</td><td>b</td></tr>");
  const QString tight = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">%1</table>").arg(row);
  const QString padded = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">%1</table>").arg(row);
  EXPECT_EQ(RowsOf(padded, GothicFace(16))[0].width, RowsOf(tight, GothicFace(16))[0].width + 2 * 2 * 3);
}

// Columns as wide as their widest cells, which come from different rows:
// the whole is wider than any row alone.
TEST(RichTextRowsTest, MeasuresTheWholeAsItsColumnsTogether) {
  const QString text = QStringLiteral(
      "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td>aaaa</td><td>b</td></tr>"
      "<tr><td>a</td><td>bbbb</td></tr></table>");
  for (const TextRow& row : RowsOf(text, GothicFace(16))) EXPECT_EQ(row.width, 5 * kLetter) << row.text.toStdString();
  EXPECT_EQ(WidthOf(text, GothicFace(16)), 8 * kLetter);
}

// A sentence broken in two takes the width of its longer half.
TEST(RichTextRowsTest, TakesABrokenParagraphAsWideAsItsLongestLine) {
  const std::vector<TextRow> rows = RowsOf(QStringLiteral("<p>aaaaaa<br>aaa</p>"), GothicFace(16));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].width, 6 * kLetter);
}

}  // namespace
}  // namespace totepon
