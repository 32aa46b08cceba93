#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "data/fixed_text.h"
#include "money/currency.h"

namespace kevo {

// The three record layouts of the data files. Each lists its fields once, in
// file order, in ForEachField; encoding, decoding and the JSON dump all walk
// that list, so a layout is written down in exactly one place.

// The nine money columns of a paycheck, in Amount order: gross, federal,
// Social Security, Medicare, the four deduction slots, net.
using MoneyColumns = std::array<Currency, 9>;
constexpr int kNetColumn = 8;  // Amount(8) is net pay
constexpr int kMaxEmployees = 1200;
constexpr int kMaxPaychecks = 32760;

struct EmployeeRecord {
  static constexpr std::size_t kSize = 193;
  FixedText<32> Name;
  FixedText<32> Address;
  FixedText<32> CityStateZip;
  FixedText<10> SortCode;
  std::int32_t SSN = 0;
  float PayRate = 0;
  FixedText<1> Status;
  std::int16_t Dependents = 0;
  std::int16_t Department = 0;
  FixedText<40> MemoLine;
  std::int16_t FicaExempt = 0;
  std::int16_t WhExempt = 0;
  std::int16_t ExEmployee = 0;
  float ExtraFedWh = 0;
  float ExtraStateWh = 0;
  FixedText<2> StateTable;
  std::int16_t Salaried = 0;
  std::int16_t EicCode = 0;
  FixedText<6> Reserved1;
  Currency Reserved2;

  template <class R, class F>
  static constexpr void ForEachField(R& r, F&& f) {
    f("Name", r.Name); f("Address", r.Address); f("CityStateZip", r.CityStateZip);
    f("SortCode", r.SortCode); f("SSN", r.SSN); f("PayRate", r.PayRate); f("Status", r.Status);
    f("Dependents", r.Dependents); f("Department", r.Department); f("MemoLine", r.MemoLine);
    f("FicaExempt", r.FicaExempt); f("WhExempt", r.WhExempt); f("ExEmployee", r.ExEmployee);
    f("ExtraFedWh", r.ExtraFedWh); f("ExtraStateWh", r.ExtraStateWh); f("StateTable", r.StateTable);
    f("Salaried", r.Salaried); f("EicCode", r.EicCode); f("Reserved1", r.Reserved1);
    f("Reserved2", r.Reserved2);
  }
};

struct PaycheckRecord {
  static constexpr std::size_t kSize = 121;
  static constexpr std::int32_t kFreeSlot = -1;  // CheckDate of a free slot
  std::int32_t SSN = 0;
  FixedText<5> CheckNo;
  std::int32_t CheckDate = 0;
  std::int16_t Reserved1 = 0;
  std::int16_t Reserved2 = 0;
  float TotalHours = 0;
  float OvertimeHours = 0;
  float RegularPay = 0;
  float OvertimePay = 0;
  std::array<float, 4> OtherIncome{};
  MoneyColumns Amount{};

  template <class R, class F>
  static constexpr void ForEachField(R& r, F&& f) {
    f("SSN", r.SSN); f("CheckNo", r.CheckNo); f("CheckDate", r.CheckDate);
    f("Reserved1", r.Reserved1); f("Reserved2", r.Reserved2); f("TotalHours", r.TotalHours);
    f("OvertimeHours", r.OvertimeHours); f("RegularPay", r.RegularPay);
    f("OvertimePay", r.OvertimePay); f("OtherIncome", r.OtherIncome); f("Amount", r.Amount);
  }
};

struct ConfigRecord {
  static constexpr std::size_t kSize = 303;
  static constexpr float kNoLimit = 1e30f;
  FixedText<32> EmployerName1;
  FixedText<32> EmployerName2;
  FixedText<32> EmployerAddress;
  FixedText<32> EmployerCityStateZip;
  FixedText<15> FederalId;
  FixedText<15> StateId;
  std::int16_t PayPeriods = 0;
  std::array<std::int16_t, 4> OtherIncomeType{};
  std::array<std::int16_t, 4> DeductionType{};
  std::array<float, 4> DeductionLimit{};
  std::array<float, 4> DeductionPercent{};
  std::array<FixedText<7>, 4> LedgerTaxName{};
  std::array<float, 4> LedgerTaxLimit{};
  std::array<float, 4> LedgerTaxPercent{};
  std::int16_t Reserved1 = 0;
  FixedText<15> Reserved2;
  std::int16_t CheckType = 0;
  std::int16_t OvertimeAsExcess = 0;
  std::int16_t Reserved3 = 0;
  FixedText<9> Reserved4;
  FixedText<1> Reserved5;
  std::int16_t PrinterFont = 0;

