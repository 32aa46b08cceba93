#include <gtest/gtest.h>

#include <string>

#include "calc/calculator.h"

namespace kevo {
namespace {

using Outcome = Calculator::Outcome;

// Keys as typed: "\b" Backspace, "\r" Enter, "\x1b" Escape, "/" divide.
struct Typed {
  int beeps = 0;
  bool closed = false;
  Outcome last = Outcome::kShown;
};

Typed Type(Calculator& calc, const std::string& keys) {
  Typed typed;
  for (char key : keys) {
    typed.last = calc.Press(static_cast<unsigned char>(key));
    if (typed.last == Outcome::kBeep) ++typed.beeps;
    if (typed.last == Outcome::kClose) typed.closed = true;
  }
  return typed;
}

struct Sequence {
  const char* keys;
  const char* display;
  const char* func;
  int beeps;
};

// Each row from a freshly loaded (cleared) calculator.
TEST(Calculator, Sequences) {
  const Sequence cases[] = {
      {"12+3=", "15.", "=", 0},
      {"12+3=*2=", "30.", "=", 0},       // the result is the first operand: 15 x 2
      {"12+3=X2=", "30.", "=", 0},
      {"12+3=x2=", "30.", "=", 0},
      {"1+2+", "3.", "+", 0},            // chained: 1 + 2 shown at the second +
      {"1+2+4=", "7.", "=", 0},
      {"C-5", "-5.", "", 0},             // after Clear a minus starts a negative number
      {"-5", "-5.", "", 0},              // from load: the minus changes the sign of 0.
      {"--", "0.", "", 0},               // from load the sign toggles back
      {"C--", "-0.", "", 0},             // after Clear each minus starts the number anew
      {"-5+8=", "3.", "=", 0},           // -5 + 8
      {"12+-5=", "7.", "=", 0},          // 12 + (-5)
      {"12+3=-5=", "10.", "=", 0},       // 15 - 5
      {"20-7=", "13.", "=", 0},
      {"7/0=", "Overflow     ", "=", 1},
      {"0/5=", "Overflow     ", "=", 1},  // a zero dividend fails too
      {"5/0=", "Overflow     ", "=", 1},
      {"7/0=5", "5.", "", 1},            // the key after an overflow starts cleared
      {"C=", "0.", "=", 0},
      {"=", "0.", "=", 0},
      {"12+3==", "0.", "", 0},           // "=" twice clears
      {"==", "0.", "", 0},
      {"12\b", "0.", "", 0},             // the whole entry goes
      {"12+\b=", "12.", "=", 0},         // 12 + 0: Backspace counts as an entry
      {"12+3=\b", "0.", "", 0},          // Backspace on a result clears
      {"12+3=C", "0.", "", 0},
      {"12+3=c", "0.", "", 0},
      {"5.25", "5.25", "", 0},
      {"5.251", "5.25", "", 1},          // no third decimal
      {"5.2.5", "5.25", "", 0},          // a second point changes nothing
      {"88888888", "88888888.", "", 0},
      {"888888888", "88888888.", "", 1},  // 888,888,888 > 99,999,999.99
      {"99999999.99", "99999999.99", "", 0},
      {"99999999.999", "99999999.99", "", 1},
      {"-12345678.9", "-12345678.9", "", 0},   // 11 characters
      {"-12345678.99", "-12345678.9", "", 1},  // 12 characters
      {"5.0", "5.0", "", 0},             // a typed trailing zero stays visible
      {"5.10", "5.10", "", 0},
      {"5.00", "5.00", "", 0},
      {"5.001", "5.00", "", 1},          // still no third decimal after 5.00
      {"5.103", "5.10", "", 1},
      {"10.05", "10.05", "", 0},
      {"100.0", "100.0", "", 0},
      {"0.03", "0.03", "", 0},
      {"-.05", "-0.05", "", 0},          // the minus survives the zero
      {"-0", "-0.", "", 0},
      {"2+3=.5", "0.5", "", 0},          // a point typed after a result counts
      {"12+.5=", "12.5", "=", 0},
      {"10x3=", "30.", "=", 0},
      {"1.5x0.03=", "0.05", "=", 0},     // 0.045 -> floor(4.5 + 0.5) / 100 = 0.05
      {"-1.5x0.03=", "-0.04", "=", 0},   // -0.045 -> floor(-4.5 + 0.5) / 100 = -0.04
      {"2.5x2.5=", "6.25", "=", 0},
      {"0.33x0.5=", "0.17", "=", 0},     // 0.165 -> floor(16.5 + 0.5) / 100
      {"10/3=", "3.33", "=", 0},         // floor(333.33 + 0.5) / 100
      {"2/3=", "0.67", "=", 0},          // floor(66.67 + 0.5) / 100
      {"-2/3=", "-0.67", "=", 0},        // floor(-66.67 + 0.5) = -67
      {"1/8=", "0.13", "=", 0},          // floor(12.5 + 0.5) / 100
      {"10/4=", "2.5", "=", 0},
      {"20000x5000=", "Overflow     ", "=", 1},        // 100,000,000.00
      {"99999999x99999999=", "Overflow     ", "=", 1},
      {"99999999.99+0.01=", "Overflow     ", "=", 1},  // 100,000,000.00
      {"99999999.99+0=", "99999999.99", "=", 0},
      {"10-3-2=", "5.", "=", 0},         // after digits "-" subtracts: 10 - 3 = 7, 7 - 2
      {"10-3-", "7.", "-", 0},
      {"5+=", "5.", "=", 0},             // no second entry: the accumulator stays 5
      {"3=+4=", "7.", "=", 0},           // an operator after "=" goes on from the result
      {"12+3=5+1=", "6.", "=", 0},       // a digit after "=" starts over: 5 + 1
      {"-5x-2=", "10.", "=", 0},         // -5 x -2
      {"1.5+1.25=", "2.75", "=", 0},
      {"100/3/3=", "11.11", "=", 0},     // 33.33 / 3 = 11.11 -> floor(1111 + 0.5) / 100
      {"5a", "5.", "", 1},               // any other key beeps
      {"5#", "5.", "", 1},
  };
  for (const Sequence& c : cases) {
    Calculator calc;
    Typed typed = Type(calc, c.keys);
    EXPECT_EQ(calc.Display(), c.display) << c.keys;
    EXPECT_EQ(calc.Func(), c.func) << c.keys;
    EXPECT_EQ(typed.beeps, c.beeps) << c.keys;
    EXPECT_FALSE(typed.closed) << c.keys;
  }
}

TEST(Calculator, StartsCleared) {
  Calculator calc;
  EXPECT_EQ(calc.Display(), "0.");
  EXPECT_EQ(calc.Func(), "");
  EXPECT_EQ(calc.DisplayColor(), CalcColor::kWhite);
  EXPECT_EQ(calc.Stage(), 0);
  EXPECT_EQ(calc.Last(), Calculator::LastKind::kNone);
  EXPECT_EQ(calc.PendingOp(), "");
  EXPECT_FALSE(calc.DecimalMode());
  EXPECT_EQ(calc.Accumulator(), Currency());
}

TEST(Calculator, DivideSignAndEqualsColours) {
  Calculator calc;
  Type(calc, "7/");
  EXPECT_EQ(calc.Func(), "\u00f7");
  EXPECT_EQ(calc.FuncColor(), CalcColor::kYellow);
  EXPECT_EQ(calc.DisplayColor(), CalcColor::kYellow);  // the display takes the sign's colour
  EXPECT_EQ(calc.Accumulator(), Currency::FromDollars(7));
  EXPECT_EQ(calc.Stage(), 1);
  Type(calc, "2");
  EXPECT_EQ(calc.Func(), "");
  EXPECT_EQ(calc.DisplayColor(), CalcColor::kWhite);
  Type(calc, "\r");  // Enter works as "="
  EXPECT_EQ(calc.Display(), "3.5");
  EXPECT_EQ(calc.Func(), "=");
  EXPECT_EQ(calc.FuncColor(), CalcColor::kLightGreen);
  EXPECT_EQ(calc.DisplayColor(), CalcColor::kLightGreen);
  Type(calc, "+");
  EXPECT_EQ(calc.FuncColor(), CalcColor::kYellow);
  EXPECT_EQ(calc.Accumulator(), Currency::FromCents(350));
}

TEST(Calculator, OverflowIsRedAndTheNextKeyClears) {
  Calculator calc;
  EXPECT_EQ(Type(calc, "7/0").last, Outcome::kShown);
  EXPECT_EQ(calc.Press('='), Outcome::kBeep);
  EXPECT_EQ(calc.DisplayColor(), CalcColor::kLightRed);
  EXPECT_EQ(calc.FuncColor(), CalcColor::kLightRed);
  // Escape after an overflow closes on a cleared display, not on the text.
  EXPECT_EQ(calc.Press(27), Outcome::kClose);
  EXPECT_EQ(calc.Display(), "0.");
  EXPECT_EQ(calc.DisplayColor(), CalcColor::kWhite);
}

// Whether closing hands the display on to the field: only after a key
// that changed the display, and never on an overflow.
TEST(Calculator, ResultOnlyAfterAnEntry) {
  struct Case {
    const char* keys;
    bool hasResult;
  };
  const Case cases[] = {
      {"", false},             // opened and closed at once
      {"C", false},            // Clear on a cleared display changes nothing
      {"q", false},            // a refused key
      {"0", false},            // 0. stays 0.
      {"=", false},
      {"+", false},            // an operator alone shows no new number
      {"7/0=", false},         // overflow
      {"12+3=7/0=", false},    // an overflow drops the result before it
      {"7/0=C", false},        // the key after the overflow only clears
      {"5", true},
      {"-", true},             // -0.
      {"10x3=", true},
      {"7/0=5", true},         // a new entry after the overflow
      {"12\b", true},          // 0. typed out on purpose
      {"12+3=C", true},
      {"5.251", true},         // the refused third decimal keeps 5.25
  };
  for (const Case& c : cases) {
    Calculator calc;
    Type(calc, c.keys);
    EXPECT_EQ(calc.HasResult(), c.hasResult) << c.keys;
    EXPECT_EQ(calc.Press(27), Outcome::kClose) << c.keys;
    EXPECT_EQ(calc.HasResult(), c.hasResult) << c.keys << " then Escape";
  }
}

TEST(Calculator, EscapeClosesAndKeepsTheDisplay) {
  Calculator calc;
  Typed typed = Type(calc, "10x3=\x1b");
  EXPECT_TRUE(typed.closed);
  EXPECT_EQ(typed.last, Outcome::kClose);
  EXPECT_EQ(calc.Display(), "30.");
}

TEST(Calculator, ClearResetsTheState) {
  Calculator calc;
  Type(calc, "12+3.5");
  calc.ClearCalculator();
  EXPECT_EQ(calc.Display(), "0.");
  EXPECT_EQ(calc.Accumulator(), Currency());
  EXPECT_EQ(calc.Operand(), Currency());
  EXPECT_EQ(calc.Stage(), 0);
  EXPECT_EQ(calc.Last(), Calculator::LastKind::kNone);
  EXPECT_EQ(calc.PendingOp(), "");
  EXPECT_FALSE(calc.DecimalMode());
  EXPECT_EQ(calc.Func(), "");
}

}  // namespace
}  // namespace kevo
