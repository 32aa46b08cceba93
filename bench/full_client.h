#pragma once

// The largest client the program takes, written straight into the files:
// 1200 employees and a year of 26 biweekly pay dates with 1260 checks each
// (32,760). Every employee gets a check on each date and the first 60 a
// second one, so they have 52 checks in the year. Shared by every
// benchmark, so they all measure the same client.
//
// Directories are made under KEVO_BENCH_DIR, else /var/tmp: a disk, so that
// flushes cost what they cost.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/payroll_data.h"
#include "support/data_builders.h"

namespace kevo::bench {

using Bytes = std::vector<std::uint8_t>;

constexpr int kPayDates = 26;
constexpr int kChecksPerDate = kMaxPaychecks / kPayDates;  // 1260
constexpr int kFirstPayDate = 35079;                        // 15 January 1996
constexpr int kEmployeesWithTwo = kChecksPerDate - kMaxEmployees;

inline std::int32_t SsnOf(int e) { return 100000000 + 7 * e; }  // e from 0

template <class Record>
void Append(Bytes& out, const Record& record) {
  const auto bytes = Encode(record);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

inline void WriteDurably(const std::string& path, const Bytes& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
      ::fsync(fd) != 0) {
    std::perror(path.c_str());
    std::abort();
  }
  ::close(fd);
}

inline Bytes EmployeeBytes() {
  static const char* const kStates[] = {"NY", "PA", "CA", "IL", "GA", "OH", "NJ"};
  Bytes out;
  for (int e = 0; e < kMaxEmployees; ++e) {
    EmployeeRecord r;
    const std::string number = std::to_string(10000 + e).substr(1);
    r.Name.Set("Employee " + number + " Worker");
    r.Address.Set(std::to_string(100 + e) + " Main Street");
    r.CityStateZip.Set(std::string("Anytown, ") + kStates[e % 7] + " 12345");
    r.SortCode.Set("WORKER" + number);
    r.SSN = SsnOf(e);
    r.PayRate = 10.0f + static_cast<float>(e % 40) * 0.25f;
    r.Status.Set(e % 3 == 0 ? "M" : "S");
    r.Dependents = static_cast<std::int16_t>(e % 4);
    r.Department = static_cast<std::int16_t>(e % 10);
    r.MemoLine.Set("Memo " + number);
    r.ExEmployee = e % 97 == 96 ? 1 : 0;
    r.StateTable.Set(kStates[e % 7]);
    Append(out, r);
  }
  return out;
}

// The configuration of the tests' sample client: every kind of deduction
// column and ledger tax.
inline ConfigRecord Config() { return test::SampleConfig(); }

// Check i (from 0) of the year: date i / 1260, employee i % 1260 (the
// first 60 twice), numbered so that text order is file order.
inline PaycheckRecord CheckOf(int i) {
  const int e = i % kChecksPerDate % kMaxEmployees;
  const bool second = i % kChecksPerDate >= kMaxEmployees;
  PaycheckRecord r;
  r.SSN = SsnOf(e);
  r.CheckNo.Set(std::to_string(10000 + i));
  r.CheckDate = kFirstPayDate + 14 * (i / kChecksPerDate);
  const float rate = 10.0f + static_cast<float>(e % 40) * 0.25f;
  r.TotalHours = second ? 8.0f : 80.0f;
  r.OvertimeHours = e % 5 == 0 ? 4.5f : 0.0f;
  r.RegularPay = rate * r.TotalHours;
  r.OvertimePay = rate * 1.5f * r.OvertimeHours;
  if (e % 11 == 0) r.OtherIncome[0] = 125.5f;
  const std::int64_t gross = std::llround((r.RegularPay + r.OvertimePay + r.OtherIncome[0]) * 100.0f);
  const std::int64_t fed = gross / 8, ss = gross * 62 / 1000, med = gross * 145 / 10000, state = gross / 25;
  const std::int64_t health = e % 4 == 0 ? 2500 : 0, pension = gross * 3 / 100;
  r.Amount[0] = Currency::FromCents(gross);
  r.Amount[1] = Currency::FromCents(fed);
  r.Amount[2] = Currency::FromCents(ss);
  r.Amount[3] = Currency::FromCents(med);
  r.Amount[4] = Currency::FromCents(state);
  r.Amount[5] = Currency::FromCents(health);
  r.Amount[6] = Currency::FromCents(pension);
  r.Amount[kNetColumn] = Currency::FromCents(gross - fed - ss - med - state - health - pension);
  return r;
}

// The first `count` checks of the year.
inline Bytes PaycheckBytes(int count) {
  Bytes out;
  out.reserve(static_cast<std::size_t>(count) * PaycheckRecord::kSize);
  for (int i = 0; i < count; ++i) Append(out, CheckOf(i));
  return out;
}

// A new directory under KEVO_BENCH_DIR (else /var/tmp), removed with the
// object.
struct TempDir {
  std::string path;
  explicit TempDir(const char* tag) {
    const char* base = std::getenv("KEVO_BENCH_DIR");
    path = std::string(base && *base ? base : "/var/tmp") + "/kevo-" + tag + "-XXXXXX";
    if (::mkdtemp(path.data()) == nullptr) std::abort();
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};

// A client directory: the employees and configuration, and the first
// `checks` checks of the year (all of them by default; a half client has
// 16,380).
struct Client {
  TempDir dir;
  DataFiles files;
  explicit Client(int checks = kMaxPaychecks, const char* tag = "client") : dir(tag) {
    files.dir = dir.path;
    WriteDurably(files.Employees(), EmployeeBytes());
    Bytes cfg;
    Append(cfg, Config());
    WriteDurably(files.Config(), cfg);
    WriteDurably(files.Paychecks(), PaycheckBytes(checks));
  }
};

// Ratios collected over a run and printed at its end against their bounds;
// the exit status tells whether all were within.
class Ratios {
 public:
  static Ratios& Get() {
    static Ratios ratios;
    return ratios;
  }
  // A bound of 0 or less: no bound, the figure is shown for comparison.
  void Set(const std::string& name, double ratio, double bound) { rows_[name] = {ratio, bound}; }
  int Print() const {
    bool within = true;
    for (const auto& [name, row] : rows_) {
      if (row.bound <= 0) {  // shown for comparison only
        std::printf("ratio %-58s %7.2f\n", name.c_str(), row.ratio);
        continue;
      }
      std::printf("ratio %-58s %7.2f (bound %.1f)%s\n", name.c_str(), row.ratio, row.bound,
                  row.ratio <= row.bound ? "" : "  OVER");
      within = within && row.ratio <= row.bound;
    }
    return within ? 0 : 2;
  }

