#include "money/money_text.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace kevo {

namespace {

constexpr std::array<const char*, 10> kOnes = {"",     "One ", "Two ",   "Three ", "Four ",
                                               "Five ", "Six ", "Seven ", "Eight ", "Nine "};
constexpr std::array<const char*, 10> kTeens = {"Ten ",     "Eleven ",  "Twelve ",    "Thirteen ", "Fourteen ",
                                                "Fifteen ", "Sixteen ", "Seventeen ", "Eighteen ", "Nineteen "};
constexpr std::array<const char*, 10> kTens = {"",       "",       "Twenty ",  "Thirty ", "Forty ",
                                               "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety "};
constexpr std::array<const char*, 3> kGroupWords = {"Million ", "Thousand ", ""};

int DigitAt(const std::string& s, std::size_t pos) {
  char c = s[pos];
  return c >= '0' && c <= '9' ? c - '0' : 0;  // a blank counts as 0
}

}  // namespace

std::string FixedRight(Currency value, int width) {
  // Two decimals of a four-decimal amount: halves away from zero, as a
  // numeric format does.
  std::int64_t raw = value.Raw();
  std::int64_t magnitude = raw < 0 ? -raw : raw;
  std::int64_t cents = (magnitude + 50) / 100;
  std::string frac = std::to_string(cents % 100);
  std::string text = std::to_string(cents / 100) + "." + (frac.size() < 2 ? "0" : "") + frac;
  if (raw < 0 && cents != 0) text = "-" + text;
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string AmountInWords(Currency amount) {
  std::string result;
  if (amount < Currency()) {
    result = "Minus ";
    amount = -amount;
  }
  const std::string s = FixedRight(amount, 12);
  for (std::size_t g = 0; g < 3; ++g) {
    const int h = DigitAt(s, 3 * g), t = DigitAt(s, 3 * g + 1), u = DigitAt(s, 3 * g + 2);
    std::string part = kOnes[h];
    if (!part.empty()) part += "Hundred ";
    if (t == 1) {
      part += kTeens[u];
    } else {
      part += kTens[t];
      part += kOnes[u];
    }
    result += part;
    if (!part.empty()) result += kGroupWords[g];
  }
  const std::string cents = s.substr(10, 2);
  if (cents != "00") result += "and " + cents + "/100 ";
  if (result.size() < 60) result += "Dollars";
  return result;
}

std::string GeneralNumber(float value) {
  // Seven significant digits as %g gives them; an exponent is then written
  // out with zeros ("1.234568e+07" is 12345680).
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  std::string text(buf, end);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  const bool negative = text[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (text[i] != '.') digits.push_back(text[i]);
  const int pointAt = std::atoi(text.c_str() + e + 1) + 1;  // digits before the point
  const int count = static_cast<int>(digits.size());
  if (pointAt >= count)
    digits.append(static_cast<std::size_t>(pointAt - count), '0');
  else if (pointAt <= 0)
    digits = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  else
    digits.insert(static_cast<std::size_t>(pointAt), ".");
  return negative ? "-" + digits : digits;
}

Currency RoundCents(Currency amount) {
  // amount * 100 + 0.5, in ten-thousandths, then floored to a whole number.
  const std::int64_t scaled = amount.Raw() * 100 + 5000;
  std::int64_t whole = scaled / 10000;
  if (scaled % 10000 < 0) --whole;
  return Currency::FromCents(whole);
}

}  // namespace kevo
