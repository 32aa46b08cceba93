#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/locale.h"

namespace kevo {
namespace {

TEST(ShortDate, NeutralLocaleWritesMonthDayTwoDigitYear) {
  std::string saved = std::setlocale(LC_TIME, nullptr);
  for (const char* name : {"C", "POSIX"}) {
    ASSERT_NE(std::setlocale(LC_TIME, name), nullptr);
    EXPECT_EQ(ShortDate({1996, 1, 15}), "1/15/96");
    EXPECT_EQ(ShortDate({2005, 12, 31}), "12/31/05");
    EXPECT_EQ(ShortDate({2000, 7, 4}), "7/4/00");
  }
  std::setlocale(LC_TIME, saved.c_str());
}

}  // namespace
}  // namespace kevo
