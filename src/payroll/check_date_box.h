#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "money/day_number.h"

namespace kevo {

// The check date box of the paycheck window: month, day and two-digit year
// separated by the system's date separator ("02/28/96"), worked on a part at
// a time from the keyboard.

// The separator of the system short date, taken from the short date of
// 25 December 3980 (every part distinct): its third character, or, when that
// is a digit (a form that starts with the year), the first character that is
// not. "/" when the form has none.
char DateSeparatorOf(std::string_view shortDateOf3980);

// A day as the box shows it: "MM/DD/YY" with the separator.
std::string FormatCheckDate(DayNumber day, char separator);

// The box's text as a date: month, day and year in that order, split at the
// separator (or "/", "-" or "."). A year of one or two digits is 1980..2079
// (00..79 mean 2000..2079); a longer one stands as typed, and any date
// before 1 January 1980 is moved 100 years later. Nothing when the text is
// not a calendar day.
std::optional<DayNumber> ReadCheckDate(std::string_view text, char separator);

struct TextSelection {
  int start = 0;
  int length = 0;
  friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

enum class DateKey { kLeft, kRight, kHome, kEnd, kUp, kDown };

// The keyboard editor of the box, on one part at a time: 1 the month, 2 the
// day, 3 the year. Left and Right choose the part and select it; Home, End, Up and Down
// change the selected part while one or two characters are selected: Home
// to its lowest value, End to its highest, Down one up (wrapping to the
// lowest), Up one down (wrapping to the highest).
class CheckDateBox {
 public:
  struct Edit {
    std::string text;
    TextSelection selection;
  };

  explicit CheckDateBox(char separator) : separator_(separator) {}
  char Separator() const { return separator_; }
  int Part() const { return part_; }

  // The box got the focus: the day is selected.
  TextSelection Enter();
  // A date key on the text with its selection: the new text and selection,
  // or nothing when the key is left to the box as an ordinary key (Home,
  // End, Up, Down without a selection of one or two characters; any key
  // while the text has no two separators).
  std::optional<Edit> Key(DateKey key, std::string_view text, TextSelection selection);

 private:
  char separator_;
  int part_ = 2;
};

}  // namespace kevo
