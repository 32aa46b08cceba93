#pragma once

#include <string>
#include <string_view>

#include "money/currency.h"

namespace kevo {

// The calculator works on money amounts: at most two decimals and eleven
// characters, never more than 99,999,999.99 in size.

// True when x cannot be shown: |x| above 99,999,999.99, or its plain text
// ("-" for negatives, no trailing zeros) longer than 11 characters or with
// more than two decimals.
bool TooLarge(Currency x);

// The display form "0.##;-0.##": at least one integer digit, up to two
// decimals, the point always shown ("0.", "12.", "12.5", "-3.25"). Rounds
// to cents, halves away from zero.
std::string DisplayText(Currency x);

// The number a display or entry text stands for: the longest leading part
// that reads as a decimal number; 0 when there is none.
Currency EntryValue(std::string_view text);

// What a calculator target field receives: the display's value with two
// decimals always ("15.00", "-3.25", "0.00").
std::string ResultText(std::string_view display);

}  // namespace kevo
