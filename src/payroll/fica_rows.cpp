#include "payroll/fica_rows.h"

#include "money/currency.h"
#include "money/money_text.h"
#include "payroll/federal_tables.h"

namespace kevo {

namespace {
std::string Percent(float rate, int width) { return FixedRight(Currency::FromFloat(rate * 100), width); }
}  // namespace

std::string SocialSecurityRowText() {
  // The wage base as a number with a blank where a sign would stand.
  return "Soc Sec               " + (" " + GeneralNumber(kSocialSecurityWageBase)) +
         Percent(kSocialSecurityRate, 16);
}

std::string MedicareRowText() { return "Medicare               No Limit" + Percent(kMedicareRate, 13); }

}  // namespace kevo
