// The data files at full size (1200 employees, 32760 paychecks), each
// operation against the plain system calls that move the same bytes, timed
// in the same run. Prints the ratios at the end; the bound is 3 for each.
//
// The directory is made under KEVO_BENCH_DIR, else /var/tmp: a disk, so that
// the flushes cost what they cost.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/payroll_data.h"

namespace kevo {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr double kBound = 3.0;

std::map<std::string, double>& Ratios() {
  static std::map<std::string, double> ratios;
  return ratios;
}

void WriteDurably(const std::string& path, const Bytes& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
      ::fsync(fd) != 0) {
    std::perror(path.c_str());
    std::abort();
  }
  ::close(fd);
}

// Reads a whole file with read(2), as the baselines do.
Bytes ReadPlain(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  struct stat st {};
  ::fstat(fd, &st);
  Bytes bytes(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return bytes;
}

// The baseline of a change: read the whole paycheck file, write it back, flush.
void RewritePlain(const std::string& path) {
  Bytes bytes = ReadPlain(path);
  const int fd = ::open(path.c_str(), O_WRONLY);
  if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
    std::abort();
  }
  ::close(fd);
  benchmark::DoNotOptimize(bytes.data());
}

template <class Record>
void Append(Bytes& out, const Record& record) {
  const auto bytes = Encode(record);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// A full year: 26 pay dates from 15 January 1996 (day 35079), 1260 checks
// on each, numbered so that text order is number order.
Bytes Paychecks(int count) {
  Bytes out;
  out.reserve(static_cast<std::size_t>(count) * PaycheckRecord::kSize);
  for (int i = 0; i < count; ++i) {
    PaycheckRecord r;
    r.SSN = 100000000 + i % kMaxEmployees;
    r.CheckNo.Set(std::to_string(10000 + i % 1260));
    r.CheckDate = 35079 + 14 * (i / 1260);
    r.TotalHours = 80;
    r.Amount[0] = Currency::FromCents(100000 + i);
    r.Amount[kNetColumn] = Currency::FromCents(80000 + i);
    Append(out, r);
  }
  return out;
}

struct BenchDir {
  DataFiles files;
  std::string plain;  // the baseline's copy of the paycheck file
  BenchDir() {
    const char* base = std::getenv("KEVO_BENCH_DIR");
    std::string pattern = std::string(base && *base ? base : "/var/tmp") + "/kevo-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    files.dir = pattern;
    plain = files.Path("PLAIN.PRC");
    Bytes employees;
    for (int i = 0; i < kMaxEmployees; ++i) {
      EmployeeRecord e;
      e.Name.Set("EMPLOYEE " + std::to_string(i));
      e.SortCode.Set("E" + std::to_string(10000 + i));
      e.SSN = 100000000 + i;
      e.PayRate = 12.5f;
      Append(employees, e);
    }
    WriteDurably(files.Employees(), employees);
    ConfigRecord config;
    config.EmployerName1.Set("ACME TOOL");
    config.PayPeriods = 26;
    Bytes cfg;
    Append(cfg, config);
    WriteDurably(files.Config(), cfg);
  }
  ~BenchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(files.dir, ignored);
  }
};

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

void Finish(benchmark::State& state, const std::string& name, double op, double base) {
  const double ratio = base > 0 ? op / base : 0;
  state.counters["baseline_ms"] = benchmark::Counter(base * 1000 / static_cast<double>(state.iterations()));
  state.counters["ratio"] = ratio;
  Ratios()[name] = ratio;
}

void BM_LoadData(benchmark::State& state) {
  BenchDir dir;
  WriteDurably(dir.files.Paychecks(), Paychecks(kMaxPaychecks));
  double op = 0;
  double base = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const std::string& path : {dir.files.Employees(), dir.files.Paychecks(), dir.files.Config()}) {
      Bytes bytes = ReadPlain(path);
      benchmark::DoNotOptimize(bytes.data());
    }
    const auto t1 = Clock::now();
    PayrollData data;
    data.files = dir.files;
    if (!LoadData(data).ok() || data.PaycheckCount() != kMaxPaychecks) std::abort();
    const auto t2 = Clock::now();
    base += Seconds(t0, t1);
    op += Seconds(t1, t2);
    state.SetIterationTime(Seconds(t1, t2));
  }
  Finish(state, "LoadData / read(2) of the same files", op, base);
}

// A change of every record through the journal against one plain rewrite
// of the file. The files are put back, and flushed, before each round.
template <class Change>
void RunChange(benchmark::State& state, const std::string& name, int startCount, Change change) {
  BenchDir dir;
  const Bytes start = Paychecks(startCount);
  // The baseline moves the bytes of the full file.
  const Bytes full = Paychecks(kMaxPaychecks);
  double op = 0;
  double base = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WriteDurably(dir.files.Paychecks(), start);
    WriteDurably(dir.plain, full);
    PayrollData data;
    data.files = dir.files;
    if (!LoadData(data).ok()) std::abort();
    state.ResumeTiming();
    const auto t0 = Clock::now();
    RewritePlain(dir.plain);
    const auto t1 = Clock::now();
    change(data);
    const auto t2 = Clock::now();
    base += Seconds(t0, t1);
    op += Seconds(t1, t2);
    state.SetIterationTime(Seconds(t1, t2));
  }
  Finish(state, name, op, base);
}

void BM_StorePaycheckBeforeAll(benchmark::State& state) {
  RunChange(state, "StorePaycheck before all / rewrite+fsync", kMaxPaychecks - 1, [](PayrollData& data) {
    data.CurrentEmployee = 1;
    PaycheckRecord r;
    r.CheckNo.Set("9999");
    r.CheckDate = 35065;  // 1 January 1996, before every other check
    int position = 0;
    if (!StorePaycheck(data, data.EmployeeTable(data.CurrentEmployee).SSN, r, true, position).ok() || position != 1) std::abort();
  });
}

void BM_DeleteFirstPaycheck(benchmark::State& state) {
  RunChange(state, "DeletePaycheck of record 1 / rewrite+fsync", kMaxPaychecks, [](PayrollData& data) {
    int position = 1;
    if (!DeletePaycheck(data, position).ok() || data.PaycheckCount() != kMaxPaychecks - 1) std::abort();
  });
}

BENCHMARK(BM_LoadData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_StorePaycheckBeforeAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DeleteFirstPaycheck)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace kevo

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bool within = true;
  for (const auto& [name, ratio] : kevo::Ratios()) {
    std::printf("ratio %-45s %5.2f (bound %.0f)%s\n", name.c_str(), ratio, kevo::kBound,
                ratio <= kevo::kBound ? "" : "  OVER");
    within = within && ratio <= kevo::kBound;
  }
  return within ? 0 : 2;
}
