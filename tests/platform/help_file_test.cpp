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

// Words are looked for at the start of any word of a title, a keyword or
// the text, in any letter case; every word must be found.
TEST(HelpFile, SearchFindsWordsInTitlesKeywordsAndText) {
  const char* const text =
      "=== 1021 The employee window\n"
      "keywords: Employees; pay rate\n"
      "Social Security numbers have nine digits. See {1022}.\n"
      "=== 1022 The paycheck window\n"
      "keywords: paychecks; Pay rate; W-2\n"
      "Medicare and Social Security are withheld at once.\n"
      "=== 1040 Payroll ledger\n"
      "keywords: ledger; employer taxes\n"
      "The Form 941 figures: wages, withheld tax, MEDICARE wages.\n"
      "=== 3007 Getting started\n"
      "keywords: first steps\n"
      "Employees first, then paychecks.\n";
  HelpFile help;
  ASSERT_TRUE(HelpFile::Parse(text, help).ok());
  struct Case {
    const char* query;
    std::vector<int> topics;
  };
  const Case cases[] = {
      {"medicare", {1022, 1040}},           // in the text, any case
      {"security", {1021, 1022}},
      {"SECUR", {1021, 1022}},              // the start of a word
      {"curity", {}},                       // not the middle of one
      {"pay rate", {1021, 1022}},           // a keyword of two topics
      {"  Pay   RATE ", {1021, 1022}},
      {"employees", {1021, 3007}},          // a keyword first, then the text
      {"paychecks", {1022, 3007}},
      {"ledger", {1040}},                   // the title
      {"social medicare", {1022}},          // every word, anywhere in the topic
      {"social ledger", {}},
      {"w-2", {1022}},
      {"941", {1040}},
      {"first paychecks", {3007}},          // one in the keywords, one in the text
      {"zz", {}},
      {"", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    std::vector<int> found;
    for (const HelpTopic* t : help.Search(c.query)) found.push_back(t->context);
    EXPECT_EQ(found, c.topics) << '"' << c.query << '"';
  }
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
