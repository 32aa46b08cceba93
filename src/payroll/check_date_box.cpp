/*
 * Handles the text of a check date box: finding the separator, formatting a day, reading typed
 * text back, and changing one part by key. Reading is lenient about separators and year length but
 * ends in a real day within the check date range. Key editing instead works on the text in place,
 * split at the box's own separator, and remembers the current part in part_ between calls. Enter
 * sets that part, and the arrow keys move it.
 */
#include "payroll/check_date_box.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kevo {

namespace {

constexpr DayNumber kFirstOf1980 = 29221;
constexpr int kCenturyShift = 100;

// Bytes from 128 up are not marks, so a piece of a multi-byte character is never taken as the
// separator.
bool IsMark(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > ' ' && u < 128 && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z');
}

// An empty text fails, which is how ReadCheckDate refuses a missing part such as "04//96".
bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int DigitsValue(std::string_view s) {
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    // Stops once past 9999, so a long run of digits cannot overflow the int.
    if (v > 9999) break;
  }
  return v;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool IsSeparator(char c, char separator) { return c == separator || c == '/' || c == '-' || c == '.'; }

// Where the three parts of the box's text lie: month up to the first
// separator, day between the two, year the two characters after the second.
struct Parts {
  std::array<TextSelection, 3> part;
};

std::optional<Parts> PartsOf(std::string_view text, char separator) {
  const std::size_t first = text.find(separator);
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(separator, first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const int a = static_cast<int>(first);
  const int b = static_cast<int>(second);
  // The year may be shorter than two characters, down to none when the text ends at the second
  // separator.
  const int yearLength = std::min(2, static_cast<int>(text.size()) - b - 1);
  return Parts{{TextSelection{0, a}, TextSelection{a + 1, b - a - 1}, TextSelection{b + 1, yearLength}}};
}

int PartValue(std::string_view text, TextSelection s) {
  return DigitsValue(text.substr(static_cast<std::size_t>(s.start), static_cast<std::size_t>(s.length)));
}

}  // namespace

char DateSeparatorOf(std::string_view shortDateOf3980) {
  // The third character is tried first, where a two-digit leading part ends. In "3/9/80" it is a
  // digit, so the search below finds the slash.
  if (shortDateOf3980.size() >= 3 && IsMark(shortDateOf3980[2])) return shortDateOf3980[2];
  for (char c : shortDateOf3980)
    if (IsMark(c)) return c;
  return '/';
}

std::string FormatCheckDate(DayNumber day, char separator) {
  std::string text = FormatShortDate(day);  // mm/dd/yy
  std::replace(text.begin(), text.end(), '/', separator);
  return text;
}

std::optional<DayNumber> ReadCheckDate(std::string_view text, char separator) {
  std::array<std::string_view, 3> field;
  std::size_t count = 0;
  std::size_t start = 0;
  // Runs one step past the end so that the last field is closed as well. A fourth field is
  // refused, not dropped.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsSeparator(text[i], separator)) continue;
    if (count == field.size()) return std::nullopt;
    field[count++] = Trim(text.substr(start, i - start));
    start = i + 1;
  }
  if (count != field.size() || !std::all_of(field.begin(), field.end(), AllDigits)) return std::nullopt;
  if (field[0].size() > 2 || field[1].size() > 2) return std::nullopt;
  const std::size_t yearDigits = field[2].size();
  if (yearDigits != 1 && yearDigits != 2 && yearDigits != 4) return std::nullopt;

  CivilDate date{DigitsValue(field[2]), DigitsValue(field[0]), DigitsValue(field[1])};
  // Two-digit years cover 1980 to 2079: 79 gives 2079 and 80 gives 1980.
  if (yearDigits <= 2) date.year += date.year < 80 ? 2000 : 1900;
  if (!IsValidDate(date)) return std::nullopt;
  DayNumber day = DayFromDate(date);
  // Reached by four-digit years alone, since the short ones already lie in 1980 or later: 1975
  // becomes 2075.
  if (day < kFirstOf1980) {
    date.year += kCenturyShift;
    // A leap day may not survive the shift: 29 February exists in 1600 but not in 1700.
    if (!IsValidDate(date)) return std::nullopt;
    day = DayFromDate(date);
  }
  // Past 2079 a two-digit year could no longer be told apart.
  if (!IsCheckDate(day)) return std::nullopt;
  return day;
}

TextSelection CheckDateBox::Enter() {
  // Starts on the day. The selection returned assumes the mm/dd/yy layout that FormatCheckDate
  // writes.
  part_ = 2;
  return {3, 2};
}

std::optional<CheckDateBox::Edit> CheckDateBox::Key(DateKey key, std::string_view text, TextSelection selection) {
  const std::optional<Parts> parts = PartsOf(text, separator_);
  if (!parts) return std::nullopt;
  if (key == DateKey::kLeft || key == DateKey::kRight) {
    // Stops at the month and the year without wrapping. This comes before the selection test, so
    // the arrows work whatever is selected.
    part_ = std::clamp(part_ + (key == DateKey::kLeft ? -1 : 1), 1, 3);
    return Edit{std::string(text), parts->part[static_cast<std::size_t>(part_ - 1)]};
  }
  if (selection.length < 1 || selection.length > 2) return std::nullopt;

  // The part to change comes from part_, not from where the selection lies; the selection's length
  // alone is tested.
  const TextSelection at = parts->part[static_cast<std::size_t>(part_ - 1)];
  const bool year = part_ == 3;
  const int lowest = year ? 0 : 1;
  int highest = 12;
  if (year) {
    highest = 99;
  } else if (part_ == 2) {
    const int month = PartValue(text, parts->part[0]);
    const int yy = PartValue(text, parts->part[2]);
    // A plain test by four is enough for leap years, because 1980 to 2079 holds no exception (2000
    // is a leap year). A month out of range gets 31 days.
    highest = (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : month == 2 ? (yy % 4 == 0 ? 29 : 28) : 31;
  }

  const int value = PartValue(text, at);
  int next = value;
  switch (key) {
    case DateKey::kHome:
      next = lowest;
      break;
    case DateKey::kEnd:
      next = highest;
      break;
    case DateKey::kUp:
      // Up counts down and wraps from the lowest value to the highest: month 01 goes to 12, while
      // year 01 goes to 00 and then to 99. A value above the highest drops to it.
      if (value > 1 && value <= highest)
        next = value - 1;
      else
        next = year && value == 1 ? 0 : highest;
      break;
    case DateKey::kDown:
      // Down counts up, and the highest value or anything above it goes to the lowest: with
      // 02/29/96, day 29 becomes 01.
      next = value < highest ? value + 1 : lowest;
      break;
    default:
      break;
  }
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", next);
  // Replaces this part alone, in two digits, so a one-digit part widens. The other parts stay:
  // 03/31/96 with the month moved on becomes 04/31/96, which ReadCheckDate refuses.
  std::string rebuilt(text.substr(0, static_cast<std::size_t>(at.start)));
  rebuilt += digits;
  rebuilt += text.substr(static_cast<std::size_t>(at.start + at.length));
  return Edit{rebuilt, TextSelection{at.start, 2}};
}

}  // namespace kevo
