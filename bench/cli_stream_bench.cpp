// kevo-cli dump and kevo-cli report (all six reports of the year, as text
// and as CSV) on a half and a full client, each run as its own process with
// its output to a file, against cat of a file as large as that output, run
// the same way, turn about. Prints the time ratios of dump and the text
// report (bound 3) and the ratio of the full client's peak memory to the
// half client's for all three (bound 1.1: it must not grow with the checks).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "full_client.h"
#include "process_run.h"
#include "money/day_number.h"

namespace kevo {
namespace {

constexpr double kTimeBound = 3.0;
constexpr double kMemoryBound = 1.1;

const bench::Client& ClientOf(int checks) {
  static const bench::Client half(kMaxPaychecks / 2, "cli-half");
  static const bench::Client full(kMaxPaychecks, "cli-full");
  return checks == kMaxPaychecks ? full : half;
}

std::vector<std::string> Command(const std::string& what, const bench::Client& client, int checks) {
  if (what == "dump") return {KEVO_CLI_PATH, "dump", client.files.dir};
  const int lastDate = bench::CheckOf(checks - 1).CheckDate;
  std::vector<std::string> argv = {KEVO_CLI_PATH, "report", client.files.dir, "--period", "year",
                                   "--ending", FormatIsoDate(lastDate), "--include-ex"};
  for (const char* r : {"check-listing", "ledger", "liability", "quarterly", "employees", "history"}) {
    argv.push_back("--report");
    argv.push_back(r);
  }
  if (what == "csv") argv.insert(argv.end(), {"--format", "csv"});
  return argv;
}

std::map<std::string, long>& PeakKiB() {
  static std::map<std::string, long> peaks;
  return peaks;
}

void RunCommand(benchmark::State& state, const std::string& what) {
  const int checks = static_cast<int>(state.range(0));
  const bench::Client& client = ClientOf(checks);
  const std::string out = client.files.Path("out.txt");
  const std::string same = client.files.Path("same-size.txt");
  const std::string catOut = client.files.Path("cat-out.txt");
  const auto argv = Command(what, client, checks);
  bench::RunProcess(argv, out);  // warm-up, and the output whose size cat copies
  std::filesystem::copy_file(out, same, std::filesystem::copy_options::overwrite_existing);
  std::vector<double> ops, bases;
  long peak = 0;
  for (auto _ : state) {
    const bench::ProcessRun op = bench::RunProcess(argv, out);
    const bench::ProcessRun base = bench::RunProcess({"/bin/cat", same}, catOut);
    ops.push_back(op.seconds);
    bases.push_back(base.seconds);
    peak = std::max(peak, op.peakKiB);
    state.SetIterationTime(op.seconds);
  }
  state.counters["output_MiB"] = static_cast<double>(std::filesystem::file_size(out)) / (1 << 20);
  state.counters["peak_KiB"] = static_cast<double>(peak);
  PeakKiB()[what + "/" + std::to_string(checks)] = peak;
  // The CSV is much shorter than the work behind it: only its memory is
  // held to a bound.
  if (checks == kMaxPaychecks && what != "csv") bench::Report(state, "kevo-cli " + what + " (full client) / cat of as many bytes", ops, bases, kTimeBound);
}

void BM_Dump(benchmark::State& s) { RunCommand(s, "dump"); }
void BM_Report(benchmark::State& s) { RunCommand(s, "report"); }
void BM_Csv(benchmark::State& s) { RunCommand(s, "csv"); }

BENCHMARK(BM_Dump)->Arg(kMaxPaychecks / 2)->Arg(kMaxPaychecks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Report)->Arg(kMaxPaychecks / 2)->Arg(kMaxPaychecks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Csv)->Arg(kMaxPaychecks / 2)->Arg(kMaxPaychecks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace kevo

int main(int argc, char** argv) {
  return kevo::bench::Main(argc, argv, [] {
    for (const char* what : {"dump", "report", "csv"}) {
      const auto& peaks = kevo::PeakKiB();
      const auto half = peaks.find(std::string(what) + "/" + std::to_string(kevo::kMaxPaychecks / 2));
      const auto full = peaks.find(std::string(what) + "/" + std::to_string(kevo::kMaxPaychecks));
      if (half == peaks.end() || full == peaks.end()) continue;
      std::printf("peak memory kevo-cli %s: half client %ld KiB, full client %ld KiB\n", what, half->second,
                  full->second);
      kevo::bench::Ratios::Get().Set(std::string("kevo-cli ") + what + " peak memory full / half client",
                                     static_cast<double>(full->second) / static_cast<double>(half->second),
                                     kevo::kMemoryBound);
    }
  });
}
