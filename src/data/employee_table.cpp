/*
 * Holds the rules for Social Security numbers, sorting codes, name search, state codes and pay
 * totals, working on record bytes and the PayrollData passed in. RemoveEmployee is the one
 * function here that changes that data. Searches return a 1-based position, with 0 for not found,
 * so a result must be tested before it is used as an index. UpperCp1252 underlies the text rules,
 * which makes upper case the common form for codes and comparisons.
 */
#include "data/employee_table.h"

#include <cstdio>

namespace kevo {

namespace {

unsigned char UpperByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // The accented capitals lie 32 below their small letters, as in ASCII: 0xE9 becomes 0xC9. The
  // letters in the switch do not follow that distance.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);  // à..þ, not ÷
  switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
  }
}

}  // namespace

std::optional<std::int32_t> SsnFromText(std::string_view text) {
  std::int32_t number = 0;
  int count = 0;
  for (char c : text) {
    if (c == '-') continue;
    // The tenth digit is refused before it is added, so number never exceeds 999999999 and cannot
    // overflow.
    if (c < '0' || c > '9' || ++count > 9) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (count != 9) return std::nullopt;
  return number;
}

// Digit by digit rather than through a printf format: listings print one
// for every employee.
std::string SsnText(std::int32_t ssn) {
  long n = ssn < 0 ? 0 : ssn;
  std::string text = "000-00-0000";
  // Filling from the right gives the leading zeros: 12345678 becomes "012-34-5678". A negative
  // number prints as zero.
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == '-') continue;
    text[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return text;
}

int LastEmployeeWithSsn(const PayrollData& data, std::int32_t ssn) {
  // Counting down makes the highest position win when several employees share a number.
  for (int i = data.EmployeeCount(); i >= 1; --i)
    if (data.EmployeeTable(i).SSN == ssn) return i;
  return 0;
}

bool SsnAvailable(const PayrollData& data, std::int32_t ssn, bool adding, int position) {
  const int holder = LastEmployeeWithSsn(data, ssn);
  return holder == 0 || (!adding && holder == position);
}

std::string UpperCp1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(UpperByte(static_cast<unsigned char>(c)));
  return out;
}

void RemoveEmployee(PayrollData& data, int position) {
  if (position < 1 || position > data.EmployeeCount()) return;
  data.EmployeeTable.Remove(position);
  // Removing the last of five while it is current leaves 4, and removing the only employee leaves
  // 0. Otherwise the number stays, though the employee behind it may have moved up.
  if (data.CurrentEmployee > data.EmployeeCount()) data.CurrentEmployee = data.EmployeeCount();
}

int FindEmployeeByName(const PayrollData& data, std::string_view fragment, int from) {
  // An empty fragment would match every name. To find the next match, pass the last result plus
  // one; the search does not wrap round.
  if (fragment.empty()) return 0;
  for (int i = from < 1 ? 1 : from; i <= data.EmployeeCount(); ++i)
    if (UpperCp1252(data.EmployeeTable(i).Name.View()).find(fragment) != std::string::npos) return i;
  return 0;
}

std::string DefaultSortCode(std::string_view name) {
  // Positions count from 1 here, as the rule is stated.
  std::size_t start;
  if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
    // Skips the dot and the blank after it. In "J. Smith" the dot has index 1, so start is 4, the
    // S. A dot wins over a blank: "John Q. Smith" gives "SMITHJOHN ".
    start = dot + 1 + 2;
  } else {
    const std::size_t blank = name.find(' ');
    start = blank == std::string_view::npos ? 1 : blank + 1 + 1;
  }
  std::string code;
  // When a dot ends the name, as in "Smith Jr.", start lies past the end; this part stays empty
  // and the next line supplies the whole name.
  if (start <= name.size()) code = std::string(name.substr(start - 1, 10));
  code += name.substr(0, std::min(start - 1, name.size()));
  return UpperCp1252(std::string_view(code).substr(0, 10));
}

std::optional<std::string> StateCodeFromLine(std::string_view line) {
  // 1-based positions; the character at position p is line[p - 1].
  auto at = [&line](std::size_t p) { return static_cast<unsigned char>(line[p - 1]); };
  std::size_t n = line.size();
  while (n > 3 && at(n) < 58) --n;  // digits, blanks and marks of the ZIP code
  // For "Anytown, OH 43210" n has stopped at 11, the H, and m goes back to 9, the blank before the
  // O. The floor of 3 keeps both loops from reading before the start of a short line.
  std::size_t m = n;
  while (m > 3 && at(m) > ' ') --m;
  // Only the length is tested, not whether the two characters name a state.
  if (n - m != 2) return std::nullopt;
  return UpperCp1252(line.substr(m, 2));
}

Status ComputeEmployeeTotals(const PayrollData& data, std::int32_t ssn, EmployeeTotals& out) {
  out = EmployeeTotals{};
  if (data.PaycheckCount() < 1) return Status::Ok();
  // The quarter is that of the last paycheck of anyone, so an employee not paid in it gets zero
  // quarter sums. The count test above ensures that paycheck exists.
  const int quarter = QuarterOf(data, data.PaycheckCount());
  for (int i = 1; i <= data.PaycheckCount(); ++i) {
    // The index holds the SSN, so other employees' records are never read.
    if (data.PaycheckIndex(i).SSN != ssn) continue;
    PaycheckRecord check;
    // On a failed read, out keeps the sums so far; use it only when the status is ok.
    if (Status s = ReadPaycheck(data, i, check); !s.ok()) return s;
    const bool inQuarter = QuarterOf(data, i) == quarter;
    for (std::size_t c = 0; c < check.Amount.size(); ++c) {
      out.year[c] += check.Amount[c];
      if (inQuarter) out.quarter[c] += check.Amount[c];
    }
  }
  return Status::Ok();
}

}  // namespace kevo
