#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kevo::test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the built kevo-cli through the shell with arguments the tests make
// themselves (temporary paths hold no blanks or quotes).
inline CliRun Cli(const std::string& args) {
  TempDir errDir;
  const std::string errFile = errDir.File("stderr");
  // Appended piece by piece: GCC 12 warns falsely about a chain of + on a
  // string made from a literal.
  std::string command = KEVO_CLI_PATH;
  command.append(" ").append(args).append(" 2>").append(errFile);
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const auto err = ReadBytes(errFile);
  run.err.assign(err.begin(), err.end());
  return run;
}

// Starts kevo-cli with these arguments in a child process, its standard
// output and error going to the files given (or nowhere); inChild runs in the
// child just before the program starts (limits, signals).
inline pid_t SpawnCli(const std::vector<std::string>& args, const std::string& outFile = "/dev/null",
                      const std::string& errFile = "/dev/null", const std::function<void()>& inChild = {}) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
  if (inChild) inChild();
  std::vector<char*> argv = {const_cast<char*>(KEVO_CLI_PATH)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(KEVO_CLI_PATH, argv.data());
  _exit(127);
}

// Exit status of a child, -1 when it did not exit by itself.
inline int WaitCli(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs kevo-cli without a shell, with arguments that may hold anything.
inline CliRun RunCli(const std::vector<std::string>& args, const std::function<void()>& inChild = {}) {
  TempDir io;
  CliRun run;
  run.status = WaitCli(SpawnCli(args, io.File("stdout"), io.File("stderr"), inChild));
  const auto out = ReadBytes(io.File("stdout"));
  const auto err = ReadBytes(io.File("stderr"));
  run.out.assign(out.begin(), out.end());
  run.err.assign(err.begin(), err.end());
  return run;
}

}  // namespace kevo::test
