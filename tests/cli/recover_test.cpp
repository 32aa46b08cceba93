// A change of the paycheck file that a crash cut off is rolled back from the
// command line: by `recover`, and first of all by every command that writes.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "data/journal.h"
#include "data/payroll_data.h"
#include "money/day_number.h"
#include "support/cli_run.h"
#include "support/data_builders.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::RunCli;
using test::TempDir;

constexpr std::int32_t kMaria = 123456789;   // the sample's first employee
constexpr std::int32_t kOBrien = 212334455;  // and another

std::vector<std::string> Store(const std::string& dir, const std::string& checkNo) {
  return {"compute", dir, "--ssn", "123456789", "--date", "1995-01-02", "--hours", "40", "--check-no", checkNo,
          "--store"};
}

enum class Journal { kNone, kTorn, kWhole };

// The sample client as a crash in the middle of a store in front of every
// other check leaves it: with a whole journal the file already holds the
// new record in front; a torn journal means the change never began.
struct CutOff {
  TempDir dir;
  Bytes before;
  CutOff(Journal journal, const std::string& name = "KEVO") {
    EXPECT_EQ(RunCli({"--name", name, "sample", dir.path()}).status, 0);
    const std::string checks = dir.File(name + ".PRC");
    before = test::ReadBytes(checks);
    if (journal == Journal::kNone) return;
    JournalImage image;
    image.fileLength = static_cast<std::int64_t>(before.size());
    image.bytes = before;
    Bytes encoded = EncodeJournal(image);
    if (journal == Journal::kTorn) {
      encoded.resize(encoded.size() / 2);
    } else {
      Bytes moved = test::ReadBytes(checks);
      const auto front = Encode(test::Check(kMaria, DayFromDate({1995, 1, 1}), "CUT"));
      moved.insert(moved.begin(), front.begin(), front.end());
      test::WriteBytes(checks, moved);
    }
    test::WriteBytes(dir.File(name + ".PRJ"), encoded);
  }
};

TEST(Recover, RollsBackWhatACrashCutOffAndSaysWhatItDid) {
  struct Case {
    Journal journal;
    std::string said;
  };
  for (const Case& c : {Case{Journal::kWhole, "An unfinished change of DIR/KEVO.PRC was rolled back and DIR/KEVO.PRJ removed.\n"},
                        Case{Journal::kTorn, "DIR/KEVO.PRJ held a change that never began; it was removed.\n"},
                        Case{Journal::kNone, "DIR/KEVO.PRC has no unfinished change; nothing was done.\n"}}) {
    CutOff client(c.journal);
    const std::string dir = client.dir.path();
    std::string said = c.said;
    for (std::size_t at; (at = said.find("DIR")) != std::string::npos;) said.replace(at, 3, dir);
    const auto run = RunCli({"recover", dir});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, said);
    EXPECT_EQ(test::ReadBytes(client.dir.File("KEVO.PRC")), client.before);
    EXPECT_FALSE(std::filesystem::exists(client.dir.File("KEVO.PRJ")));
  }
}

// The read-only commands change nothing, so they refuse a half-made change
// and name the command that rolls it back, with the options it needs.
TEST(Recover, ReadOnlyCommandsNameTheCommandThatRollsBack) {
  for (const std::string name : {"KEVO", "ACME"}) {
    CutOff client(Journal::kWhole, name);
    const std::string dir = client.dir.path();
    const std::string hint = name == "KEVO" ? "kevo-cli recover " + dir : "kevo-cli --name ACME recover " + dir;
    const Bytes half = test::ReadBytes(client.dir.File(name + ".PRC"));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--name", name, "dump", dir},
          std::vector<std::string>{"--name", name, "compute", dir, "--ssn", "123456789", "--date", "1995-04-07"}}) {
      const auto run = RunCli(args);
      EXPECT_EQ(run.status, 1) << args[2];
      EXPECT_TRUE(run.out.empty());
      EXPECT_NE(run.err.find("unfinished change"), std::string::npos) << run.err;
      EXPECT_TRUE(run.err.ends_with("Roll it back with: " + hint + "\n")) << run.err;
      EXPECT_EQ(test::ReadBytes(client.dir.File(name + ".PRC")), half);
    }
    EXPECT_EQ(RunCli({"--name", name, "recover", dir}).status, 0);
    EXPECT_EQ(RunCli({"--name", name, "dump", dir}).status, 0);
  }
}

