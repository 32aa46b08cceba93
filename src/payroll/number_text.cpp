/*
 * Scans text by hand for its leading decimal number and converts that stretch alone: "  -12.5abc"
 * gives -12.5, and a lone "-" or "." gives 0.
 */
#include "payroll/number_text.h"

#include <charconv>

namespace kevo {

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
  }
  if (digits == 0) return 0;
  // from_chars: the C library's strtod would follow the user's locale.
  std::size_t from = start < text.size() && text[start] == '+' ? start + 1 : start;
  // Stays 0 when from_chars finds the number too large for a double.
  double value = 0;
  std::from_chars(text.data() + from, text.data() + i, value);
  return value;
}

}  // namespace kevo
