#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/records.h"

namespace kevo {

// What the employee window's thirteen boxes and six check boxes hold: texts
// in UTF-8, as the boxes have them, and ticks.
struct EmployeeFields {
  enum Text {
    kName, kAddress, kCityStateZip, kSortCode, kSsn, kStatus, kDependents, kPayRate, kDepartment, kMemoLine,
    kExtraFedWh, kExtraStateWh, kStateTable, kTextCount
  };
  enum Tick { kFicaExempt, kWhExempt, kExEmployee, kSalaried, kEic, kSpouseEic, kTickCount };

  std::array<std::string, kTextCount> text;
  std::array<bool, kTickCount> tick{};

  bool operator==(const EmployeeFields&) const = default;
};

// The employee being edited in the employee window: the stored employee the
// fields were filled from (none while a new one is typed), what they showed
// then, what they hold now, and the record a save makes of them. The window
// reports every change of a box or check box, its own included.
class EmployeeEdit {
 public:
  // With eicEnabled (an advance-EIC deduction is configured) the EIC boxes
  // are shown and saved; otherwise they stay clear and every save stores
  // EicCode 0.
  explicit EmployeeEdit(bool eicEnabled = false) : eicEnabled_(eicEnabled) {}
  void SetEicEnabled(bool on) { eicEnabled_ = on; }
  bool EicEnabled() const { return eicEnabled_; }

  // The fields as they show a stored employee: texts without trailing
  // blanks, the number as 000-00-0000, the pay rate with two decimals (three
  // when it has them), the extra amounts in their shortest form.
  static EmployeeFields FieldsOf(const EmployeeRecord& e, bool eicEnabled);

  // The fields now show stored employee e.
  void Show(const EmployeeRecord& e);
  // Empty fields for a new employee.
  void Clear();
  void Set(EmployeeFields::Text field, std::string utf8);
  void Set(EmployeeFields::Tick field, bool on);

  const EmployeeFields& Fields() const { return now_; }
  const std::string& Text(EmployeeFields::Text field) const { return now_.text[field]; }
  const std::optional<EmployeeRecord>& Stored() const { return stored_; }

  // The name was left: a blank sorting code (empty or one blank) becomes the
  // one the name suggests. True when the code changed.
  bool DeriveSortCode();

  // A stored employee is shown and a field no longer holds what it showed
  // for him: leaving him now would drop an edit. Typing a change back
  // undoes it.
  bool Changed() const;

  // The record Save stores: always a fresh one (its reserved fields are the
  // zero bytes of a record never written). A blank sorting code is the one
  // the name suggests, upper-cased; a blank status is "S"; numbers are read
  // as every number field is, except that a rate or amount still showing
  // what it showed for the stored employee keeps his exact value, never
  // its rounded form. An SSN that does not read as one gives 0 (Save checks
  // it first).
  EmployeeRecord Record() const;

 private:
  bool eicEnabled_;
  std::optional<EmployeeRecord> stored_;
  EmployeeFields shown_;
  EmployeeFields now_;
};

// Where an employee at position stands after the employee at from has moved
// to to, the ones between moving up or down one place.
int PositionAfterMove(int position, int from, int to);

}  // namespace kevo
