#pragma once

#include <string>

#include "calc/calc_colors.h"
#include "money/currency.h"

namespace kevo {

// The four-function money calculator behind the calculator window: fed one
// typed character at a time, it keeps the running result and says what the
// display and the operator sign show. No window, no sound: the caller beeps
// and closes when told to.
class Calculator {
 public:
  enum class Outcome { kShown, kBeep, kClose };

  // What the last key was.
  enum class LastKind { kNone, kNums, kOps, kAfterEquals };

  Calculator() { ClearCalculator(); }

  // One typed character (8 Backspace, 13 Enter, 27 Escape, else its code).
  Outcome Press(int k);
  void ClearCalculator();

  // True when the display holds a number to hand on to the field the
  // calculator was opened for: some key since opening changed the display,
  // and no overflow is shown. Closing right after opening, or on an
  // overflow, hands on nothing and leaves the field as it was.
  bool HasResult() const;

  const std::string& Display() const { return display_; }
  CalcColor DisplayColor() const { return displayColor_; }
  // The pending operator sign: "", "+", "-", "x", "\u00f7" or "=".
  const std::string& Func() const { return func_; }
  CalcColor FuncColor() const { return funcColor_; }

  Currency Accumulator() const { return accumulator_; }
  Currency Operand() const { return operand_; }
  int Stage() const { return stage_; }
  LastKind Last() const { return lastKind_; }
  const std::string& PendingOp() const { return pendingOp_; }
  bool DecimalMode() const { return decimalMode_; }

 private:
  Outcome Dispatch(int k);
  Outcome Digit(int d);
  Outcome Minus();
  // The step every operator, Enter, "=" and Clear ends with.
  Outcome Complete(int k);
  Currency Apply() const;
  void SetFunc(const char* sign);

  Currency accumulator_;
  Currency operand_;
  int stage_ = 0;
  LastKind lastKind_ = LastKind::kNone;
  std::string pendingOp_;
  bool decimalMode_ = false;
  std::string display_;
  CalcColor displayColor_ = CalcColor::kWhite;
  std::string func_;
  CalcColor funcColor_ = CalcColor::kYellow;
  bool entered_ = false;
};

}  // namespace kevo
