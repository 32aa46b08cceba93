#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/instance.h"

namespace kevo {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/kevo-instance-XXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class ScopedLockDir {
 public:
  explicit ScopedLockDir(const std::string& dir) { setenv("KEVO_INSTANCE_DIR", dir.c_str(), 1); }
  ~ScopedLockDir() { unsetenv("KEVO_INSTANCE_DIR"); }
};

TEST(InstanceGuards, OneCopyPerLockDirectory) {
  TempDir dir;
  ScopedLockDir env(dir.path());
  EXPECT_EQ(PosixInstanceGuards::LockDirectory(), dir.path());
  {
    PosixInstanceGuards first("kevo");
    ASSERT_TRUE(first.AcquireSingleInstance());
    EXPECT_TRUE(first.AcquireSingleInstance());  // asking again keeps the lock
    PosixInstanceGuards second("KEVO");          // the name is the same in any case
    EXPECT_FALSE(second.AcquireSingleInstance());
    PosixInstanceGuards other("OTHER");
    EXPECT_TRUE(other.AcquireSingleInstance());
  }
  PosixInstanceGuards afterwards("KEVO");  // the first copy ended
  EXPECT_TRUE(afterwards.AcquireSingleInstance());
}

TEST(InstanceGuards, LockHeldByAnotherProcessAndFreedWhenItDies) {
  TempDir dir;
  ScopedLockDir env(dir.path());
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PosixInstanceGuards held("KEVO");
    char ok = held.AcquireSingleInstance() ? '1' : '0';
    (void)!write(ready[1], &ok, 1);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');
  {
    PosixInstanceGuards second("KEVO");
    EXPECT_FALSE(second.AcquireSingleInstance());
  }
  kill(child, SIGKILL);  // a crash leaves no stale lock
  waitpid(child, nullptr, 0);
  PosixInstanceGuards third("KEVO");
  EXPECT_TRUE(third.AcquireSingleInstance());
  close(ready[0]);
  close(ready[1]);
}

void AddProcess(const std::string& proc, const std::string& pid, const std::string& comm, const std::string& cmdline) {
  fs::create_directories(proc + "/" + pid);
  std::ofstream(proc + "/" + pid + "/comm") << comm << "\n";
  std::ofstream(proc + "/" + pid + "/cmdline", std::ios::binary) << cmdline;
}

TEST(InstanceGuards, FindsTheW2ProgramByNameInAnyCase) {
  using namespace std::string_literals;
  struct Case {
    const char* comm;
    std::string cmdline;
    bool found;
  } cases[] = {
      {"W2", "/opt/tax/W2\0"s, true},
      {"w2.exe", "w2.exe\0"s, true},
      {"wine-preloader", "C:\\TAX\\w2.EXE\0-x\0"s, true},  // a Windows program under Wine
      {"W2.Exe", ""s, true},
      {"W2X", "/usr/bin/W2X\0"s, false},
      {"xw2", "xw2\0"s, false},
      {"bash", "/bin/bash\0W2\0"s, false},  // an argument named W2 is not the program
      {"w2.exe.bak", "w2.exe.bak\0"s, false},
      {"wine64", "C:\\"s + std::string(5000, 'd') + "\\W2.EXE\0"s, true},  // argv[0] longer than one read
  };
  for (const Case& c : cases) {
    TempDir proc;
    AddProcess(proc.path(), "1", "init", "/sbin/init"s + '\0');
    AddProcess(proc.path(), "4711", c.comm, c.cmdline);
    fs::create_directories(proc.path() + "/self");
    EXPECT_EQ(ProcessRunning({"W2"}, proc.path()), c.found) << c.comm;
    PosixInstanceGuards guards("KEVO", proc.path());
    EXPECT_EQ(guards.W2ProgramRunning(), c.found) << c.comm;
  }
}

// A process can end while the list is read: its files then fail to read.
// That process is passed over and the look goes on.
TEST(InstanceGuards, AProcessWhoseFilesFailToReadIsPassedOver) {
  using namespace std::string_literals;
  TempDir proc;
  // Directories in place of the files: opening works, every read fails.
  fs::create_directories(proc.path() + "/77/comm");
  fs::create_directories(proc.path() + "/77/cmdline");
  AddProcess(proc.path(), "4711", "W2", "W2\0"s);
  EXPECT_TRUE(ProcessRunning({"W2"}, proc.path()));
}

TEST(InstanceGuards, FindsARealRunningProcess) {
  TempDir dir;
  std::string program = dir.path() + "/W2";
  fs::copy_file("/bin/sleep", program);
  fs::permissions(program, fs::perms::owner_all);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl(program.c_str(), "W2", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The kernel names the process after exec; wait until it has.
  bool found = false;
  for (int i = 0; i < 200 && !found; ++i) {
    found = ProcessRunning({"W2"});
    if (!found) usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace kevo
