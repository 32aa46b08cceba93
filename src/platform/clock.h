#pragma once

#include "platform/civil_date.h"

namespace kevo {

// Today's date on the computer's calendar. Windows take it through this
// interface so tests can set the year.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilDate Today() = 0;

  static Clock& System();  // the local calendar date
};

// A clock that always shows the same day.
class FixedClock : public Clock {
 public:
  explicit FixedClock(CivilDate date) : date_(date) {}
  CivilDate Today() override { return date_; }
  void Set(CivilDate date) { date_ = date; }

 private:
  CivilDate date_;
};

}  // namespace kevo
