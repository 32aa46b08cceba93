/*
 * Checks the federal and state bracket tables as data, without computing a tax. One helper walks a
 * table's limits and rates, and it is fed the two federal tables and then each entry of
 * kStateTables. The other tests check the lookups: which table a code and status lead to, and
 * which codes exist with which rounding. The expected codes for dimes and dollars and the count of
 * 40 are written out here, so a new state has to be added here too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "payroll/federal_tables.h"
#include "payroll/state_tables.h"
#include "payroll/state_tax.h"

namespace kevo {
namespace {

// Brackets apply from the lowest limit upward, starting above the floor, and
// every table ends with the top limit so its top rate takes all the rest.
void ExpectWellFormed(const TaxTable& table, const std::string& name) {
  // An empty table must stop the check here, because back() below needs at least one bracket.
  ASSERT_FALSE(table.brackets.empty()) << name;
  // Starting from the floor puts the first limit under the same strict test as the later ones: a
  // limit equal to the floor or to its predecessor fails.
  float previous = table.floor;
  for (const Bracket& b : table.brackets) {
    EXPECT_GT(b.limit, previous) << name;
    EXPECT_GT(b.rate, 0.0f) << name;
    previous = b.limit;
  }
  EXPECT_EQ(table.brackets.back().limit, kTopLimit) << name;
  EXPECT_LT(table.brackets.back().rate, 1.0f) << name << ": the top rate is a rate, not a step";
}

TEST(TaxTables, FederalTablesAreWellFormed) {
  ExpectWellFormed(kFederalSingle, "federal single");
  ExpectWellFormed(kFederalMarried, "federal married");
}

TEST(TaxTables, StateTablesAreWellFormed) {
  for (const StateTableEntry& entry : kStateTables) {
    ExpectWellFormed(entry.table, std::string(entry.code) + " " + std::string(entry.statuses));
  }
}

TEST(TaxTables, EveryStatusOfACodeFindsExactlyOneTable) {
  std::set<std::string_view> codes;
  for (const StateTableEntry& entry : kStateTables) codes.insert(entry.code);
  for (std::string_view code : codes) {
    int defaults = 0;
    // Status letters already claimed for this code; insert() reports false for a repeated one, so
    // two entries that both list M fail in either order.
    std::set<char> named;
    for (const StateTableEntry& entry : kStateTables) {
      if (entry.code != code) continue;
      if (entry.statuses == "*") {
        ++defaults;
        continue;
      }
      for (char s : entry.statuses) EXPECT_TRUE(named.insert(s).second) << code << " names " << s << " twice";
    }
    EXPECT_EQ(defaults, 1) << code;
    for (std::string_view status : {"S", "M", "H", "2", "X", ""}) {
      EXPECT_NE(FindStateTable(code, status), nullptr) << code << " " << status;
    }
  }
}

TEST(TaxTables, StatusesPickTheirOwnTable) {
  // data() compares addresses, so equal figures in another array would not pass.
  EXPECT_EQ(FindStateTable("CA", "H")->brackets.data(), state_brackets::kCaHead);
  EXPECT_EQ(FindStateTable("CA", "M")->brackets.data(), state_brackets::kCa);
  EXPECT_EQ(FindStateTable("NJ", "H")->brackets.data(), state_brackets::kNjMarried);
  EXPECT_EQ(FindStateTable("NJ", "2")->brackets.data(), state_brackets::kNj);
  EXPECT_EQ(FindStateTable("KS", "X")->brackets.data(), state_brackets::kKs);
  EXPECT_EQ(FindStateTable("ZZ", "S"), nullptr);
}

TEST(TaxTables, FortyCodesEachWithItsRounding) {
  const auto codes = StateTaxCodes();
  EXPECT_EQ(codes.size(), 40u);
  EXPECT_EQ(std::set<std::string_view>(codes.begin(), codes.end()).size(), 40u);
  const std::set<std::string_view> dimes = {"CO", "NJ", "NM", "NY", "NX", "SC", "WI"};
  const std::set<std::string_view> dollars = {"HI", "ID", "KS", "ME", "MN", "MO", "OR", "UT", "VA"};
  for (std::string_view code : codes) {
    const StateRounding expected = dimes.count(code)     ? StateRounding::kDimes
                                   : dollars.count(code) ? StateRounding::kDollars
                                                         : StateRounding::kCents;
    EXPECT_EQ(StateRoundingOf(code), expected) << code;
  }
  // Every code with a table has a formula that can use it.
  for (const StateTableEntry& entry : kStateTables) {
    // The check runs one way: a code without a table passes, as a flat rate needs no brackets.
    EXPECT_NE(std::find(codes.begin(), codes.end(), entry.code), codes.end()) << entry.code;
  }
}

}  // namespace
}  // namespace kevo
