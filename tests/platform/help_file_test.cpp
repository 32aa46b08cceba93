#include <gtest/gtest.h>

#include <string>

#include "platform/help.h"

namespace kevo {
namespace {

const char* const kSample =
    "# Corvane help\n"
    "\n"
    "=== 1021 The employee window\n"
    "keywords: Employees; pay rate\n"
    "\n"
    "First paragraph\n"
    "goes on here.\n"
    "\n"
    "Second paragraph.\n"
    "\n"
    "=== 1022 The paycheck window\n"
    "keywords: paychecks; Pay rate\n"
    "Entering hours.\n"
    "# a comment inside a topic is left out\n"
    "=== 3007 Getting started\n";

TEST(HelpFile, ParsesTopicsKeywordsAndBodies) {
  HelpFile help;
  ASSERT_TRUE(HelpFile::Parse(kSample, help).ok());
  ASSERT_EQ(help.Topics().size(), 3u);

  const HelpTopic* employees = help.Find(1021);
  ASSERT_NE(employees, nullptr);
  EXPECT_EQ(employees->title, "The employee window");
  EXPECT_EQ(employees->keywords, (std::vector<std::string>{"Employees", "pay rate"}));
  EXPECT_EQ(employees->body, "First paragraph\ngoes on here.\n\nSecond paragraph.");

  EXPECT_EQ(help.Find(1022)->body, "Entering hours.");
  EXPECT_EQ(help.Find(3007)->body, "");
  EXPECT_EQ(help.Find(3007)->title, "Getting started");
  EXPECT_EQ(help.Find(1005), nullptr);
  EXPECT_EQ(help.Topics()[1].context, 1022);  // file order is the contents order
}

TEST(HelpFile, KeywordSearchIgnoresCaseAndListsEachWordOnce) {
  HelpFile help;
  ASSERT_TRUE(HelpFile::Parse(kSample, help).ok());
  // Titles count as keywords; "pay rate" and "Pay rate" are one entry.
  EXPECT_EQ(help.Keywords(), (std::vector<std::string>{"Employees", "Getting started", "Pay rate", "paychecks",
                                                      "The employee window", "The paycheck window"}));
  EXPECT_EQ(help.KeywordsStartingWith("PAY"), (std::vector<std::string>{"Pay rate", "paychecks"}));
  EXPECT_EQ(help.KeywordsStartingWith("").size(), 6u);
  EXPECT_TRUE(help.KeywordsStartingWith("zz").empty());

  auto topics = help.TopicsFor("PAY RATE");
  ASSERT_EQ(topics.size(), 2u);
  EXPECT_EQ(topics[0]->context, 1021);
  EXPECT_EQ(topics[1]->context, 1022);
  ASSERT_EQ(help.TopicsFor("getting started").size(), 1u);
}

TEST(HelpFile, RefusesMalformedFilesNamingTheLine) {
  struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      {"=== 1021 A\n=== 1021 B\n", "line 2"},  // a number used twice
      {"=== abc Title\n", "line 1"},           // no number
      {"=== 1021\n", "line 1"},                // no title
      {"Stray text\n=== 1021 A\n", "line 1"},  // text before the first topic
      {"=== 0 Zero\n", "line 1"},
  };
  for (const Case& c : cases) {
    HelpFile help;
    Status s = HelpFile::Parse(c.text, help);
    EXPECT_FALSE(s.ok()) << c.text;
    EXPECT_NE(s.message().find(c.line), std::string::npos) << s.message();
  }
}

TEST(HelpFile, MissingFileIsReportedWithItsPath) {
  HelpFile help;
  Status s = HelpFile::Load("/nonexistent/dir/KEVO.Hlp", help);
  EXPECT_EQ(s.code(), StatusCode::kUnreadable);
  EXPECT_NE(s.message().find("/nonexistent/dir/KEVO.Hlp"), std::string::npos);
  EXPECT_TRUE(help.Topics().empty());
}

TEST(HelpFile, CarriageReturnsAreNotPartOfTheText) {
  HelpFile help;
  ASSERT_TRUE(HelpFile::Parse("=== 1012 Saving\r\nkeywords: exit\r\nText.\r\n", help).ok());
  EXPECT_EQ(help.Find(1012)->title, "Saving");
  EXPECT_EQ(help.Find(1012)->keywords, std::vector<std::string>{"exit"});
  EXPECT_EQ(help.Find(1012)->body, "Text.");
}

}  // namespace
}  // namespace kevo
