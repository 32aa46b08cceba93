#pragma once

#include "payroll/tax_table.h"

namespace kevo {

// Annual federal withholding, percentage method, 1995.
inline constexpr Bracket kFederalSingleBrackets[] = {
    {24750.0f, 0.15f}, {51950.0f, 0.28f}, {119350.0f, 0.31f}, {257900.0f, 0.36f}, {kTopLimit, 0.396f}};
inline constexpr Bracket kFederalMarriedBrackets[] = {
    {43050.0f, 0.15f}, {86550.0f, 0.28f}, {147650.0f, 0.31f}, {260550.0f, 0.36f}, {kTopLimit, 0.396f}};
// "S", "H" and any other letter.
inline constexpr TaxTable kFederalSingle = {2600.0f, kFederalSingleBrackets};
// "M" and "2".
inline constexpr TaxTable kFederalMarried = {6400.0f, kFederalMarriedBrackets};

inline constexpr int kFederalAllowance = 2500;  // per allowance, annual

inline constexpr float kSocialSecurityWageBase = 61200.0f;
inline constexpr float kSocialSecurityRate = 0.062f;
inline constexpr float kMedicareRate = 0.0145f;

// Advance earned income credit: the credit grows at kEicRate up to the
// limit and is phased out at kEicPhaseOutRate above the phase-out wage. A
// married employee whose spouse also claims it gets half of each amount.
struct EicTable {
  float limit;
  float phaseOutWage;
};
inline constexpr float kEicRate = 0.1578f;
inline constexpr float kEicPhaseOutRate = 0.09588f;
inline constexpr EicTable kEicFull = {7750.0f, 11000.0f};
inline constexpr EicTable kEicSpouseClaims = {3875.0f, 5500.0f};

}  // namespace kevo