// A store finishes the cut-off change under the lock before it adds its own
// check: the half-made check is gone, the new one is there once.
TEST(Recover, AStoreAfterACrashJustWorks) {
  CutOff client(Journal::kWhole);
  const auto run = RunCli(Store(client.dir.path(), "2001"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("was rolled back"), std::string::npos) << run.err;
  const auto checks = test::ReadAllChecks(client.dir.File("KEVO.PRC"));
  ASSERT_EQ(checks.size(), client.before.size() / PaycheckRecord::kSize + 1);
  EXPECT_EQ(checks[0].CheckNo.Str(), "2001");
  Bytes rest = test::ReadBytes(client.dir.File("KEVO.PRC"));
  rest.erase(rest.begin(), rest.begin() + PaycheckRecord::kSize);
  EXPECT_EQ(rest, client.before);
  EXPECT_FALSE(std::filesystem::exists(client.dir.File("KEVO.PRJ")));
}

TEST(Recover, RefusesAndTouchesNothingWhileTheDataIsInUse) {
  CutOff client(Journal::kWhole);
  // A copy at work may be in the middle of that very change.
  RecordFile held;
  ASSERT_TRUE(RecordFile::Open(client.dir.File("KEVO.PRC"), PaycheckRecord::kSize, RecordFile::Access::kReadWrite,
                               RecordFile::Lock::kExclusive, false, held)
                  .ok());
  const Bytes half = test::ReadBytes(client.dir.File("KEVO.PRC"));
  const Bytes journal = test::ReadBytes(client.dir.File("KEVO.PRJ"));
  for (const auto& args : {std::vector<std::string>{"recover", client.dir.path()}, Store(client.dir.path(), "2001")}) {
    const auto run = RunCli(args);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "Data already in use.\n");
    EXPECT_EQ(test::ReadBytes(client.dir.File("KEVO.PRC")), half);
    EXPECT_EQ(test::ReadBytes(client.dir.File("KEVO.PRJ")), journal);
  }
}

// A store is killed at a random moment, then another store runs: it must
// just work, and the file must hold the base checks, the first check at most
// once and the second exactly once. The base file is large and belongs to
// another employee (no year to date to read), so that a kill often falls
// while the journal stands (the counts are printed).
TEST(Recover, AKilledStoreFollowedByAStoreLosesAndDoublesNothing) {
  TempDir base;
  ASSERT_EQ(RunCli({"sample", base.path()}).status, 0);
  std::vector<PaycheckRecord> checks;
  for (int i = 0; i < 30000; ++i) {
    char no[8];
    std::snprintf(no, sizeof no, "%05d", i);
    checks.push_back(test::Check(kOBrien, DayFromDate({1995, 6, 1}), no));
  }
  test::WriteRecords(base.File("KEVO.PRC"), checks);
  const Bytes baseChecks = test::ReadBytes(base.File("KEVO.PRC"));
  auto freshCopy = [&](const TempDir& dir) {
    for (const char* f : {"KEVO.EMP", "KEVO.CFG", "KEVO.PRC"}) {
      std::filesystem::copy_file(base.File(f), dir.File(f), std::filesystem::copy_options::overwrite_existing);
    }
  };

  // How long one store takes here, to spread the kills over it.
  TempDir timing;
  freshCopy(timing);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(test::WaitCli(test::SpawnCli(Store(timing.path(), "K1"))), 0);
  const auto storeTime = std::chrono::steady_clock::now() - started;

  const char* env = std::getenv("KEVO_CRASH_TRIALS");
  const int trials = env ? std::atoi(env) : 12;
  std::mt19937 random(20240611);
  int journalsLeft = 0;
  int wholeJournalsLeft = 0;
  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    TempDir dir;
    freshCopy(dir);
    const pid_t store = test::SpawnCli(Store(dir.path(), "K1"));
    std::uniform_int_distribution<long> delay(0, std::chrono::duration_cast<std::chrono::microseconds>(storeTime).count());
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(store, SIGKILL);
    test::WaitCli(store);
    if (std::filesystem::exists(dir.File("KEVO.PRJ"))) {
      ++journalsLeft;
      JournalImage image;
      wholeJournalsLeft += DecodeJournal(test::ReadBytes(dir.File("KEVO.PRJ")), image);
    }

    const auto run = RunCli(Store(dir.path(), "K2"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("KEVO.PRJ")));
    const auto after = test::ReadAllChecks(dir.File("KEVO.PRC"));
    ASSERT_GE(after.size(), checks.size() + 1);
    const bool firstStayed = after[0].CheckNo.Str() == "K1";
    ASSERT_EQ(after.size(), checks.size() + (firstStayed ? 2 : 1));
    EXPECT_EQ(after[firstStayed ? 1 : 0].CheckNo.Str(), "K2");
    Bytes rest = test::ReadBytes(dir.File("KEVO.PRC"));
    rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>((firstStayed ? 2 : 1) * PaycheckRecord::kSize));
    EXPECT_EQ(rest, baseChecks);
  }
  std::cout << "[          ] " << journalsLeft << " of " << trials << " kills left a journal, " << wholeJournalsLeft
            << " of them whole\n";
}

}  // namespace
}  // namespace kevo
