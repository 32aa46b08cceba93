#pragma once

#include <array>
#include <string_view>

namespace kevo {

// Names of the stored type codes: Config.OtherIncomeType, Config.DeductionType
// and the money columns Amount(0..3). Index 0 of the first two marks an item
// that is not in use.
inline constexpr std::array<std::string_view, 13> IncomeNames = {
    "{not used}", "401 K Plan", "Auto Allow", "Bonus",     "Cafeteria", "Commissions", "Exp Reimb",
    "Misc Inc",   "Other Inc",  "Retirement", "Sect 125", "Tips Decl", "Vacation"};

inline constexpr std::array<std::string_view, 11> DeductionNames = {
    "Not Used", "Misc Ded",  "State WH",  "Local WH", "SDI Tax", "Med Ins",
    "Tips Ded", "Retiremnt", "Other Ded", "NYC WH",   "Adv EIC"};

inline constexpr std::array<std::string_view, 4> TaxNames = {"Gross", "Fed WH", "Soc Sec", "Medicare"};

}  // namespace kevo
