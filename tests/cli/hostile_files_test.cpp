// kevo-cli in a directory where someone put links and pipes under the data
// files' names. Every link and pipe points only into the test's own
// temporary directories.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::RunCli;
using test::TempDir;

const std::vector<std::string> kStoreArgs = {"--ssn", "123456789", "--date", "1995-04-07", "--hours", "40", "--store"};

std::vector<std::string> Compute(const std::string& dir, bool store) {
  std::vector<std::string> args = {"compute", dir};
  args.insert(args.end(), kStoreArgs.begin(), kStoreArgs.end() - (store ? 0 : 1));
  return args;
}

// A command that would wait forever is ended after 20 seconds; its status
// is then -1.
void Deadline() { alarm(20); }

// A store through a link would insert records into whatever file it points
// to; the link is refused and the file it points to stays as it was.
TEST(HostileFiles, AStoreNeverWritesThroughALinkInThePaycheckFilesPlace) {
  TempDir dir;
  TempDir elsewhere;
  ASSERT_EQ(RunCli({"sample", dir.path()}).status, 0);
  std::filesystem::rename(dir.File("KEVO.PRC"), elsewhere.File("copy.PRC"));
  ASSERT_EQ(::symlink(elsewhere.File("copy.PRC").c_str(), dir.File("KEVO.PRC").c_str()), 0);
  const Bytes copy = test::ReadBytes(elsewhere.File("copy.PRC"));
  for (bool store : {false, true}) {
    const auto run = RunCli(Compute(dir.path(), store), Deadline);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "kevo-cli: " + dir.File("KEVO.PRC") +
                           " is a symbolic link, not a regular data file; it is left as it is.\n");
    EXPECT_EQ(test::ReadBytes(elsewhere.File("copy.PRC")), copy);
  }
}

// A pipe would make every open of it wait for a writer that never comes.
TEST(HostileFiles, APipeInTheJournalsPlaceStopsNoCommandForever) {
  TempDir dir;
  ASSERT_EQ(RunCli({"sample", dir.path()}).status, 0);
  ASSERT_EQ(::mkfifo(dir.File("KEVO.PRJ").c_str(), 0600), 0);
  const Bytes checks = test::ReadBytes(dir.File("KEVO.PRC"));
  for (const auto& args : {std::vector<std::string>{"dump", dir.path()}, std::vector<std::string>{"recover", dir.path()},
                           Compute(dir.path(), false), Compute(dir.path(), true)}) {
    SCOPED_TRACE(args[0] + " " + args.back());
    const auto run = RunCli(args, Deadline);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kevo-cli: " + dir.File("KEVO.PRJ") + " is a named pipe, not a regular data file; it is left as it is.\n");
    EXPECT_EQ(test::ReadBytes(dir.File("KEVO.PRC")), checks);
  }
  TempDir empty;
  ASSERT_EQ(::mkfifo(empty.File("KEVO.PRJ").c_str(), 0600), 0);
  const auto run = RunCli({"sample", empty.path()}, Deadline);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kevo-cli: " + empty.File("KEVO.PRJ") + " already exists; the sample needs an empty directory\n");
}

// Links to nothing: following one would create the file it names, outside
// the data directory.
TEST(HostileFiles, ADanglingLinkCreatesNothingOutsideTheDirectory) {
  for (const char* file : {"KEVO.PRC", "KEVO.CFG", "KEVO.PRJ"}) {
    SCOPED_TRACE(file);
    TempDir dir;
    TempDir elsewhere;
    ASSERT_EQ(RunCli({"sample", dir.path()}).status, 0);
    std::filesystem::remove(dir.File(file));
    ASSERT_EQ(::symlink(elsewhere.File("absent").c_str(), dir.File(file).c_str()), 0);
    // recover looks only at a journal.
    std::vector<std::vector<std::string>> commands = {Compute(dir.path(), true), {"dump", dir.path()}};
    if (std::string(file) == "KEVO.PRJ") commands.push_back({"recover", dir.path()});
    for (const auto& args : commands) {
      const auto run = RunCli(args, Deadline);
      EXPECT_EQ(run.status, 1) << args[0];
      EXPECT_NE(run.err.find(std::string(file) + " is a symbolic link"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
  }
}

// A link left where a file is written beside its final name: the sample
// never writes through it.
TEST(HostileFiles, TheSampleNeverWritesThroughALinkLeftBesideAFile) {
  TempDir dir;
  TempDir elsewhere;
  const Bytes precious = {'k', 'e', 'e', 'p'};
  test::WriteBytes(elsewhere.File("target"), precious);
  for (const char* planted : {"KEVO.CFG.new", "KEVO.EMP.new"}) {
    ASSERT_EQ(::symlink(elsewhere.File("target").c_str(), dir.File(planted).c_str()), 0);
  }
  const auto run = RunCli({"sample", dir.path()}, Deadline);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(elsewhere.File("target")), precious);
  EXPECT_EQ(std::filesystem::file_size(dir.File("KEVO.CFG")), 303u);
  EXPECT_EQ(RunCli({"dump", dir.path()}).status, 0);
}

}  // namespace
}  // namespace kevo
