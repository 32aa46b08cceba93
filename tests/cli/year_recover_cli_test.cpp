// A change of year cut off by a crash: the reading commands refuse the half
// moved directory, recover finishes the move.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "data/payroll_data.h"
#include "data/year_move_journal.h"
#include "support/cli_run.h"
#include "support/data_builders.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::Cli;
using test::CliRun;
using test::TempDir;

// The crash is staged by hand: a journal is begun, one file is renamed and that step is recorded,
// then nothing more happens. ADAMS is the current year and BAKER the previous one, so the files
// can be told apart after the move.
TEST(YearRecoverCli, ReadersRefuseAHalfMovedYearAndRecoverFinishesIt) {
  TempDir dir;
  test::WriteRecords(dir.File("KEVO.EMP"), std::vector<EmployeeRecord>{test::Employee("ADAMS", 123456789)});
  test::WriteRecords(dir.File("KEVO.PRC"), std::vector<PaycheckRecord>{test::Check(123456789, 35079, "101")});
  test::WriteRecords(dir.File("PRKEVO.EMP"), std::vector<EmployeeRecord>{test::Employee("BAKER", 234567890)});
  test::WriteRecords(dir.File("PRKEVO.PRC"), std::vector<PaycheckRecord>{test::Check(234567890, 34714, "9")});
  // Both contents are read before the renames begin, since afterwards the same bytes are found
  // under other names.
  const auto current = test::ReadBytes(dir.File("KEVO.PRC"));
  const auto previous = test::ReadBytes(dir.File("PRKEVO.PRC"));
  {
    // Previous Year, cut off after its first rename was counted.
    const DataFiles files{dir.path(), "KEVO"};
    // The journal object lives in this block, so it is gone before the command runs, while
    // KEVO.YRJ stays on disk as after a crash.
    YearMoveJournal journal;
    bool placed = false;
    ASSERT_TRUE(YearMoveJournal::Begin(files, YearMoveKind::kPreviousYear, FileIo::System(), journal, placed).ok());
    ASSERT_EQ(std::rename(dir.File("KEVO.PRC").c_str(), dir.File("NKEVO.PRC").c_str()), 0);
    // Recorded after the rename, so the count of 1 matches the disk: KEVO.PRC is now NKEVO.PRC,
    // and the other files have not moved.
    ASSERT_TRUE(journal.RecordSteps(1).ok());
  }

  CliRun run = Cli("dump " + dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("KEVO.YRJ shows a change of year that was cut off"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("kevo-cli recover " + dir.path()), std::string::npos) << run.err;

  run = Cli("recover " + dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  // rfind with position 0 matches at the start alone, so more output may follow this line.
  EXPECT_EQ(run.out.rfind("A change of year that was cut off was finished.\n", 0), 0u) << run.out;
  // The previous year's checks have become the current ones, and the former current ones now stand
  // as the next year. With the journal removed, dump accepts the directory again.
  EXPECT_EQ(test::ReadBytes(dir.File("KEVO.PRC")), previous);
  EXPECT_EQ(test::ReadBytes(dir.File("NKEVO.PRC")), current);
  EXPECT_FALSE(std::filesystem::exists(dir.File("KEVO.YRJ")));
  EXPECT_EQ(Cli("dump " + dir.path()).status, 0);
}

}  // namespace
}  // namespace kevo
