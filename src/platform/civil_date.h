#pragma once

namespace kevo {

// A day on the calendar as the computer's clock gives it. The money layer
// turns it into a day number; the clock interface needs only the three parts.
struct CivilDate {
  int year = 1899;
  int month = 12;  // 1..12
  int day = 30;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

}  // namespace kevo
