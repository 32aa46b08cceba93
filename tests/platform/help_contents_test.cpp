#include <gtest/gtest.h>

#include <string>

#include "platform/help.h"

namespace kevo {
namespace {

// Every help context number the program's windows, controls and menu items
// carry, window by window.
constexpr int kContexts[] = {
    // main window menu
    1025, 1005, 1048, 1004, 3008, 2223, 1055, 2060, 1012, 1021, 1022, 1042, 1045, 1027, 1046, 3007,
    // employee window
    1050, 1019, 1030, 1053, 1057, 1058, 1037, 2000, 1029, 1003, 1008, 1002, 1016, 1026, 1059, 1054, 3006,
    // report window
    1039, 1038, 1040, 1024, 1047, 1018, 1017, 1062, 1052, 2010, 1056, 2020,
    // configuration window
    1020, 1023, 1036, 1014, 1033, 1011, 1034, 1043, 1013,
    // calculator
    2222,
};

TEST(ShippedHelpFile, HasATopicWithTextForEveryContext) {
  HelpFile help;
  Status s = HelpFile::Load(KEVO_TEST_SOURCE_DIR "/../help/KEVO.Hlp", help);
  ASSERT_TRUE(s.ok()) << s.message();
  for (int context : kContexts) {
    const HelpTopic* topic = help.Find(context);
    ASSERT_NE(topic, nullptr) << "no topic " << context;
    // A topic a bookkeeper can use says more than a line.
    EXPECT_GT(topic->body.size(), 200u) << "topic " << context << " is too short";
    EXPECT_FALSE(topic->keywords.empty()) << "topic " << context << " has no keywords";
  }
}

TEST(ShippedHelpFile, SearchFindsTheWordsABookkeeperLooksFor) {
  HelpFile help;
  ASSERT_TRUE(HelpFile::Load(KEVO_TEST_SOURCE_DIR "/../help/KEVO.Hlp", help).ok());
  auto has = [&](const char* words, int context) {
    for (const HelpTopic* t : help.Search(words))
      if (t->context == context) return true;
    return false;
  };
  EXPECT_TRUE(has("medicare", 1022));
  EXPECT_TRUE(has("medicare", 1040));
  EXPECT_TRUE(has("security", 1053));  // Social Security number
  EXPECT_TRUE(has("Security", 1022));
  EXPECT_TRUE(has("overtime", 1034));
  EXPECT_TRUE(has("calculator", 2222));
}

// The messages of the main window, the start-up checks and the employee
// window, as the program shows them: the help quotes each one.
TEST(ShippedHelpFile, QuotesTheProgramsMessagesAsTheyStand) {
  HelpFile help;
  ASSERT_TRUE(HelpFile::Load(KEVO_TEST_SOURCE_DIR "/../help/KEVO.Hlp", help).ok());
  std::string all;
  for (const HelpTopic& t : help.Topics()) all += t.body + "\n";
  const char* const messages[] = {
      "\"KEVO already open.\"",  // a second copy
      "\"Close W2 Printing.\"",
      "\"Data already in use.\"",
      "\"Enter employees first.\"",
      "\"End without saving the employees?\"",
      "\"Invalid Social Security Number.\"",
      "\"Duplicate SS Number. ... has already been used.\"",
      "\"Employees with a YTD Balance cannot be deleted. Delete in January of the next year.\"",
      "\"Maximum employee capacity reached.\"",
      "\"Delete this employee?\"",
      "\"Continue searching?\"",
      "\"End of list.\"",
  };
  for (const char* m : messages) EXPECT_NE(all.find(m), std::string::npos) << m;
}

TEST(ShippedHelpFile, EveryReferenceNamesATopic) {
  HelpFile help;
  ASSERT_TRUE(HelpFile::Load(KEVO_TEST_SOURCE_DIR "/../help/KEVO.Hlp", help).ok());
  for (const HelpTopic& topic : help.Topics()) {
    for (std::size_t open = topic.body.find('{'); open != std::string::npos; open = topic.body.find('{', open + 1)) {
      std::size_t close = topic.body.find('}', open);
      ASSERT_NE(close, std::string::npos) << "topic " << topic.context;
      std::string number = topic.body.substr(open + 1, close - open - 1);
      if (number.find_first_not_of("0123456789") != std::string::npos) continue;  // "{not used}"
      EXPECT_NE(help.Find(std::stoi(number)), nullptr) << "topic " << topic.context << " refers to " << number;
    }
  }
}

}  // namespace
}  // namespace kevo
