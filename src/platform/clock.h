#pragma once

namespace kevo {

struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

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
