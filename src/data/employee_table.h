#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/payroll_data.h"
#include "money/currency.h"

namespace kevo {

// The rules of the employee table that do not depend on a window. Texts are
// Windows-1252 bytes, as the records hold them; positions are 1-based table
// indexes, as EmployeeTable and CurrentEmployee are.

// The number a Social Security field stands for: its characters other than
// "-" must be exactly nine (they are digits, as the field takes no other
// keys). Anything else gives nothing.
std::optional<std::int32_t> SsnFromText(std::string_view text);
// "000-00-0000", with leading zeros.
std::string SsnText(std::int32_t ssn);

// The last employee 1..EmployeeCount() whose SSN is ssn, 0 when none has it.
int LastEmployeeWithSsn(const PayrollData& data, std::int32_t ssn);
// Whether ssn may be saved: adding, no employee may hold it; changing the
// employee at position, no other one may.
bool SsnAvailable(const PayrollData& data, std::int32_t ssn, bool adding, int position);

// Upper case of Windows-1252 text: a-z and the accented letters.
std::string UpperCp1252(std::string_view text);

// Removes the employee at position, moving the later ones up; CurrentEmployee
// stays within the table. Paychecks are not touched.
void RemoveEmployee(PayrollData& data, int position);

// The first employee from position from on whose upper-cased Name contains
// fragment (already upper case), 0 when none does.
int FindEmployeeByName(const PayrollData& data, std::string_view fragment, int from);

// The sorting code a name suggests: the part after the first ". " (or after
// the first blank) followed by the part before it, at most 10 characters,
// upper case. "John Smith" gives "SMITHJOHN ", "J. Smith" gives "SMITHJ. ".
std::string DefaultSortCode(std::string_view name);

// The two-letter state code in a city, state and ZIP line: the last word
// before the trailing digits and marks. Nothing when that word is not two
// characters long. "Anytown, OH 43210" gives "OH".
std::optional<std::string> StateCodeFromLine(std::string_view line);

// Year-to-date sums of the nine money columns over the paychecks of ssn, and
// the sums over those of them in the quarter of the last paycheck on file.
struct EmployeeTotals {
  std::array<Currency, 9> quarter{};
  std::array<Currency, 9> year{};
};
Status ComputeEmployeeTotals(const PayrollData& data, std::int32_t ssn, EmployeeTotals& out);

}  // namespace kevo
