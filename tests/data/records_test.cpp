/*
 * Pins the byte layout of the employee, paycheck and configuration records, along with the text
 * conversion, the trimming of fixed-width fields and some code table entries. The layout tests
 * fill a record, turn it into bytes through Encode, and compare ranges cut out by offset with
 * literal bytes. Other tests go the opposite way, from raw bytes to a record or field and, for
 * whole records, back again. Each test builds its own values, so their order does not matter. A
 * failing offset means that existing data files would be read wrongly.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/code_tables.h"
#include "data/cp1252.h"
#include "data/records.h"

namespace kevo {
namespace {

// Copies the fixed-size array from Encode into a vector, so that records of different sizes can
// share Slice and be compared with B literals.
template <class Record>
std::vector<std::uint8_t> Bytes(const Record& r) {
  const auto a = Encode(r);
  return {a.begin(), a.end()};
}

// The range is not checked: from + n must not exceed the size of v. The field offset tests assert
// the record size before they slice.
std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& v, std::size_t from, std::size_t n) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(from + n)};
}

using B = std::vector<std::uint8_t>;

TEST(Records, EncodingExamples) {
  PaycheckRecord check;
  check.CheckDate = 35079;  // 15 January 1996
  check.Amount[0] = *Currency::Parse("1234.56");
  check.SSN = 123456789;
  auto bytes = Bytes(check);
  // Numbers are stored low byte first: 35079 is 0x8907, giving 07 89 00 00.
  EXPECT_EQ(Slice(bytes, 9, 4), (B{0x07, 0x89, 0x00, 0x00}));
  // An amount is a 64-bit count of ten-thousandths: 1234.56 becomes 12345600, or 0xBC6100, with no
  // rounding through a float.
  EXPECT_EQ(Slice(bytes, 49, 8), (B{0x00, 0x61, 0xbc, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Slice(bytes, 0, 4), (B{0x15, 0xcd, 0x5b, 0x07}));
  check.CheckDate = PaycheckRecord::kFreeSlot;
  // The free slot marker takes the place of the date and fills its four bytes with ones, which is
  // -1 as a signed number.
  EXPECT_EQ(Slice(Bytes(check), 9, 4), (B{0xff, 0xff, 0xff, 0xff}));

  EmployeeRecord employee;
  employee.PayRate = 7.25f;
  employee.SSN = 123456789;
  auto eb = Bytes(employee);
  EXPECT_EQ(Slice(eb, 110, 4), (B{0x00, 0x00, 0xe8, 0x40}));
  EXPECT_EQ(Slice(eb, 106, 4), (B{0x15, 0xcd, 0x5b, 0x07}));
}

// Every field at the offset of the file layout: each field gets a distinct
// marker value and the marker is looked for at its offset.
TEST(Records, EmployeeFieldOffsets) {
  EmployeeRecord r;
  r.Name.Set("N");
  r.Address.Set("A");
  r.CityStateZip.Set("C");
  r.SortCode.Set("SORTCODE12");
  // Four different bytes, so both a wrong byte order and a shift by one byte would show.
  r.SSN = 0x01020304;
  r.PayRate = 1.0f;  // 00 00 80 3f
  r.Status.Set("M");
  r.Dependents = 0x0506;
  r.Department = 0x0708;
  r.MemoLine.Set("memo");
  r.FicaExempt = 1;
  r.WhExempt = 2;
  r.ExEmployee = 3;
  r.ExtraFedWh = 2.0f;    // 00 00 00 40
  r.ExtraStateWh = 4.0f;  // 00 00 80 40
  r.StateTable.Set("NY");
  r.Salaried = 4;
  r.EicCode = 5;
  r.Reserved1.Set("RSV");
  r.Reserved2 = Currency::FromRaw(0x0102030405060708);
  const auto b = Bytes(r);
  ASSERT_EQ(b.size(), 193u);
  EXPECT_EQ(b[0], 'N');
  // The rest of a text field is filled with blanks, not zero bytes.
  EXPECT_EQ(b[1], ' ');
  EXPECT_EQ(b[32], 'A');
  EXPECT_EQ(b[64], 'C');
  EXPECT_EQ(Slice(b, 96, 10), (B{'S', 'O', 'R', 'T', 'C', 'O', 'D', 'E', '1', '2'}));
  EXPECT_EQ(Slice(b, 106, 4), (B{4, 3, 2, 1}));
  EXPECT_EQ(Slice(b, 110, 4), (B{0, 0, 0x80, 0x3f}));
  EXPECT_EQ(b[114], 'M');
  // The two 16-bit numbers follow the one-byte status at the odd offset 115. The layout is packed;
  // alignment padding would move everything after it.
  EXPECT_EQ(Slice(b, 115, 4), (B{6, 5, 8, 7}));
  EXPECT_EQ(Slice(b, 119, 4), (B{'m', 'e', 'm', 'o'}));
  EXPECT_EQ(Slice(b, 159, 6), (B{1, 0, 2, 0, 3, 0}));
  EXPECT_EQ(Slice(b, 165, 8), (B{0, 0, 0, 0x40, 0, 0, 0x80, 0x40}));
  EXPECT_EQ(Slice(b, 173, 2), (B{'N', 'Y'}));
  EXPECT_EQ(Slice(b, 175, 4), (B{4, 0, 5, 0}));
  EXPECT_EQ(Slice(b, 179, 6), (B{'R', 'S', 'V', ' ', ' ', ' '}));
  EXPECT_EQ(Slice(b, 185, 8), (B{8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(Records, PaycheckAndConfigFieldOffsets) {
  PaycheckRecord p;
  p.CheckNo.Set("1001");
  p.Reserved1 = 0x0102;
  p.Reserved2 = 0x0304;
  p.TotalHours = 1.0f;
  p.OvertimeHours = 2.0f;
  p.RegularPay = 4.0f;
  p.OvertimePay = 8.0f;  // 00 00 00 41
  // Setting just the first and last element pins both ends of the array: offsets 33 and 33 + 3 * 4
  // = 45.
  p.OtherIncome = {1.0f, 0, 0, 2.0f};
  p.Amount[8] = Currency::FromRaw(0x11);
  const auto pb = Bytes(p);
  ASSERT_EQ(pb.size(), 121u);
  EXPECT_EQ(Slice(pb, 4, 5), (B{'1', '0', '0', '1', ' '}));
  EXPECT_EQ(Slice(pb, 13, 4), (B{2, 1, 4, 3}));
  EXPECT_EQ(Slice(pb, 17, 16), (B{0, 0, 0x80, 0x3f, 0, 0, 0, 0x40, 0, 0, 0x80, 0x40, 0, 0, 0, 0x41}));
  EXPECT_EQ(Slice(pb, 33, 4), (B{0, 0, 0x80, 0x3f}));
  EXPECT_EQ(Slice(pb, 45, 4), (B{0, 0, 0, 0x40}));
  // The last of nine amounts starts at 49 + 8 * 8 = 113 and its eight bytes end the record at 121.
  EXPECT_EQ(pb[49 + 64], 0x11);

  ConfigRecord c;
  c.EmployerName1.Set("E1");
  c.EmployerName2.Set("E2");
  c.EmployerAddress.Set("EA");
  c.EmployerCityStateZip.Set("EC");
  c.FederalId.Set("F");
  c.StateId.Set("S");
  c.PayPeriods = 52;
  c.OtherIncomeType = {8, 1, 2, 3};
  c.DeductionType = {2, 9, 10, 4};
  c.DeductionLimit[0] = 1.0f;
  c.DeductionPercent[0] = 2.0f;
  c.LedgerTaxName[1].Set("FUTA");
  c.LedgerTaxLimit[0] = 4.0f;
  c.LedgerTaxPercent[3] = 1.0f;
  c.Reserved1 = 7;
  c.Reserved2.Set("R2");
  c.CheckType = 5;
  c.OvertimeAsExcess = 1;
  c.Reserved3 = 9;
  c.Reserved4.Set("R4");
  c.Reserved5.Set("X");
  c.PrinterFont = 0x0203;
  const auto cb = Bytes(c);
  ASSERT_EQ(cb.size(), 303u);
  EXPECT_EQ(cb[0], 'E');
  // The four employer lines all begin with 'E', so from here on the second character is checked,
  // one past the start of each 32-byte field: 32 + 1, 64 + 1, 96 + 1.
  EXPECT_EQ(cb[33], '2');
  EXPECT_EQ(cb[65], 'A');
  EXPECT_EQ(cb[97], 'C');
  EXPECT_EQ(cb[128], 'F');
  EXPECT_EQ(cb[143], 'S');
  EXPECT_EQ(Slice(cb, 158, 2), (B{52, 0}));
  EXPECT_EQ(Slice(cb, 160, 8), (B{8, 0, 1, 0, 2, 0, 3, 0}));
  EXPECT_EQ(Slice(cb, 168, 8), (B{2, 0, 9, 0, 10, 0, 4, 0}));
  EXPECT_EQ(Slice(cb, 176, 4), (B{0, 0, 0x80, 0x3f}));
  EXPECT_EQ(Slice(cb, 192, 4), (B{0, 0, 0, 0x40}));
  // Each tax name takes seven bytes, so entry 1 starts at 208 + 7. Four of them end at 236, where
  // the limits begin.
  EXPECT_EQ(Slice(cb, 208 + 7, 7), (B{'F', 'U', 'T', 'A', ' ', ' ', ' '}));
  EXPECT_EQ(Slice(cb, 236, 4), (B{0, 0, 0x80, 0x40}));
  EXPECT_EQ(Slice(cb, 252 + 12, 4), (B{0, 0, 0x80, 0x3f}));
  EXPECT_EQ(Slice(cb, 268, 2), (B{7, 0}));
  EXPECT_EQ(Slice(cb, 270, 2), (B{'R', '2'}));
  EXPECT_EQ(Slice(cb, 285, 6), (B{5, 0, 1, 0, 9, 0}));
  EXPECT_EQ(Slice(cb, 291, 2), (B{'R', '4'}));
  EXPECT_EQ(cb[300], 'X');
  // The last field ends at 301 + 2 = 303, the full record size.
  EXPECT_EQ(Slice(cb, 301, 2), (B{3, 2}));
}

TEST(Records, TextIsCutPaddedAndZeroBytesReadEmpty) {
  EmployeeRecord r;
  r.SortCode.Set("ABCDEFGHIJKL");  // 12 characters into 10
  EXPECT_EQ(r.SortCode.Str(), "ABCDEFGHIJ");
  r.Name.Set("Ann  ");
  EXPECT_EQ(r.Name.Str(), "Ann");

  const EmployeeRecord blank = ZeroRecord<EmployeeRecord>();
  EXPECT_TRUE(blank.Name.Empty());
  EXPECT_TRUE(blank.Status.Empty());
  EXPECT_EQ(blank.SSN, 0);
  // A zero-byte field is written back as the zero bytes it was.
  const auto again = Encode(blank);
  // Padding with blanks on the way out would change the file bytes of a record that nobody edited.
  EXPECT_TRUE(std::all_of(again.begin(), again.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(Records, DecodeEncodeIsExactForAnyBytes) {
  std::array<std::uint8_t, PaycheckRecord::kSize> bytes{};
  // The factor 37 is odd, so no value repeats within the 121 bytes and two swapped fields cannot
  // go unnoticed.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
  // Includes a NaN with a payload in a float field: kept bit for bit.
  bytes[17] = 0x01;
  bytes[18] = 0x00;
  bytes[19] = 0xc0;
  bytes[20] = 0x7f;
  // The comparison is on bytes because a NaN is not equal even to itself.
  EXPECT_EQ(Encode(Decode<PaycheckRecord>(bytes)), bytes);
}

TEST(Cp1252, ConvertsBothWays) {
  EXPECT_EQ(Cp1252ToUtf8("Caf\xe9 \x80 \x93x\x94"), "Café € “x”");
  EXPECT_EQ(Utf8ToCp1252("Café € “x”"), "Caf\xe9 \x80 \x93x\x94");
  // No Windows-1252 form, or malformed: one '?' each.
  EXPECT_EQ(Utf8ToCp1252("a\xe4\xb8\xad" "b"), "a?b");      // U+4E2D
  // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(Utf8ToCp1252("a\xf0\x9f\x98\x80" "b"), "a?b");  // U+1F600
  EXPECT_EQ(Utf8ToCp1252("a\xc3"), "a?");                  // cut short
  // Only the lead byte is replaced; '(' is no continuation byte and is kept as a character of its
  // own.
  EXPECT_EQ(Utf8ToCp1252("a\xc3(b"), "a?(b");              // bad continuation
  // The round trip includes the few byte values to which Windows-1252 assigns no character; they
  // must come back unchanged as well.
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << b;
  }
  FixedText<4> t;
  // The width counts converted bytes. "Zoë!x" is five of them, cut to four; cutting the UTF-8 form
  // at four bytes would already lose the '!'.
  t.SetUtf8("Zoë!x");
  EXPECT_EQ(t.Str(), "Zo\xeb!");
  EXPECT_EQ(t.Utf8(), "Zoë!");
}

// A field's value is its bytes without the blanks and zero bytes at its
// end, whichever mix of them and however many, and with those inside it.
TEST(FixedText, ViewDropsTrailingBlanksAndZerosOnly) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;  // the field's 20 bytes, blank-padded
    std::string view;
  };
  // The s suffix keeps the zero bytes inside a literal; without it the string would end at the
  // first one.
  const Case cases[] = {
      {"", ""},
      {std::string(20, '\0'), ""},
      {"A", "A"},
      {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},        // eight blanks after it
      {"ABCDEFGHIJK", "ABCDEFGHIJK"},          // nine
      {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},      // seven
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
      {"NAME \0 \0\0\0  \0 \0\0"s, "NAME"},
      {"AB\0 CD"s, "AB\0 CD"s},
      {"ABCD" + std::string(8, '\0') + "E", "ABCD" + std::string(8, '\0') + "E"},
      {"X!" + std::string(18, '\0'), "X!"},
  };
  for (const Case& c : cases) {
    FixedText<20> field;
    // Writes the raw bytes past Set, as they would stand in a file. What the copy does not reach
    // keeps the blanks of a new field, and a case may hold at most 20 bytes.
    std::copy(c.bytes.begin(), c.bytes.end(), field.Bytes().begin());
    EXPECT_EQ(field.View(), c.view) << c.bytes;
  }
}

// Spot checks at fixed positions: an entry added or removed ahead of one of them would shift the
// names after it.
TEST(CodeTables, NamesByIndex) {
  EXPECT_EQ(IncomeNames[8], "Other Inc");
  EXPECT_EQ(IncomeNames[12], "Vacation");
  EXPECT_EQ(DeductionNames[2], "State WH");
  EXPECT_EQ(DeductionNames[10], "Adv EIC");
  EXPECT_EQ(TaxNames[3], "Medicare");
}

}  // namespace
}  // namespace kevo
