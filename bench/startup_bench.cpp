// Start-up of the window program on the full client, from the start of the
// process to an idle main window (KEVO_QUIT_WHEN_IDLE ends it there),
// against a minimal Qt main window started the same way, turn about, all
// on Qt's offscreen platform. Prints the time ratio (bound 1.5) and the
// peak memory of both. For comparison, also against the minimal window with
// a menu bar, which has to load the font database as any window with text
// does (no bound: the figure shows what is left above that floor).

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "full_client.h"
#include "process_run.h"

namespace kevo {
namespace {

constexpr double kBound = 1.5;

#ifdef KEVO_PATH
std::map<std::string, long>& PeakKiB() {
  static std::map<std::string, long> peaks;
  return peaks;
}

void BM_StartUp(benchmark::State& state) {
  const bench::Client client(kMaxPaychecks, "startup");
  const bench::TempDir instance("instance");  // the single-copy lock of these runs only
  const std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "KEVO_QUIT_WHEN_IDLE=1",
                                        "KEVO_INSTANCE_DIR=" + instance.path};
  const std::vector<std::string> kevo = {KEVO_PATH, client.files.dir};
  const std::vector<std::string> minimal = {KEVO_MINIMAL_WINDOW_PATH};
  const std::vector<std::string> withMenu = {KEVO_MINIMAL_WINDOW_PATH, "--menu"};
  const std::string out = client.files.Path("out.txt");
  bench::RunProcess(kevo, out, env);  // warm-up: libraries and fonts in the page cache
  bench::RunProcess(minimal, out, env);
  std::vector<double> ops, bases, menus;
  long peak = 0, minimalPeak = 0;
  for (auto _ : state) {
    const bench::ProcessRun op = bench::RunProcess(kevo, out, env);
    const bench::ProcessRun base = bench::RunProcess(minimal, out, env);
    menus.push_back(bench::RunProcess(withMenu, out, env).seconds);
    ops.push_back(op.seconds);
    bases.push_back(base.seconds);
    peak = std::max(peak, op.peakKiB);
    minimalPeak = std::max(minimalPeak, base.peakKiB);
    state.SetIterationTime(op.seconds);
  }
  state.counters["peak_KiB"] = static_cast<double>(peak);
  state.counters["minimal_peak_KiB"] = static_cast<double>(minimalPeak);
  PeakKiB()["kevo on the full client"] = peak;
  PeakKiB()["minimal Qt main window"] = minimalPeak;
  bench::Report(state, "kevo start-up (full client) / minimal Qt main window", ops, bases, kBound);
  std::vector<double> pairs;
  for (std::size_t i = 0; i < ops.size(); ++i) pairs.push_back(ops[i] / menus[i]);
  state.counters["ratio_to_window_with_menu"] = bench::Median(pairs);
}

BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
#endif

}  // namespace
}  // namespace kevo

int main(int argc, char** argv) {
#ifndef KEVO_PATH
  static_cast<void>(argc);
  static_cast<void>(argv);
  std::printf("the window program was not built; nothing to measure\n");
  return 0;
#else
  return kevo::bench::Main(argc, argv, [] {
    for (const auto& [name, peak] : kevo::PeakKiB()) std::printf("peak memory %-30s %ld KiB\n", name.c_str(), peak);
  });
#endif
}
