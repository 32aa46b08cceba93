// A change of year is cut off before each of its file system calls in turn,
// in a child process that ends on the spot; then the load that finishes it is
// cut off the same way. Every restart must load a whole year: the directory
// is, byte for byte, either as it was before the change or as the change
// leaves it, never a mix, and once a cut gives the later state every later
// cut does too.
//
// The expected files are written out by hand for each change from the two
// years of year_files.h.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>

#include "data/payroll_data.h"
#include "data/year_move.h"
#include "year_files.h"

namespace kevo {
namespace {

using testing::Bytes;
using testing::DataDir;
using testing::YearFiles;

// The system's calls, but the process ends (as if the power went) right
// before the n-th call that changes a file or makes one durable.
class CutOffIo : public FileIo {
 public:
  explicit CutOffIo(int n) : left_(n) {}
  int Open(const char* path, int flags, mode_t mode) override {
    Tick();
    return FileIo::Open(path, flags, mode);
  }
  ssize_t PWrite(int fd, const void* buf, std::size_t n, off_t offset) override {
    Tick();
    return FileIo::PWrite(fd, buf, n, offset);
  }
  int FSync(int fd) override {
    Tick();
    return FileIo::FSync(fd);
  }
  int Close(int fd) override {
    Tick();
    return FileIo::Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    Tick();
    return FileIo::Rename(from, to);
  }
  int Unlink(const char* path) override {
    Tick();
    return FileIo::Unlink(path);
  }
  int Truncate(int fd, off_t length) override {
    Tick();
    return FileIo::Truncate(fd, length);
  }

 private:
  void Tick() {
    if (--left_ == 0) ::_exit(kCut);
  }
  int left_;

 public:
  static constexpr int kCut = 42;
};

// Runs work in a child with calls cut off at n; true when the cut came
// (false: the work ran to its end first).
bool CutOffAt(int n, const std::function<bool(FileIo&)>& work) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    CutOffIo io(n);
    ::_exit(work(io) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  const int code = WEXITSTATUS(status);
  EXPECT_NE(code, 1) << "the work failed without being cut off (call " << n << ")";
  return code == CutOffIo::kCut;
}

struct Change {
  const char* name;
  YearFiles before;
  YearFiles after;
  std::function<YearMoveResult(PayrollData&)> run;
};

std::vector<Change> Changes() {
  const testing::Year y95 = testing::Year1995();
  const testing::Year y96 = testing::Year1996();
  const Bytes cfg = testing::AcmeConfig();
  const Bytes annOnly =
      testing::FileOf(std::vector<EmployeeRecord>{testing::Employee("ADAMS, ANN", "ADAMS", testing::kAnnSsn)});
  const YearFiles twoYears = testing::TwoYears();
  const YearFiles wentBack = testing::WentBack();
  return {
      {"new year",
       twoYears,
       {{"KEVO.EMP", annOnly},
        {"KEVO.PRC", {}},
        {"KEVO.CFG", cfg},
        {"PRKEVO.EMP", y96.employees},
        {"PRKEVO.PRC", y96.paychecks}},
       [](PayrollData& d) {
         d.EmployeesChanged = true;  // the employee file is rewritten first
         return StartNewYear(d);
       }},
      {"previous year", twoYears, wentBack, [](PayrollData& d) { return GoToPreviousYear(d); }},
      {"back to the later year", wentBack, twoYears, [](PayrollData& d) { return StartNewYear(d); }},
  };
}

// A plain load after a cut; the files as it leaves them.
YearFiles Restart(const DataFiles& f) {
  PayrollData data;
  data.files = f;
  const Status loaded = LoadData(data);
  EXPECT_TRUE(loaded.ok()) << loaded.message();
  EXPECT_FALSE(DataDir::Exists(f.YearMove()));
  EXPECT_FALSE(DataDir::Exists(f.Journal()));
  return testing::TakeYearFiles(f);
}

TEST(YearMoveCrash, EveryCutLeavesAWholeYear) {
  for (const Change& change : Changes()) {
    bool later = false;  // a cut has given the later state
    int cuts = 0;
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::string(change.name) + ", cut before call " + std::to_string(n));
      ASSERT_LT(n, 200) << "the change never ends";
      DataDir dir(testing::CrashDirParent());
      const DataFiles& f = dir.Files();
      testing::PutYearFiles(f, change.before);
      const bool cut = CutOffAt(n, [&](FileIo& io) {
        PayrollData data;
        data.files = f;
        if (!LoadData(data).ok()) return false;
        data.io = &io;
        return change.run(data).status.ok();
      });
      if (!cut) {
        EXPECT_TRUE(testing::TakeYearFiles(f) == change.after);
        break;
      }
      ++cuts;
      const bool journal = DataDir::Exists(f.YearMove());
      const YearFiles restarted = Restart(f);
      const bool isBefore = restarted == change.before;
      const bool isAfter = restarted == change.after;
      EXPECT_TRUE(isBefore || isAfter) << "a mix of two years";
      EXPECT_FALSE(later && isBefore) << "back to the old year after a later cut gave the new one";
      later = later || isAfter;
      if (!journal) continue;

      // The restart that finishes the move is cut off in its turn.
      for (int m = 1;; ++m) {
        SCOPED_TRACE("restart cut before call " + std::to_string(m));
        ASSERT_LT(m, 200);
        DataDir again(testing::CrashDirParent());
        // The same half-moved directory, made again by the same cut.
        ASSERT_TRUE(CutOffAt(n, [&](FileIo& io) {
          testing::PutYearFiles(again.Files(), change.before);
          PayrollData data;
          data.files = again.Files();
          if (!LoadData(data).ok()) return false;
          data.io = &io;
          return change.run(data).status.ok();
        }));
        bool restartCut = CutOffAt(m, [&](FileIo& io) {
          PayrollData data;
          data.files = again.Files();
          data.io = &io;
          return LoadData(data).ok();
        });
        EXPECT_TRUE(Restart(again.Files()) == change.after) << "a cut-off move must be finished";
        if (!restartCut) break;
      }
    }
    EXPECT_GT(cuts, 10) << change.name;
    std::cout << change.name << ": " << cuts << " cuts\n";
    EXPECT_TRUE(later) << change.name << ": no cut ever came after the point of no return";
  }
}

}  // namespace
}  // namespace kevo