  template <class R, class F>
  static constexpr void ForEachField(R& r, F&& f) {
    f("EmployerName1", r.EmployerName1); f("EmployerName2", r.EmployerName2);
    f("EmployerAddress", r.EmployerAddress); f("EmployerCityStateZip", r.EmployerCityStateZip);
    f("FederalId", r.FederalId); f("StateId", r.StateId); f("PayPeriods", r.PayPeriods);
    f("OtherIncomeType", r.OtherIncomeType); f("DeductionType", r.DeductionType);
    f("DeductionLimit", r.DeductionLimit); f("DeductionPercent", r.DeductionPercent);
    f("LedgerTaxName", r.LedgerTaxName); f("LedgerTaxLimit", r.LedgerTaxLimit);
    f("LedgerTaxPercent", r.LedgerTaxPercent); f("Reserved1", r.Reserved1);
    f("Reserved2", r.Reserved2); f("CheckType", r.CheckType);
    f("OvertimeAsExcess", r.OvertimeAsExcess); f("Reserved3", r.Reserved3);
    f("Reserved4", r.Reserved4); f("Reserved5", r.Reserved5); f("PrinterFont", r.PrinterFont);
  }
};

namespace detail {

// Walks a record's field list adding up widths, up to a wanted field (or to
// the end when none is wanted).
struct LayoutWalker {
  std::string_view wanted;
  std::size_t offset = 0;
  bool found = false;
  constexpr void Add(const char* name, std::size_t width) {
    if (!found && !wanted.empty() && name == wanted) found = true;
    if (!found) offset += width;
  }
  template <class T>
    requires std::is_arithmetic_v<T>
  constexpr void operator()(const char* name, const T&) { Add(name, sizeof(T)); }
  constexpr void operator()(const char* name, const Currency&) { Add(name, sizeof(std::int64_t)); }
  template <std::size_t N>
  constexpr void operator()(const char* name, const FixedText<N>&) { Add(name, N); }
  template <class T, std::size_t K>
  constexpr void operator()(const char* name, const std::array<T, K>& v) {
    Add(name, 0);
    for (const T& e : v) (*this)("", e);
  }
};

template <class Record>
constexpr LayoutWalker WalkLayout(std::string_view field) {
  Record r{};
  LayoutWalker w{field};
  Record::ForEachField(r, w);
  return w;
}

}  // namespace detail

// Byte offset of a field within its record, from the field list, so code
// that reads one field straight from file bytes cannot drift from the layout.
template <class Record>
constexpr std::size_t FieldOffset(std::string_view field) {
  const auto w = detail::WalkLayout<Record>(field);
  return w.found ? w.offset : Record::kSize;
}

// The widths of all fields added up; each layout is checked against its
// record length at compile time.
template <class Record>
constexpr std::size_t LayoutSize() {
  return detail::WalkLayout<Record>({}).offset;
}

// Records from and to their exact file bytes (little-endian, packed). A
// decoder reads any bytes at all; encoding what was decoded gives them back.
template <class Record>
std::array<std::uint8_t, Record::kSize> Encode(const Record& record);
template <class Record>
Record Decode(std::span<const std::uint8_t, Record::kSize> bytes);

// Decoding a blank (all-zero) record gives what a never-written record holds:
// zero numbers and empty text made of zero bytes.
template <class Record>
Record ZeroRecord() {
  std::array<std::uint8_t, Record::kSize> zeros{};
  return Decode<Record>(zeros);
}

}  // namespace kevo
