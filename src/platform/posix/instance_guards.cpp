#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/instance.h"

namespace kevo {

namespace {

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The file name of a program path, Windows or POSIX style, upper case and
// without ".EXE".
std::string ProgramName(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  std::string name = Upper(path);
  if (name.size() > 4 && name.ends_with(".EXE")) name.resize(name.size() - 4);
  return name;
}

// The first bytes of a file of a process directory, up to its first NUL
// (all of them when it has none), or as much as could be read: a process
// that ends while it is looked at fails the read (ESRCH), which is no error
// here (a stream would throw from inside its buffer). The look goes through
// every process, so each system call saved counts: reading stops at the
// NUL, and with oneRead after the first read (which takes all of a comm).
std::string ReadUpToNul(int dirFd, const std::string& path, bool oneRead = false) {
  std::string text;
  const int fd = openat(dirFd, path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) {
    const auto* nul = static_cast<const char*>(std::memchr(buf, '\0', static_cast<std::size_t>(n)));
    text.append(buf, nul != nullptr ? static_cast<std::size_t>(nul - buf) : static_cast<std::size_t>(n));
    if (nul != nullptr || oneRead) break;
  }
  close(fd);
  return text;
}

bool AllDigits(const char* s) {
  if (*s == '\0') return false;
  for (; *s; ++s)
    if (!std::isdigit(static_cast<unsigned char>(*s))) return false;
  return true;
}

}  // namespace

bool ProcessRunning(const std::vector<std::string_view>& names, const std::string& procRoot) {
  std::vector<std::string> wanted;
  for (std::string_view n : names) wanted.push_back(ProgramName(n));
  auto matches = [&](std::string_view path) {
    return !path.empty() && std::find(wanted.begin(), wanted.end(), ProgramName(path)) != wanted.end();
  };

  DIR* dir = opendir(procRoot.c_str());
  if (dir == nullptr) return false;
  bool found = false;
  while (!found) {
    dirent* entry = readdir(dir);
    if (entry == nullptr) break;
    if (!AllDigits(entry->d_name)) continue;
    const std::string base = std::string(entry->d_name) + "/";
    // comm is the kernel's name for the process (cut to 15 bytes); argv[0]
    // is what a Windows program run under Wine shows as its path.
    std::string comm = ReadUpToNul(dirfd(dir), base + "comm", true);
    while (!comm.empty() && comm.back() == '\n') comm.pop_back();
    found = matches(comm) || matches(ReadUpToNul(dirfd(dir), base + "cmdline"));
  }
  closedir(dir);
  return found;
}

PosixInstanceGuards::PosixInstanceGuards(std::string programName, std::string procRoot)
    : programName_(std::move(programName)), procRoot_(std::move(procRoot)) {}

PosixInstanceGuards::~PosixInstanceGuards() {
  if (lockFd_ >= 0) close(lockFd_);
}

std::string PosixInstanceGuards::LockDirectory() {
  if (const char* dir = std::getenv("KEVO_INSTANCE_DIR"); dir != nullptr && *dir != '\0') return dir;
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir != nullptr && *dir != '\0') return dir;
  return "/tmp/kevo-" + std::to_string(getuid());
}

bool PosixInstanceGuards::AcquireSingleInstance() {
  if (lockFd_ >= 0) return true;
  std::string dir = LockDirectory();
  // A private directory, so no other user can take or remove our lock.
  mkdir(dir.c_str(), 0700);
  std::string path = dir + "/" + Upper(programName_) + ".lock";
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no place for a lock: do not keep the user out
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  lockFd_ = fd;
  return true;
}

bool PosixInstanceGuards::W2ProgramRunning() { return ProcessRunning({"W2"}, procRoot_); }

}  // namespace kevo
