#include "payroll/state_tax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "payroll/currency_math.h"
#include "money/number_input.h"
#include "payroll/state_tables.h"

namespace kevo {

const TaxTable* FindStateTable(std::string_view code, std::string_view status) {
  const TaxTable* fallback = nullptr;
  for (const StateTableEntry& entry : kStateTables) {
    if (entry.code != code) continue;
    if (status.size() == 1 && entry.statuses.find(status) != std::string_view::npos) return &entry.table;
    if (entry.statuses == "*") fallback = &entry.table;
  }
  return fallback;
}

namespace {

// What one formula works on: the working values, the annual federal
// withholding F and the employee copy with its status S and allowances A.
struct Formula {
  TaxWorking& w;
  Currency F;
  EmployeeRecord& employee;

  std::string_view S() const { return employee.Status.View(); }
  bool Is(std::string_view status) const { return S() == status; }
  int A() const { return employee.Dependents; }
  void SetA(int a) { employee.Dependents = static_cast<std::int16_t>(a); }
  // A times a constant: a whole-number product, wide enough for any
  // allowance count the field holds, then taken as a float.
  float Allow(std::int32_t perAllowance) const {
    return static_cast<float>(static_cast<std::int32_t>(employee.Dependents) * perAllowance);
  }
  // The code's table for S, stretched by the scale.
  void Brackets(std::string_view code, const BracketScale& scale = {}) { Brackets(code, S(), scale); }
  void Brackets(std::string_view code, std::string_view status, const BracketScale& scale = {}) {
    ApplyTable(w, *FindStateTable(code, status), scale);
  }
  // W minus the federal withholding and whatever else, in money.
  void SubtractInMoney(Currency amount) { w.W = (Currency::FromFloat(w.W) - amount).ToFloat(); }
};

Currency Dollars(std::int64_t n) { return Currency::FromDollars(n); }

void Al(Formula& f) {
  float m = 1;
  float d = static_cast<float>(f.A());
  float e = std::min(1.0f, static_cast<float>(f.A()));
  if (f.A() > 0 && f.Is("M")) {
    e = std::min(2.0f, static_cast<float>(f.A()));
    d = std::max(0.0f, static_cast<float>(f.A()) - 1.0f);
    m = 2;
  }
  f.w.W = f.w.W - std::min(0.2f * f.w.W, 2000.0f * m);
  d = std::max(0.0f, d - 1.0f);
  f.SubtractInMoney(f.F + Currency::FromFloat(d * 300.0f) + Currency::FromFloat(1500.0f * e));
  f.Brackets("AL", {.limitScale = m});
}

void Ar(Formula& f) {
  if (f.Is("H") && f.A() < 2) f.SetA(0);
  float m = f.Is("M") && f.A() == 1 ? 1.0f : 2.0f;
  if (f.A() < 1) m = 0;
  f.w.W = f.w.W - std::min(0.1f * f.w.W, 500.0f * m);
  f.Brackets("AR");
  if (f.A() > 0) f.w.T = f.w.T - 17.5f;
  if ((f.Is("M") || f.Is("H")) && f.A() > 1) f.w.T = f.w.T - 17.5f;
  float e = std::max(0.0f, static_cast<float>(f.A()) - 1.0f);
  if (f.Is("M")) e = std::max(0.0f, e - 1.0f);
  f.w.T = f.w.T - 6.0f * e;
}

void Ca(Formula& f) {
  const float m = f.Is("M") ? 2.0f : 1.0f;
  const bool doubleExemption = (f.Is("M") && f.A() > 1) || f.Is("H");
  if (f.w.W < 7550.0f) f.w.W = 0;
  if (f.w.W < 15100.0f && doubleExemption) f.w.W = 0;
  f.w.W = f.w.W - 2431.0f;
  if (doubleExemption) f.w.W = f.w.W - 2431.0f;
  f.Brackets("CA", {.limitScale = m});  // the head-of-household table is never stretched: m is 1
  f.w.T = f.w.T - f.Allow(65);
}

void Co(Formula& f) {
  f.w.W = f.w.W - f.Allow(2350);
  f.w.T = (f.w.W - (f.Is("M") ? 3850.0f : 1350.0f)) * 0.05f;
}

void Ct(Formula& f) {
  const bool halved = f.Is("S") || f.Is("2");
  if (halved) f.w.W = f.w.W * 2.0f;
  f.Brackets("CT");
  if (halved) f.w.T = f.w.T / 2.0f;
}

void De(Formula& f) {
  f.w.W = f.w.W - f.Allow(1250);
  f.w.W = f.w.W - (f.Is("M") ? 1600.0f : f.Is("S") ? 1300.0f : 800.0f);
  f.Brackets("DE");
}

void Ga(Formula& f) {
  f.w.W = f.w.W - f.Allow(2500);
  const float m = f.Is("2") ? 1.0f : 2.0f;
  f.w.W = f.w.W - (f.Is("M") || f.Is("2") ? 1500.0f * m : 1500.0f);
  if (f.Is("S")) {
    f.Brackets("GA");
  } else {
    f.Brackets("GA", {.limitScale = m});
  }
}

void Hi(Formula& f) {
  f.w.W = f.w.W - f.Allow(1040);
  f.Brackets("HI", {.limitScale = f.Is("M") ? 2.0f : 1.0f});
}

void Ia(Formula& f) {
  f.SubtractInMoney(f.F + Dollars(f.A() > 1 ? 3350 : 1360));
  f.Brackets("IA");
  f.w.T = f.w.T - f.Allow(40);
  if (f.A() > 1) {
    f.w.T = f.w.T + 40.0f;
  } else if (f.A() > 0) {
    f.w.T = f.w.T + 20.0f;
  }
}

void Id(Formula& f) {
  f.w.W = f.w.W - f.Allow(2500);
  const bool married = f.Is("M");
  f.Brackets("ID", {.limitScale = married ? 2.0f : 1.0f, .limitOffset = married ? 1000.0f : 0.0f});
}

void Il(Formula& f) {
  f.w.W = f.w.W - f.Allow(1000);
  f.w.T = f.w.W * 0.03f;
}

void In(Formula& f) {
  f.w.W = f.w.W - f.Allow(1000);
  f.w.T = f.w.W * 0.034f;
}

void Ks(Formula& f) {
  f.w.W = f.w.W - f.Allow(2000);
  f.Brackets("KS");
}

void Ky(Formula& f) {
  f.w.W = f.w.W - 650.0f;
  f.Brackets("KY");
  f.w.T = f.w.T - f.Allow(20);
}

void La(Formula& f) {
  const bool twoPersonal = f.Is("M") && f.A() > 1;
  float m = twoPersonal ? 2.0f : 1.0f;
  const float e = twoPersonal ? 3.0f : 1.0f;
  if (f.A() > 0) {
    f.SetA(f.A() - (twoPersonal ? 2 : 1));
  } else {
    m = 0;
  }
  f.w.W = f.w.W - m * 4500.0f - f.Allow(1000);
  f.Brackets("LA", {.limitScale = e});
}

void Ma(Formula& f) {
  f.w.W = f.w.W - std::min(0.0765f * f.w.W, 2000.0f);
  if (f.A() == 1) f.w.W = f.w.W - 2200.0f;
  if (f.A() > 1) f.w.W = f.w.W - 1200.0f - f.Allow(1000);
  f.w.T = f.w.W * 0.0595f;
}

// The county's percent of the state rate comes from the memo line: the two
// characters before its first "%" (from the third character on), else 60.
float MarylandCountyPercent(std::string_view memo) {
  const std::size_t percentSign = memo.find('%');
  if (percentSign == std::string_view::npos || percentSign < 2) return 60.0f;
  return static_cast<float>(NumberValue(memo.substr(percentSign - 2, 2)));
}

void Md(Formula& f) {
  f.w.W = f.w.W - f.Allow(1200) - std::min(std::max(0.15f * f.w.W, 1500.0f), 2000.0f);
  const float q = MarylandCountyPercent(f.employee.MemoLine.View());
  const float m = q == 0.0f ? 1.0f : q / 100.0f + 1.0f;
  // The combined rate never passes 9%; only the upper two brackets can reach
  // it, as no two-character percent lifts 4% that far.
  f.Brackets("MD", {.rateScale = m, .rateCap = 0.09f});
}

void Me(Formula& f) {
  f.w.W = f.w.W - f.Allow(2100);
  float m = 1;
  float e = 500;
  if (f.Is("M")) {
    m = 2;
    e = 0;
  } else if (f.Is("2")) {
    e = 0;
  }
  f.Brackets("ME", {.limitScale = m, .limitOffset = -e});
}

void Mi(Formula& f) {
  f.w.W = f.w.W - f.Allow(2100);
  f.w.T = f.w.W * 0.044f;
}

void Mn(Formula& f) {
  f.w.W = f.w.W - f.Allow(2500);
  f.Brackets("MN");
}

void Mo(Formula& f) {
  f.SubtractInMoney(f.F + Dollars(static_cast<std::int64_t>(f.A()) * 400) + Dollars(3100) + Dollars(800));
  if (f.Is("S")) f.w.W = f.w.W - 600.0f;
  if (f.A() > 1 && f.Is("M")) f.w.W = f.w.W - 800.0f;
  if (f.A() <= 1) f.w.W = f.w.W + 800.0f;
  f.Brackets("MO");
}

void Ms(Formula& f) {
  if (f.A() > 0) {
    f.SetA(f.A() - 1);
    if (!f.Is("S")) {
      if (f.A() > 0) f.SetA(f.A() - 1);
      f.w.W = f.w.W - (f.Is("M") ? 12900.0f : 6200.0f) - f.Allow(1500);
    } else {
      f.w.W = f.w.W - 8300.0f - f.Allow(1500);
    }
  } else if (f.A() == 0) {
    f.w.W = f.w.W - 2300.0f;
    if (f.Is("M")) f.w.W = f.w.W - 1100.0f;
    if (f.Is("2")) f.w.W = f.w.W + 600.0f;
  }
  f.Brackets("MS");
}

void Mt(Formula& f) {
  f.w.W = f.w.W - f.Allow(1700);
  f.Brackets("MT");
}

void Nc(Formula& f) {
  float m = 0.75f;
  f.w.W = f.w.W - 3000.0f - f.Allow(2000);
  if (!f.Is("S")) {
    if (f.Is("M")) {
      f.w.W = f.w.W + 500.0f;
      m = 0.625f;
    } else {
      f.w.W = f.w.W - 1400.0f;
      m = 1;
    }
  }
  f.Brackets("NC", {.limitScale = m});
}

void Nd(Formula& f) { f.w.T = f.F.ToFloat() * 0.14f; }

void Ne(Formula& f) {
  f.w.W = f.w.W - f.Allow(1410);
  f.Brackets("NE");
}

void Nj(Formula& f) {
  f.w.W = f.w.W - f.Allow(1000);
  f.Brackets("NJ");
}

void Nm(Formula& f) {
  f.w.W = f.w.W - f.Allow(2450);
  f.Brackets("NM");
}

void Ny(Formula& f) {
  f.w.W = f.w.W - f.Allow(1000) - 5650.0f;
  if (f.Is("M")) f.w.W = f.w.W - 500.0f;
  f.Brackets("NY");
}

void Nx(Formula& f) {
  f.w.W = f.w.W - f.Allow(1000) - 5000.0f;
  if (f.Is("M")) f.w.W = f.w.W - 500.0f;
  f.Brackets("NX");
}

void Oh(Formula& f) {
  f.w.W = f.w.W - f.Allow(650);
  f.Brackets("OH");
}

void Ok(Formula& f) {
  if (f.w.W > 21120.0f) {
    f.w.T = (f.w.W - 21120.0f) * 0.07f;
    f.w.W = 21120.0f;
  }
  const float e = std::min(std::max(0.15f * f.w.W, 1000.0f), 2000.0f);
  f.w.W = f.w.W - f.Allow(1000) - e;
  if (f.Is("M") || f.Is("H")) {
    f.w.W = f.w.W - 0.15f * std::max(0.0f, f.w.W - f.Allow(2050) - 5450.0f);
    f.Brackets("OK");
  } else {
    f.w.W = f.w.W - 0.15f * std::max(0.0f, f.w.W - f.Allow(2050) - 3250.0f);
    f.Brackets("OK", {.rateScale = f.Is("2") ? 1.16f : 1.0f});
  }
}

void Or(Formula& f) {
  f.SubtractInMoney(std::min(Dollars(3000), f.F));
  f.Brackets("OR", f.Is("M") || f.A() > 2 ? "M" : f.S());
  f.w.T = f.w.T - f.Allow(90);
}

void Pa(Formula& f) { f.w.T = f.w.W * 0.028f; }

void Sc(Formula& f) {
  if (f.A() > 0) f.w.W = f.w.W - f.Allow(1100) - std::min(1675.0f, 0.1f * f.w.W);
  f.Brackets("SC");
}

void Ut(Formula& f) {
  f.SubtractInMoney(Divide(f.F, 3) + Dollars(static_cast<std::int64_t>(f.A()) * 1500));
  f.Brackets("UT");
}

void Va(Formula& f) {
  f.w.W = f.w.W - f.Allow(800) - 2500.0f;
  f.Brackets("VA");
}

void Vt(Formula& f) {
  f.w.W = f.w.W - f.Allow(2500);
  f.Brackets("VT");
}

void Wi(Formula& f) {
  f.Brackets("WI");
  f.w.T = f.w.T - f.Allow(20);
}

void Wv(Formula& f) {
  f.w.W = f.w.W - f.Allow(2000);
  f.Brackets("WV");
}

struct StateFormula {
  std::string_view code;
  StateRounding rounding;
  void (*apply)(Formula&);
};

constexpr StateRounding kCents = StateRounding::kCents;
constexpr StateRounding kDimes = StateRounding::kDimes;
constexpr StateRounding kDollars = StateRounding::kDollars;

constexpr StateFormula kFormulas[] = {
    {"AL", kCents, Al},   {"AR", kCents, Ar},   {"CA", kCents, Ca},   {"CO", kDimes, Co},
    {"CT", kCents, Ct},   {"DE", kCents, De},   {"GA", kCents, Ga},   {"HI", kDollars, Hi},
    {"IA", kCents, Ia},   {"ID", kDollars, Id}, {"IL", kCents, Il},   {"IN", kCents, In},
    {"KS", kDollars, Ks}, {"KY", kCents, Ky},   {"LA", kCents, La},   {"MA", kCents, Ma},
    {"MD", kCents, Md},   {"ME", kDollars, Me}, {"MI", kCents, Mi},   {"MN", kDollars, Mn},
    {"MO", kDollars, Mo}, {"MS", kCents, Ms},   {"MT", kCents, Mt},   {"NC", kCents, Nc},
    {"ND", kCents, Nd},   {"NE", kCents, Ne},   {"NJ", kDimes, Nj},   {"NM", kDimes, Nm},
    {"NX", kDimes, Nx},   {"NY", kDimes, Ny},   {"OH", kCents, Oh},   {"OK", kCents, Ok},
    {"OR", kDollars, Or}, {"PA", kCents, Pa},   {"SC", kDimes, Sc},   {"UT", kDollars, Ut},
    {"VA", kDollars, Va}, {"VT", kCents, Vt},   {"WI", kDimes, Wi},   {"WV", kCents, Wv},
};

constexpr auto kCodes = [] {
  std::array<std::string_view, std::size(kFormulas)> codes{};
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = kFormulas[i].code;
  return codes;
}();

const StateFormula* FindFormula(std::string_view code) {
  for (const StateFormula& formula : kFormulas) {
    if (formula.code == code) return &formula;
  }
  return nullptr;
}

}  // namespace

std::span<const std::string_view> StateTaxCodes() { return kCodes; }

StateRounding StateRoundingOf(std::string_view code) {
  const StateFormula* formula = FindFormula(code);
  return formula ? formula->rounding : StateRounding::kCents;
}

void ComputeStateTax(TaxWorking& work, EmployeeRecord& employee, Currency federalWh, int payPeriods) {
  work.P = 0;
  work.T = 0;
  Formula formula{work, federalWh * payPeriods, employee};
  const StateFormula* found = FindFormula(employee.StateTable.View());
  const StateRounding rounding = found ? found->rounding : StateRounding::kCents;
  if (found) found->apply(formula);
  work.T = std::max(0.0f, work.T);
  const float n = static_cast<float>(payPeriods);
  switch (rounding) {
    case StateRounding::kCents:
      work.T = std::floor(work.T / n * 100.0f + 0.5f) / 100.0f;
      break;
    case StateRounding::kDimes:
      work.T = std::floor(work.T / n * 10.0f + 0.5f) / 10.0f;
      break;
    case StateRounding::kDollars:
      work.T = std::floor(work.T / n + 0.5f);
      break;
  }
}

}  // namespace kevo
