// A power cut keeps only what was flushed, so the order of writes, flushes,
// renames and removes is what makes a change safe. These tests record the
// calls of each write path and check the order a power cut needs; a missing
// flush is invisible to every test that only kills the process.

#include <gtest/gtest.h>

#include <fcntl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/payroll_data.h"
#include "data/record_change.h"
#include "fault_data_dir.h"

namespace kevo {
namespace {

using testing::Check;
using testing::DataDir;

struct Call {
  std::string op;    // write, flush, rename, remove
  std::string file;  // base name; "dir" for a directory
};

// The system's calls, each write, flush, rename and remove noted with the
// base name of its file.
class RecordingIo : public FileIo {
 public:
  std::vector<Call> calls;

  int Open(const char* path, int flags, mode_t mode) override {
    const int fd = FileIo::Open(path, flags, mode);
    if (fd >= 0) names_[fd] = (flags & O_DIRECTORY) ? "dir" : BaseName(path);
    return fd;
  }
  ssize_t PWrite(int fd, const void* buf, std::size_t n, off_t offset) override {
    calls.push_back({"write", names_[fd]});
    return FileIo::PWrite(fd, buf, n, offset);
  }
  int FSync(int fd) override {
    calls.push_back({"flush", names_[fd]});
    return FileIo::FSync(fd);
  }
  int Rename(const char* from, const char* to) override {
    calls.push_back({"rename", BaseName(from) + ">" + BaseName(to)});
    return FileIo::Rename(from, to);
  }
  int Unlink(const char* path) override {
    calls.push_back({"remove", BaseName(path)});
    return FileIo::Unlink(path);
  }

  // Position of the first (or last) matching call; -1 when there is none.
  int First(const std::string& op, const std::string& file, int from = 0) const {
    if (from < 0) return -1;
    for (int i = from; i < static_cast<int>(calls.size()); ++i) {
      if (calls[static_cast<std::size_t>(i)].op == op && calls[static_cast<std::size_t>(i)].file == file) return i;
    }
    return -1;
  }
  int Last(const std::string& op, const std::string& file) const {
    for (int i = static_cast<int>(calls.size()) - 1; i >= 0; --i) {
      if (calls[static_cast<std::size_t>(i)].op == op && calls[static_cast<std::size_t>(i)].file == file) return i;
    }
    return -1;
  }
  std::string Trace() const {
    std::string out;
    for (const Call& c : calls) out += c.op + " " + c.file + "; ";
    return out;
  }

