// Files that are damaged but can still be read: kevo-cli says so on standard
// error, naming the file and the bytes, and a short configuration is not
// used for computing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::RunCli;
using test::TempDir;

const std::vector<std::string> kCompute = {"--ssn", "123456789", "--date", "1995-04-07", "--hours", "40"};

std::vector<std::string> Compute(const std::string& dir, bool store) {
  std::vector<std::string> args = {"compute", dir};
  args.insert(args.end(), kCompute.begin(), kCompute.end());
  if (store) args.push_back("--store");
  return args;
}

struct Damage {
  const char* file;
  long newLength;       // the file is cut to this length, or (negative) that many bytes are added
  const char* warning;  // after "kevo-cli: warning: DIR/"; empty: none
  bool computes;
};

TEST(Damage, IsSaidOnceNamingTheFileAndTheBytes) {
  const Damage cases[] = {
      {"KEVO.PRC", -57, "KEVO.PRC ends in 57 bytes that are not a whole paycheck record; they are left out.", true},
      {"KEVO.EMP", -10, "KEVO.EMP ends in 10 bytes that are not a whole employee record; they are left out.", true},
      {"KEVO.CFG", 1,
       "KEVO.CFG holds only 1 of the 303 bytes of a configuration; the rest reads as zeros. Check the configuration "
       "and save it again before computing paychecks.",
       false},
      {"KEVO.CFG", 150, "KEVO.CFG holds only 150 of the 303 bytes", false},
      {"KEVO.CFG", 302, "KEVO.CFG holds only 302 of the 303 bytes", false},
      // A whole record, and an empty file (a new client's defaults), are fine.
      {"KEVO.CFG", 303, "", true},
      {"KEVO.CFG", 0, "", true},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.newLength));
    TempDir dir;
    ASSERT_EQ(RunCli({"sample", dir.path()}).status, 0);
    Bytes bytes = test::ReadBytes(dir.File(c.file));
    if (c.newLength < 0) bytes.resize(bytes.size() + static_cast<std::size_t>(-c.newLength), 0x41);
    else bytes.resize(static_cast<std::size_t>(c.newLength));
    test::WriteBytes(dir.File(c.file), bytes);
    const Bytes checks = test::ReadBytes(dir.File("KEVO.PRC"));
    const std::string warning =
        std::string(c.warning).empty() ? "" : "kevo-cli: warning: " + dir.path() + "/" + c.warning;

    const auto dump = RunCli({"dump", dir.path()});
    EXPECT_EQ(dump.status, 0);
    EXPECT_FALSE(dump.out.empty());
    if (warning.empty()) {
      EXPECT_EQ(dump.err, "");
    } else {
      EXPECT_TRUE(dump.err.starts_with(warning)) << dump.err;
    }
    EXPECT_EQ(std::count(dump.err.begin(), dump.err.end(), '\n'), warning.empty() ? 0 : 1) << dump.err;
    EXPECT_EQ(test::ReadBytes(dir.File(c.file)), bytes);

    for (bool store : {false, true}) {
      const auto compute = RunCli(Compute(dir.path(), store));
      EXPECT_EQ(compute.status, c.computes ? 0 : 1) << compute.err;
      if (!warning.empty()) {
        EXPECT_TRUE(compute.err.starts_with(warning)) << compute.err;
      }
      if (!c.computes) {
        EXPECT_TRUE(compute.out.empty());
        EXPECT_NE(compute.err.find("KEVO.CFG is damaged; no paycheck is computed until it has been checked and saved again."),
                  std::string::npos)
            << compute.err;
        EXPECT_EQ(test::ReadBytes(dir.File("KEVO.PRC")), checks);
      }
    }
  }
}

}  // namespace
}  // namespace kevo
