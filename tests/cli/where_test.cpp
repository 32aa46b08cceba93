/*
 * Runs kevo-cli as a user would and checks where it puts things when no directory is given, and
 * how it answers help, version and wrong usage. The fixture points XDG_DATA_HOME at a fresh
 * temporary directory, so each expected path is built from that directory. Exit statuses tell the
 * outcomes apart: 0 for success, 1 for a refused write, 2 for wrong usage.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::Cli;
using test::CliRun;
using test::TempDir;

// kevo-cli runs with XDG_DATA_HOME in a directory of the test's own.
class WhereTest : public ::testing::Test {
 protected:
  // The last argument, 1, replaces a value the environment may already have, so the tests don't
  // touch the user's own data.
  void SetUp() override { setenv("XDG_DATA_HOME", data.path().c_str(), 1); }
  void TearDown() override { unsetenv("XDG_DATA_HOME"); }
  TempDir data;
};

TEST_F(WhereTest, SampleWithoutDirectoryGoesWhereTheProgramKeepsIt) {
  const std::string sample = data.path() + "/kevo/sample";
  EXPECT_EQ(Cli("where sample").out, sample + "\n");
  EXPECT_EQ(Cli("where clients").out, data.path() + "/kevo/clients\n");

  const CliRun written = Cli("sample");
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "Sample client written to " + sample + "\n");
  const CliRun dump = Cli("dump " + sample);
  ASSERT_EQ(dump.status, 0) << dump.err;
  const auto j = nlohmann::json::parse(dump.out);
  EXPECT_EQ(j["EmployeeCount"], 6);
  EXPECT_EQ(j["PaycheckCount"], 6 * 13);  // six people, thirteen Fridays

  // A second time it finds the client there and leaves it alone.
  const CliRun again = Cli("sample");
  // Status 1 and not 2: the command line was right, but the target is taken.
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("already exists"), std::string::npos) << again.err;
}

TEST_F(WhereTest, HelpVersionAndBadUsage) {
  const CliRun help = Cli("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* command : {"dump DIR", "sample [DIR]", "compute DIR", "where sample|clients"})
    EXPECT_NE(help.out.find(command), std::string::npos) << command;
  const CliRun version = Cli("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("kevo-cli (Corvane payroll) ") + KEVO_VERSION + "\n");

  // In turn a missing argument, an unknown one, and one too many for each command.
  for (const char* args : {"where", "where nowhere", "where sample clients", "sample a b"}) {
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.out.empty()) << args;
  }
  // Neither the help and version calls nor the refused ones may create the program's directory as
  // a side effect.
  EXPECT_FALSE(std::filesystem::exists(data.path() + "/kevo"));
}

}  // namespace
}  // namespace kevo
