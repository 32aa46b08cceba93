#include "calc/calculator.h"

#include <cmath>
#include <cstdint>

#include "calc/calc_number.h"

namespace kevo {

namespace {

constexpr const char* kTimes = "x";
constexpr const char* kDivide = "\u00f7";
constexpr const char* kEquals = "=";
// What a failed multiplication or division leaves in the accumulator; it
// always fails TooLarge, so it is shown as an overflow.
constexpr Currency kFailed = Currency::FromDollars(999999999);

// floor(n / d) for d > 0.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
  std::int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

std::size_t Decimals(const std::string& text) {
  std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : text.size() - point - 1;
}

}  // namespace

void Calculator::ClearCalculator() {
  decimalMode_ = false;
  accumulator_ = Currency();
  operand_ = Currency();
  stage_ = 0;
  lastKind_ = LastKind::kNone;
  pendingOp_.clear();
  func_.clear();
  displayColor_ = CalcColor::kWhite;
  display_ = "0.";
}

void Calculator::SetFunc(const char* sign) {
  if (func_ == kEquals) {
    stage_ = 1;
    pendingOp_.clear();
  }
  func_ = sign;
}

Calculator::Outcome Calculator::Press(int k) {
  // The key after an overflow starts from a cleared calculator.
  if (displayColor_ == CalcColor::kLightRed) ClearCalculator();
  const std::string before = display_;
  const Outcome outcome = Dispatch(k);
  if (display_ != before) entered_ = true;
  // An overflow is nothing to hand on, nor what was entered before it.
  if (displayColor_ == CalcColor::kLightRed) entered_ = false;
  return outcome;
}

bool Calculator::HasResult() const { return entered_ && displayColor_ != CalcColor::kLightRed; }

Calculator::Outcome Calculator::Dispatch(int k) {
  switch (k) {
    case 8:
      // Backspace drops the whole entry, not one digit.
      if (func_ == kEquals) {
        ClearCalculator();
        return Outcome::kShown;
      }
      display_ = "0.";
      decimalMode_ = false;
      lastKind_ = LastKind::kNums;
      return Outcome::kShown;
    case 27:
      return Outcome::kClose;
    case '*':
    case 'X':
    case 'x':
      SetFunc(kTimes);
      return Complete(k);
    case '+':
      SetFunc("+");
      return Complete(k);
    case '/':
      SetFunc(kDivide);
      return Complete(k);
    case '-':
      return Minus();
    case '.':
      decimalMode_ = true;
      return Outcome::kShown;
    case 13:
    case '=':
      funcColor_ = CalcColor::kLightGreen;
      func_ = kEquals;
      return Complete(k);
    case 'C':
    case 'c':
      ClearCalculator();
      return Complete(k);
    default:
      if (k >= '0' && k <= '9') return Digit(k - '0');
      return Outcome::kBeep;
  }
}

Calculator::Outcome Calculator::Minus() {
  if (func_ == kEquals) {
    stage_ = 1;
    pendingOp_.clear();
    lastKind_ = LastKind::kAfterEquals;
  }
  if (lastKind_ == LastKind::kNone) {
    display_ = display_.starts_with('-') ? display_.substr(1) : "-" + display_;
    return Outcome::kShown;
  }
  if (lastKind_ == LastKind::kOps) {
    // Right after an operator a minus starts a negative number.
    display_ = "-0.";
    func_.clear();
    displayColor_ = CalcColor::kWhite;
    return Outcome::kShown;
  }
  func_ = "-";
  return Complete('-');
}

Calculator::Outcome Calculator::Digit(int d) {
  if (func_ == kEquals) {
    // A new number after a result; a point typed just before it still counts
    // (". 5" enters 0.5, not 5).
    bool pointTyped = decimalMode_;
    ClearCalculator();
    decimalMode_ = pointTyped;
  }
  if (!func_.empty()) {
    func_.clear();
    display_ = "0.";
    displayColor_ = CalcColor::kWhite;
  }
  const char digit = static_cast<char>('0' + d);
  // Before the point the new digit takes the place of the point, so that
  // "12." and 3 read as 123.
  std::string entry = decimalMode_ ? display_ + digit : display_.substr(0, display_.size() - 1) + digit;
  Outcome outcome = Outcome::kShown;
  Currency value = EntryValue(entry);
  if (TooLarge(value)) {
    outcome = Outcome::kBeep;
  } else {
    display_ = DisplayText(value);
    // A zero entry keeps the minus it was typed with ("-0.0" before "-0.05").
    if (entry.starts_with('-') && !display_.starts_with('-')) display_ = "-" + display_;
    // Typed trailing zeros after the point stay visible, each of them, so
    // that a third decimal is still refused after "5.00".
    if (decimalMode_ && entry.ends_with('0') && Decimals(entry) > Decimals(display_)) {
      display_.append(Decimals(entry) - Decimals(display_), '0');
    }
  }
  lastKind_ = LastKind::kNums;
  return outcome;
}

Currency Calculator::Apply() const {
  if (pendingOp_ == "+") return accumulator_ + operand_;
  if (pendingOp_ == "-") return accumulator_ - operand_;
  if (pendingOp_ == kTimes) {
    // Rounded to cents, halves upwards: floor(a * b * 100 + 0.5) / 100,
    // exact on the ten-thousandths (the product is in 1e-8 dollars).
    std::int64_t product = 0;
    std::int64_t rounded = 0;
    if (__builtin_mul_overflow(accumulator_.Raw(), operand_.Raw(), &product) ||
        __builtin_add_overflow(product, std::int64_t{500000}, &rounded)) {
      return kFailed;
    }
    return Currency::FromCents(FloorDiv(rounded, 1000000));
  }
  if (pendingOp_ == kDivide) {
    if (accumulator_ == Currency() || operand_ == Currency()) return kFailed;
    double cents = std::floor(accumulator_.ToDouble() / operand_.ToDouble() * 100.0 + 0.5);
    return Currency::FromCents(static_cast<std::int64_t>(cents));
  }
  return accumulator_;
}

Calculator::Outcome Calculator::Complete(int k) {
  if (k != 13 && k != '=') funcColor_ = CalcColor::kYellow;
  if (k != '.') decimalMode_ = false;
  if (!func_.empty()) displayColor_ = funcColor_;
  if (lastKind_ == LastKind::kNums) ++stage_;
  if (stage_ == 0) {
    if (pendingOp_ == kEquals) ClearCalculator();
  } else if (stage_ == 1) {
    if (pendingOp_ == kEquals && lastKind_ == LastKind::kOps) ClearCalculator();
    accumulator_ = EntryValue(display_);
  } else {
    operand_ = EntryValue(display_);
    accumulator_ = Apply();
    if (TooLarge(accumulator_)) {
      display_ = "Overflow     ";
      func_ = kEquals;
      displayColor_ = CalcColor::kLightRed;
      funcColor_ = CalcColor::kLightRed;
      return Outcome::kBeep;
    }
    display_ = DisplayText(accumulator_);
    stage_ = 1;
  }
  lastKind_ = LastKind::kOps;
  pendingOp_ = func_;
  return Outcome::kShown;
}

}  // namespace kevo
