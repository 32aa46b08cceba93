#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kevo {

// The two start-up guards: another copy of the program run by this user, and
// the separate W-2 printing program.
class InstanceGuards {
 public:
  virtual ~InstanceGuards() = default;
  // Takes this user's program lock and keeps it until the guards are
  // destroyed; false when another copy holds it.
  virtual bool AcquireSingleInstance() = 0;
  virtual bool W2ProgramRunning() = 0;
};

// The POSIX guards. The program lock is a lock on the file
// <dir>/<programName>.lock, where dir is $KEVO_INSTANCE_DIR when set (tests
// use it to stand in for another user), else $XDG_RUNTIME_DIR, else
// /tmp/kevo-<uid>. The lock dies with the process, so a crash leaves none.
class PosixInstanceGuards : public InstanceGuards {
 public:
  explicit PosixInstanceGuards(std::string programName, std::string procRoot = "/proc");
  ~PosixInstanceGuards() override;
  PosixInstanceGuards(const PosixInstanceGuards&) = delete;
  PosixInstanceGuards& operator=(const PosixInstanceGuards&) = delete;

  bool AcquireSingleInstance() override;
  bool W2ProgramRunning() override;

  static std::string LockDirectory();

 private:
  std::string programName_;
  std::string procRoot_;
  int lockFd_ = -1;
};

// True when a process under procRoot (a /proc tree) runs a program whose file
// name, without directory, is one of names in any letter case, with or
// without ".EXE" (so W2 matches w2, W2.EXE and C:\TAX\w2.exe under Wine).
bool ProcessRunning(const std::vector<std::string_view>& names, const std::string& procRoot = "/proc");

}  // namespace kevo
