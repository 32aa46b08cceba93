#include "data/employee_edit.h"

#include <gtest/gtest.h>

#include "data/code_tables.h"

namespace kevo {
namespace {

using F = EmployeeFields;

EmployeeRecord Stored() {
  EmployeeRecord e;
  e.Name.Set("Jos\xE9 Ruiz");  // é in Windows-1252
  e.Address.Set("1 Main St");
  e.CityStateZip.Set("Anytown, OH 43210");
  e.SortCode.Set("RUIZJOSE");
  e.SSN = 12345678;
  e.PayRate = 10.1234f;
  e.Status.Set("M");
  e.Dependents = 2;
  e.Department = 3;
  e.MemoLine.Set("night shift");
  e.WhExempt = 1;
  e.ExtraFedWh = 12.5f;
  e.ExtraStateWh = -2.5f;
  e.StateTable.Set("OH");
  e.Salaried = 1;
  e.EicCode = kEicSpouseAlsoClaims;
  e.Reserved1.Set("XXXXXX");  // whatever an older program left there
  return e;
}

TEST(EmployeeEdit, FieldsShowTheStoredEmployee) {
  const EmployeeFields f = EmployeeEdit::FieldsOf(Stored(), true);
  EXPECT_EQ(f.text[F::kName], "Jos\xC3\xA9 Ruiz");  // UTF-8, no trailing blanks
  EXPECT_EQ(f.text[F::kCityStateZip], "Anytown, OH 43210");
  EXPECT_EQ(f.text[F::kSsn], "012-34-5678");
  EXPECT_EQ(f.text[F::kPayRate], "10.123");  // three decimals: two would not give it back
  EXPECT_EQ(f.text[F::kDependents], "2");
  EXPECT_EQ(f.text[F::kExtraFedWh], "12.5");
  EXPECT_EQ(f.text[F::kExtraStateWh], "-2.5");
  EXPECT_EQ(f.tick, (std::array<bool, F::kTickCount>{false, true, false, true, true, true}));
  // Without an advance-EIC deduction the EIC boxes stay clear.
  const EmployeeFields plain = EmployeeEdit::FieldsOf(Stored(), false);
  EXPECT_FALSE(plain.tick[F::kEic]);
  EXPECT_FALSE(plain.tick[F::kSpouseEic]);
}

TEST(EmployeeEdit, ChangedWhileAFieldDiffersFromWhatItShowed) {
  EmployeeEdit edit(true);
  edit.Show(Stored());
  EXPECT_FALSE(edit.Changed());

  edit.Set(F::kName, "Jose Ruiz");
  EXPECT_TRUE(edit.Changed());
  edit.Set(F::kName, "Jos\xC3\xA9 Ruiz");  // typed back as it was
  EXPECT_FALSE(edit.Changed());

  edit.Set(F::kFicaExempt, true);
  EXPECT_TRUE(edit.Changed());
  edit.Set(F::kFicaExempt, false);
  edit.Set(F::kPayRate, "10.12");
  EXPECT_TRUE(edit.Changed());

  // Showing him (or another) again starts over.
  edit.Show(Stored());
  EXPECT_FALSE(edit.Changed());

  // A new employee being typed is no stored employee to leave.
  edit.Clear();
  edit.Set(F::kName, "Bo Baker");
  EXPECT_FALSE(edit.Changed());

  // Hidden EIC boxes are not the user's change.
  EmployeeEdit plain(false);
  plain.Show(Stored());
  plain.Set(F::kEic, true);
  EXPECT_FALSE(plain.Changed());
}

TEST(EmployeeEdit, AnUntouchedEmployeeSavesAsStoredButForTheReservedBytes) {
  EmployeeEdit edit(true);
  edit.Show(Stored());
  const EmployeeRecord saved = edit.Record();
  const EmployeeRecord s = Stored();
  EXPECT_EQ(saved.Name, s.Name);
  EXPECT_EQ(saved.SortCode, s.SortCode);
  EXPECT_EQ(saved.SSN, s.SSN);
  EXPECT_EQ(saved.PayRate, s.PayRate);  // exact, not the 10.123 shown
  EXPECT_EQ(saved.Status, s.Status);
  EXPECT_EQ(saved.Dependents, 2);
  EXPECT_EQ(saved.Department, 3);
  EXPECT_EQ(saved.MemoLine, s.MemoLine);
  EXPECT_EQ(saved.WhExempt, 1);
  EXPECT_EQ(saved.FicaExempt, 0);
  EXPECT_EQ(saved.ExtraFedWh, 12.5f);
  EXPECT_EQ(saved.ExtraStateWh, -2.5f);
  EXPECT_EQ(saved.StateTable, s.StateTable);
  EXPECT_EQ(saved.Salaried, 1);
  EXPECT_EQ(saved.EicCode, kEicSpouseAlsoClaims);
  EXPECT_EQ(saved.Reserved1.Bytes(), (std::array<char, 6>{}));  // a fresh record's zero bytes

  // Without the deduction every save stores EicCode 0.
  EmployeeEdit plain(false);
  plain.Show(Stored());
  EXPECT_EQ(plain.Record().EicCode, kEicNotClaimed);
}

TEST(EmployeeEdit, TypedFieldsAreStoredByTheFieldRules) {
  EmployeeEdit edit(true);
  edit.Clear();
  edit.Set(F::kName, "John Smith");
  edit.Set(F::kSsn, "1-2-3-4-5-6-7-8-9");
  edit.Set(F::kStatus, " ");
  edit.Set(F::kDependents, "2.5");  // halves to even
  edit.Set(F::kPayRate, "10.125");
  edit.Set(F::kDepartment, "3.5");
  edit.Set(F::kExtraFedWh, "-1.5");
  edit.Set(F::kStateTable, "oh");
  edit.Set(F::kEic, true);
  EmployeeRecord e = edit.Record();
  EXPECT_EQ(e.SortCode.Str(), "SMITHJOHN");  // blank: from the name
  EXPECT_EQ(e.SSN, 123456789);
  EXPECT_EQ(e.Status.Str(), "S");
  EXPECT_EQ(e.Dependents, 2);
  EXPECT_EQ(e.PayRate, 10.125f);
  EXPECT_EQ(e.Department, 4);
  EXPECT_EQ(e.ExtraFedWh, -1.5f);
  EXPECT_EQ(e.StateTable.Str(), "OH");
  EXPECT_EQ(e.EicCode, kEicClaimed);

  edit.Set(F::kSortCode, "smith");  // a code of its own, upper-cased
  edit.Set(F::kStatus, "h");
  edit.Set(F::kSsn, "12345678");
  e = edit.Record();
  EXPECT_EQ(e.SortCode.Str(), "SMITH");
  EXPECT_EQ(e.Status.Str(), "H");
  EXPECT_EQ(e.SSN, 0);  // eight digits: no number (Save refuses it first)
}

TEST(EmployeeEdit, DerivingTheSortCodeFillsOnlyABlankOne) {
  EmployeeEdit edit;
  edit.Clear();
  edit.Set(F::kName, "J. Smith");
  EXPECT_TRUE(edit.DeriveSortCode());
  EXPECT_EQ(edit.Text(F::kSortCode), "SMITHJ. ");
  edit.Set(F::kName, "John Smith");
  EXPECT_FALSE(edit.DeriveSortCode());  // it has one now
  EXPECT_EQ(edit.Text(F::kSortCode), "SMITHJ. ");
  edit.Set(F::kSortCode, " ");
  EXPECT_TRUE(edit.DeriveSortCode());
  EXPECT_EQ(edit.Text(F::kSortCode), "SMITHJOHN ");
}

TEST(PositionAfterMove, TheOnesBetweenShiftOnePlace) {
  struct Case {
    int position, from, to, expected;
  } cases[] = {
      {5, 3, 7, 4},  // moved down past him: he moves up
      {7, 3, 7, 6},
      {8, 3, 7, 8},  // beyond: stays
      {2, 3, 7, 2},
      {1, 6, 1, 2},  // moved up past him: he moves down
      {5, 6, 1, 6},
      {7, 6, 1, 7},
      {3, 3, 7, 7},  // the moved one himself
      {4, 4, 4, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PositionAfterMove(c.position, c.from, c.to), c.expected) << c.position << " " << c.from << "->" << c.to;
}

}  // namespace
}  // namespace kevo
