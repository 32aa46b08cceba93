#include <gtest/gtest.h>

#include "platform/recording_printer.h"

namespace kevo {
namespace {

TEST(RecordingPrinter, WidthsFollowTheModel) {
  struct Case {
    const char* font;
    double points;
    const char* text;
    int twips;
  } cases[] = {
      {"Courier New", 10, "ABC", 360},    // 3 x 0.6 em x 200
      {"Courier New", 12, "il", 288},     // 2 x 0.6 em x 240
      {"Arial", 10, "il", 100},           // 2 x 0.25 em x 200
      {"Arial", 10, "W", 160},            // 0.8 em x 200
      {"Arial", 10, "A", 133},            // 2/3 em x 200 = 133.3
      {"Arial", 10, "AA", 267},           // 4/3 em x 200 = 266.7, rounded once
      {"Arial", 10, "0", 100},            // 0.5 em x 200
      {"Arial", 10, "1", 50},             // 0.25 em x 200
      {"Arial", 10, "\xc3\xa9", 100},     // one character, two UTF-8 bytes
  };
  for (const Case& c : cases) EXPECT_EQ(RecordingPrinter::WidthOf(c.text, c.font, c.points), c.twips) << c.text;
  EXPECT_EQ(RecordingPrinter::LineHeightOf(10), 230);
  EXPECT_EQ(RecordingPrinter::LineHeightOf(8.25), 190);  // 189.75
}

TEST(RecordingPrinter, RecordsTextsWithPositionFontPageAndDocument) {
  RecordingPrinter printer;
  printer.SetJobName("Payroll Ledger");
  ASSERT_TRUE(printer.SetFont("Courier New", 10, true, false));
  printer.SetCurrentX(1440);
  printer.SetCurrentY(720);
  ASSERT_TRUE(printer.Print("ABC"));
  EXPECT_EQ(printer.CurrentX(), 1800);  // 1440 + 360
  ASSERT_TRUE(printer.Print("D"));
  ASSERT_TRUE(printer.EndLine());
  EXPECT_EQ(printer.CurrentX(), 0);
  EXPECT_EQ(printer.CurrentY(), 950);  // 720 + 230
  ASSERT_TRUE(printer.NewPage());
  EXPECT_EQ(printer.PageNumber(), 2);
  ASSERT_TRUE(printer.Print("E"));
  ASSERT_TRUE(printer.EndDocument());

  ASSERT_EQ(printer.texts.size(), 3u);
  const auto& first = printer.texts[0];
  EXPECT_EQ(first.text, "ABC");
  EXPECT_EQ(first.x, 1440);
  EXPECT_EQ(first.y, 720);
  EXPECT_EQ(first.font, "Courier New");
  EXPECT_EQ(first.points, 10);
  EXPECT_TRUE(first.bold);
  EXPECT_EQ(printer.texts[1].x, 1800);
  EXPECT_EQ(printer.texts[2].page, 2);
  EXPECT_EQ(printer.texts[2].x, 0);
  EXPECT_EQ(printer.texts[2].y, 0);
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents[0].jobName, "Payroll Ledger");
  EXPECT_EQ(printer.documents[0].pages, 2);
  EXPECT_TRUE(printer.documents[0].ended);

  // The next output starts a new document; a cancelled one is marked.
  ASSERT_TRUE(printer.Print("F"));
  EXPECT_EQ(printer.PageNumber(), 1);
  ASSERT_TRUE(printer.CancelDocument());
  ASSERT_EQ(printer.documents.size(), 2u);
  EXPECT_EQ(printer.texts.back().document, 2);
  EXPECT_TRUE(printer.documents[1].cancelled);
  EXPECT_FALSE(printer.documents[1].ended);
}

TEST(RecordingPrinter, AFailingPrinterRecordsNothing) {
  RecordingPrinter printer;
  printer.failing = true;
  EXPECT_FALSE(printer.Print("X"));
  EXPECT_FALSE(printer.EndLine());
  EXPECT_FALSE(printer.NewPage());
  EXPECT_FALSE(printer.EndDocument());
  EXPECT_FALSE(printer.SetFont("Arial", 10, false, false));
  EXPECT_TRUE(printer.FontNames().empty());
  EXPECT_TRUE(printer.texts.empty());
  EXPECT_TRUE(printer.documents.empty());
}

}  // namespace
}  // namespace kevo