 private:
  struct Row {
    double ratio, bound;
  };
  std::map<std::string, Row> rows_;
};

// The ratio of each run to the baseline run beside it, and the median of
// those ratios: a loaded machine slows both of a pair alike, and the median
// drops the pairs it slowed unevenly. The fastest run of each is shown too.
inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}
inline double Fastest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
inline void Report(benchmark::State& state, const std::string& name, const std::vector<double>& op,
                   const std::vector<double>& base, double bound) {
  std::vector<double> pairs;
  for (std::size_t i = 0; i < op.size() && i < base.size(); ++i)
    if (base[i] > 0) pairs.push_back(op[i] / base[i]);
  const double ratio = Median(pairs);
  state.counters["op_ms"] = Median(op) * 1000;
  state.counters["baseline_ms"] = Median(base) * 1000;
  state.counters["fastest_op_ms"] = Fastest(op) * 1000;
  state.counters["fastest_baseline_ms"] = Fastest(base) * 1000;
  state.counters["ratio"] = ratio;
  Ratios::Get().Set(name, ratio, bound);
}

// A benchmark program's main: runs the benchmarks, then `after` (more
// figures), then prints the ratios; the exit status tells whether all were
// within their bounds.
inline int Main(int argc, char** argv, const std::function<void()>& after = {}) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (after) after();
  return Ratios::Get().Print();
}

}  // namespace kevo::bench
