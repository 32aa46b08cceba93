/*
 * Turns a stored employee into box texts and ticks, follows the edits and builds the record to
 * save. Show fills two equal copies of the fields: shown_ stays as the reference while Set and
 * DeriveSortCode change now_. Changed compares the two, and Record uses the same comparison to
 * keep exact numbers. After a save, Show has to be called with the new record, or both would still
 * measure against the old one.
 */
#include "data/employee_edit.h"

#include <string_view>
#include <utility>

#include "data/code_tables.h"
#include "data/cp1252.h"
#include "data/employee_table.h"
#include "money/money_text.h"
#include "money/number_input.h"

namespace kevo {

namespace {

using F = EmployeeFields;

std::string Cp(const std::string& utf8) { return Utf8ToCp1252(utf8); }

// Two or more blanks are not a blank code here and would be kept as typed.
bool BlankCode(const std::string& text) { return text.empty() || text == " "; }

bool OnlyBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

// Flags tick only on the exact value 1. Any EIC code other than kEicNotClaimed ticks the first EIC
// box, so a value that is neither of the claimed codes is saved as kEicClaimed.
EmployeeFields EmployeeEdit::FieldsOf(const EmployeeRecord& e, bool eicEnabled) {
  EmployeeFields f;
  f.text[F::kName] = e.Name.Utf8();
  f.text[F::kAddress] = e.Address.Utf8();
  f.text[F::kCityStateZip] = e.CityStateZip.Utf8();
  f.text[F::kSortCode] = e.SortCode.Utf8();
  f.text[F::kSsn] = SsnText(e.SSN);
  f.text[F::kStatus] = e.Status.Utf8();
  f.text[F::kDependents] = std::to_string(e.Dependents);
  f.text[F::kPayRate] = RateText(e.PayRate);
  f.text[F::kDepartment] = std::to_string(e.Department);
  f.text[F::kMemoLine] = e.MemoLine.Utf8();
  f.text[F::kExtraFedWh] = GeneralText(e.ExtraFedWh);
  f.text[F::kExtraStateWh] = GeneralText(e.ExtraStateWh);
  f.text[F::kStateTable] = e.StateTable.Utf8();
  f.tick[F::kFicaExempt] = e.FicaExempt == 1;
  f.tick[F::kWhExempt] = e.WhExempt == 1;
  f.tick[F::kExEmployee] = e.ExEmployee == 1;
  f.tick[F::kSalaried] = e.Salaried == 1;
  f.tick[F::kEic] = eicEnabled && e.EicCode != kEicNotClaimed;
  f.tick[F::kSpouseEic] = eicEnabled && e.EicCode == kEicSpouseAlsoClaims;
  return f;
}

void EmployeeEdit::Show(const EmployeeRecord& e) {
  stored_ = e;
  shown_ = now_ = FieldsOf(e, eicEnabled_);
}

// With stored_ empty, Changed gives false whatever is typed, and Record reads every number from
// its text.
void EmployeeEdit::Clear() {
  stored_.reset();
  shown_ = now_ = EmployeeFields{};
}

void EmployeeEdit::Set(EmployeeFields::Text field, std::string utf8) { now_.text[field] = std::move(utf8); }
void EmployeeEdit::Set(EmployeeFields::Tick field, bool on) { now_.tick[field] = on; }

bool EmployeeEdit::DeriveSortCode() {
  if (!BlankCode(now_.text[F::kSortCode])) return false;  // a code of its own is kept
  // The name goes through Windows-1252 and back because the rule cuts at ten bytes; cutting UTF-8
  // could split an accented letter.
  const std::string code = Cp1252ToUtf8(DefaultSortCode(Cp(now_.text[F::kName])));
  // An empty name suggests an empty code, so an empty box is left alone, while a single blank
  // becomes empty and counts as a change.
  if (code == now_.text[F::kSortCode]) return false;
  now_.text[F::kSortCode] = code;
  return true;
}

bool EmployeeEdit::Changed() const {
  if (!stored_) return false;
  if (now_.text != shown_.text) return true;
  // Hidden EIC boxes hold nothing a save would keep.
  const int ticks = eicEnabled_ ? F::kTickCount : F::kEic;
  // Stopping at kEic skips both EIC boxes only because they are the last two values of Tick; a new
  // tick has to go before them.
  for (int i = 0; i < ticks; ++i)
    if (now_.tick[static_cast<std::size_t>(i)] != shown_.tick[static_cast<std::size_t>(i)]) return true;
  return false;
}

EmployeeRecord EmployeeEdit::Record() const {
  const EmployeeFields& f = now_;
  // A number box still showing the stored value gives that value exactly.
  auto number = [&](F::Text field, float EmployeeRecord::*stored) {
    // The comparison is on the text, so typing the old figure back restores the stored float bit
    // for bit. Any other spelling of the same amount is parsed anew.
    if (stored_ && f.text[field] == shown_.text[field]) return (*stored_).*stored;
    return static_cast<float>(NumberValue(Cp(f.text[field])));
  };

  // Nothing is carried over from stored_ except the numbers above, so a new record field that must
  // survive a save has to be set here.
  EmployeeRecord e = ZeroRecord<EmployeeRecord>();
  e.Name.SetUtf8(f.text[F::kName]);
  e.Address.SetUtf8(f.text[F::kAddress]);
  e.CityStateZip.SetUtf8(f.text[F::kCityStateZip]);
  const std::string code = BlankCode(f.text[F::kSortCode]) ? DefaultSortCode(Cp(f.text[F::kName]))
                                                            : Cp(f.text[F::kSortCode]);
  e.SortCode.Set(UpperCp1252(code));
  // Zero also stands for unreadable text here, so the caller cannot tell the two apart from the
  // record.
  e.SSN = SsnFromText(Cp(f.text[F::kSsn])).value_or(0);
  e.PayRate = number(F::kPayRate, &EmployeeRecord::PayRate);
  const std::string status = Cp(f.text[F::kStatus]);
  e.Status.Set(OnlyBlanks(status) ? std::string("S") : UpperCp1252(status));
  e.Dependents = IntegerValue(Cp(f.text[F::kDependents]));
  e.Department = IntegerValue(Cp(f.text[F::kDepartment]));
  e.MemoLine.SetUtf8(f.text[F::kMemoLine]);
  e.FicaExempt = f.tick[F::kFicaExempt] ? 1 : 0;
  e.WhExempt = f.tick[F::kWhExempt] ? 1 : 0;
  e.ExEmployee = f.tick[F::kExEmployee] ? 1 : 0;
  e.ExtraFedWh = number(F::kExtraFedWh, &EmployeeRecord::ExtraFedWh);
  e.ExtraStateWh = number(F::kExtraStateWh, &EmployeeRecord::ExtraStateWh);
  // Converting first makes one character one byte, so the cut at two keeps two whole characters.
  e.StateTable.Set(UpperCp1252(Cp(f.text[F::kStateTable]).substr(0, 2)));
  e.Salaried = f.tick[F::kSalaried] ? 1 : 0;
  // The spouse box counts only together with the first one; ticked alone it stores kEicNotClaimed.
  e.EicCode = !eicEnabled_ || !f.tick[F::kEic] ? kEicNotClaimed
              : f.tick[F::kSpouseEic]          ? kEicSpouseAlsoClaims
                                               : kEicClaimed;
  return e;
}

// Moving 2 to 5 turns 3, 4 and 5 into 2, 3 and 4; moving 5 to 2 turns 2, 3 and 4 into 3, 4 and 5.
// Positions outside the span stay, and so does everything when from equals to.
int PositionAfterMove(int position, int from, int to) {
  if (position == from) return to;
  if (from < position && position <= to) return position - 1;
  if (to <= position && position < from) return position + 1;
  return position;
}

}  // namespace kevo
