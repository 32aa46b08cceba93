/*
 * Writes whole cents as money text through strfmon, or with a built-in dollar format when the
 * locale is neutral or strfmon fails.
 */
#include <monetary.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/locale.h"
#include "platform/posix/neutral_locale.h"

namespace kevo {

namespace {

std::string DollarText(std::int64_t cents) {
  // Negating in unsigned arithmetic keeps the most negative value from overflowing.
  const std::uint64_t size = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  std::string whole = std::to_string(size / 100);
  // Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567, then
  // 1,234,567.
  for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, ",");
  const std::uint64_t rest = size % 100;
  std::string text = "$" + whole + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
  return cents < 0 ? "(" + text + ")" : text;
}

}  // namespace

std::string CurrencyText(std::int64_t cents) {
  if (NeutralLocale(std::setlocale(LC_MONETARY, nullptr))) return DollarText(cents);
  char buf[128];
  // Whole cents are exact enough in a double for two decimals.
  const ssize_t n = ::strfmon(buf, sizeof buf, "%n", static_cast<double>(cents) / 100.0);
  // strfmon gives -1 when the text does not fit the buffer.
  if (n < 0) return DollarText(cents);
  return std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace kevo
