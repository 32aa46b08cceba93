#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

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

}  // namespace kevo::test
