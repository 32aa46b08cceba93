/*
 * Writes a date in the short form of the current LC_TIME locale, or as month/day/two-digit year
 * when that locale is neutral, so 7 March 2005 becomes 3/7/05.
 */
#include <clocale>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/locale.h"
#include "platform/posix/neutral_locale.h"

namespace kevo {

std::string ShortDate(const CivilDate& date) {
  if (NeutralLocale(std::setlocale(LC_TIME, nullptr))) {
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
           (date.year % 100 < 10 ? "0" : "") + std::to_string(date.year % 100);
  }
  std::tm t{};
  // tm counts years from 1900 and months from 0.
  t.tm_year = date.year - 1900;
  t.tm_mon = date.month - 1;
  t.tm_mday = date.day;
  char buf[64];
  std::size_t n = std::strftime(buf, sizeof buf, "%x", &t);
  return std::string(buf, n);
}

}  // namespace kevo