 private:
  static std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }
  std::map<int, std::string> names_;
};

constexpr std::int32_t kAnn = 123456789;
constexpr std::int32_t kBob = 234567890;

struct Client {
  DataDir dir;
  RecordingIo io;
  PayrollData data;
  Client() {
    const DataFiles& f = dir.Files();
    DataDir::Write(f.Employees(), testing::FileOf(std::vector<EmployeeRecord>{
                                      testing::Employee("ANN", "A", kAnn), testing::Employee("BOB", "B", kBob)}));
    // 35079 is 15 January 1996, 35093 29 January, 35107 12 February.
    DataDir::Write(f.Paychecks(), testing::FileOf(std::vector<PaycheckRecord>{
                                      Check(kAnn, "1", 35079, 1000), Check(kBob, "2", 35093, 1000),
                                      Check(kAnn, "3", 35107, 1000)}));
    data.files = f;
    data.io = &io;
    if (!LoadData(data).ok()) std::abort();
    data.CurrentEmployee = 1;
    io.calls.clear();
  }
};

Status Add(PayrollData& d, std::int32_t date) {
  PaycheckRecord r = Check(0, "9", date, 500);
  int position = 0;
  return StorePaycheck(d, d.EmployeeTable(d.CurrentEmployee).SSN, r, true, position);
}

struct Change {
  const char* name;
  std::function<Status(PayrollData&)> run;
};

// The changes that move records in place.
const std::vector<Change>& MovingChanges() {
  static const std::vector<Change> changes = {
      {"new check before all others", [](PayrollData& d) { return Add(d, 35065); }},
      {"edited check that moves",
       [](PayrollData& d) {
         PaycheckRecord r;
         if (Status s = ReadPaycheck(d, 1, r); !s.ok()) return s;
         r.CheckDate = 35100;
         int position = 1;
         return StorePaycheck(d, d.EmployeeTable(d.CurrentEmployee).SSN, r, false, position);
       }},
      {"delete", [](PayrollData& d) {
         int position = 1;
         return DeletePaycheck(d, position);
       }},
      {"new SSN", [](PayrollData& d) { return ChangePaycheckSsn(d, kAnn, 987654321); }},
  };
  return changes;
}

// A change of records in place: the journal (KEVO.PRJ) and its directory
// entry are durable before the paycheck file is touched, the paycheck file is
// durable before the journal goes, and the removal is made durable too.
TEST(WriteOrder, ChangesInPlaceMakeTheJournalDurableFirst) {
  for (const Change& c : MovingChanges()) {
    Client client;
    ASSERT_TRUE(c.run(client.data).ok()) << c.name;
    const RecordingIo& io = client.io;
    SCOPED_TRACE(std::string(c.name) + ": " + io.Trace());
    const int journalWritten = io.Last("write", "KEVO.PRJ");
    const int journalFlushed = io.First("flush", "KEVO.PRJ", journalWritten);
    const int journalEntryFlushed = io.First("flush", "dir", journalFlushed);
    const int firstChange = io.First("write", "KEVO.PRC");
    const int lastChange = io.Last("write", "KEVO.PRC");
    const int changeFlushed = io.First("flush", "KEVO.PRC", lastChange);
    const int journalRemoved = io.Last("remove", "KEVO.PRJ");
    const int removalFlushed = io.First("flush", "dir", journalRemoved);
    ASSERT_GE(journalWritten, 0);
    ASSERT_GE(firstChange, 0);
    EXPECT_LT(io.First("write", "KEVO.PRJ"), firstChange);
    EXPECT_GE(journalFlushed, 0);
    EXPECT_GE(journalEntryFlushed, 0);
    EXPECT_LT(journalEntryFlushed, firstChange);
    EXPECT_GE(changeFlushed, 0);
    EXPECT_GT(journalRemoved, changeFlushed);
    EXPECT_GE(removalFlushed, 0);
  }
}

// The same changes written as a new file beside the old one: the new file
// is durable before it is renamed over the old one, the rename is made
// durable by flushing the directory, and no journal is written.
TEST(WriteOrder, ChangesWrittenBesideAreFlushedBeforeAndAfterTheRename) {
  for (const Change& c : MovingChanges()) {
    Client client;
    client.data.Rewrite = kRewriteAlways;
    ASSERT_TRUE(c.run(client.data).ok()) << c.name;
    const RecordingIo& io = client.io;
    SCOPED_TRACE(std::string(c.name) + ": " + io.Trace());
    const int written = io.Last("write", "KEVO.PRC.new");
    const int renamed = io.First("rename", "KEVO.PRC.new>KEVO.PRC");
    ASSERT_GE(written, 0);
    ASSERT_GT(renamed, written);
    const int flushed = io.First("flush", "KEVO.PRC.new", written);
    EXPECT_GE(flushed, 0);
    EXPECT_LT(flushed, renamed);
    EXPECT_GE(io.First("flush", "dir", renamed), 0);
    EXPECT_EQ(io.First("write", "KEVO.PRJ"), -1);
    EXPECT_EQ(io.First("write", "KEVO.PRC"), -1) << "the old file is not touched";
  }
}

// A new check past the end needs no journal, but it is reported stored only
// once it is flushed.
TEST(WriteOrder, AnAppendedCheckIsFlushed) {
  Client client;
  ASSERT_TRUE(Add(client.data, 35121).ok());
  const RecordingIo& io = client.io;
  SCOPED_TRACE(io.Trace());
  const int written = io.Last("write", "KEVO.PRC");
  ASSERT_GE(written, 0);
  EXPECT_GE(io.First("flush", "KEVO.PRC", written), 0);
}

// A replaced file: the new bytes are durable before the rename, and the
// rename is made durable by flushing the directory.
TEST(WriteOrder, ReplacedFilesAreFlushedBeforeAndAfterTheRename) {
  struct Case {
    const char* file;
    std::function<Status(PayrollData&)> run;
  };
  const Case cases[] = {
      {"KEVO.EMP",
       [](PayrollData& d) {
         d.EmployeesChanged = true;
         return SaveEmployees(d);
       }},
      {"KEVO.CFG", [](PayrollData& d) { return SaveConfig(d); }},
  };
  for (const Case& c : cases) {
    Client client;
    ASSERT_TRUE(c.run(client.data).ok()) << c.file;
    const RecordingIo& io = client.io;
    SCOPED_TRACE(std::string(c.file) + ": " + io.Trace());
    const std::string temp = std::string(c.file) + ".new";
    const int written = io.Last("write", temp);
    const int renamed = io.First("rename", temp + ">" + c.file);
    ASSERT_GE(written, 0);
    ASSERT_GT(renamed, written);
    const int flushed = io.First("flush", temp, written);
    EXPECT_GE(flushed, 0);
    EXPECT_LT(flushed, renamed);
    EXPECT_GE(io.First("flush", "dir", renamed), 0);
  }
}

}  // namespace
}  // namespace kevo
