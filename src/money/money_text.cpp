/*
 * Writes money amounts and 32-bit floats as text, and rounds amounts to cents. The words of a
 * check are read off the fixed-width text that FixedRight makes, so the two agree on the rounding.
 * The float texts go through to_chars and from_chars by way of one helper, and are read back to
 * decide or correct their digits.
 */
#include "money/money_text.h"

#include <array>
#include <charconv>
#include <system_error>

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
  // Rounding works on the magnitude, which makes it symmetric about zero: 12.3450 gives 12.35 and
  // -12.3450 gives -12.35.
  std::int64_t magnitude = raw < 0 ? -raw : raw;
  std::int64_t cents = (magnitude + 50) / 100;
  std::string frac = std::to_string(cents % 100);
  std::string text = std::to_string(cents / 100) + "." + (frac.size() < 2 ? "0" : "") + frac;
  // An amount that rounds to nothing loses its sign: -0.0049 is "0.00".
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
  // Twelve characters put nine dollar places at 0 to 8, the point at 9 and the cents at 10 and 11.
  // The fixed positions below depend on this, so a longer text would shift them.
  const std::string s = FixedRight(amount, 12);
  for (std::size_t g = 0; g < 3; ++g) {
    // For 1234.56 the three groups are blank, "  1" and "234".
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
    // An empty group gets no word, so 1000000.00 reads "One Million Dollars" without a "Thousand".
    if (!part.empty()) result += kGroupWords[g];
  }
  const std::string cents = s.substr(10, 2);
  if (cents != "00") result += "and " + cents + "/100 ";
  // Text that has already reached 60 characters goes without the closing word and keeps its
  // trailing blank.
  if (result.size() < 60) result += "Dollars";
  return result;
}

namespace {

std::string Formatted(double value, std::chars_format format, int precision) {
  std::array<char, 400> buf{};  // the widest double written in full
  const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value, format, precision).ptr;
  return std::string(buf.data(), end);
}

}  // namespace

std::string RateText(float rate) {
  std::string text = Formatted(rate, std::chars_format::fixed, 2);
  float back = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
  // 10.125 first becomes "10.12", which reads back as another float, so three decimals are used;
  // "54321.99" reads back as the same float and stays.
  if (read.ec != std::errc() || back != rate) text = Formatted(rate, std::chars_format::fixed, 3);
  return text;
}

std::string GeneralText(float value) {
  const std::string text = Formatted(value, std::chars_format::general, 7);
  if (text.find('e') == std::string::npos) return text;
  // Beyond seven digits before the point: the number written out, from its
  // seven significant digits.
  double digits = 0;
  // The shortened text is read back, not the original value, so the digits past the seventh become
  // zeros: 12345678 gives "1.234568e+07" and then "12345680".
  std::from_chars(text.data(), text.data() + text.size(), digits);
  return Formatted(digits, std::chars_format::fixed, 0);
}

Currency RoundCents(Currency amount) {
  // floor(amount * 100 + 0.5) is floor((raw + 50) / 100) in ten-thousandths;
  // taken apart as quotient and remainder so that no amount overflows.
  const std::int64_t raw = amount.Raw();
  const std::int64_t rest = raw % 100 + 50;  // -49 .. 149
  // Raw -23450 leaves rest 0 and gives -234 cents; raw -23451 leaves -1 and gives -235. FixedRight
  // differs here: it writes -2.345 as "-2.35".
  const std::int64_t cents = raw / 100 + (rest >= 100 ? 1 : rest < 0 ? -1 : 0);
  return Currency::FromCents(cents);
}

}  // namespace kevo
