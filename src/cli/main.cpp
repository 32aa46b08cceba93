#include <cctype>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace {

using Command = int (*)(const std::vector<std::string>&, const kevo::cli::CommonOptions&);

struct CommandEntry {
  const char* name;
  Command run;
  const char* usage;
};

constexpr CommandEntry kCommands[] = {
    {"dump", kevo::cli::RunDump, "dump DIR"},
    {"sample", kevo::cli::RunSample, "sample [DIR]"},
    {"compute", kevo::cli::RunCompute, "compute DIR --ssn SSN --date YYYY-MM-DD [--hours H ...] [--store]"},
    {"where", kevo::cli::RunWhere, "where sample|clients"},
    {"report", kevo::cli::RunReport, "report DIR --report NAME ... --period KIND --ending YYYY-MM-DD [--out FILE]"},
};

int Usage() {
  std::cerr << "usage: kevo-cli [--name NAME] COMMAND ... ; commands:";
  for (const auto& c : kCommands) std::cerr << " '" << c.usage << "'";
  std::cerr << "\n";
  return kevo::cli::kExitUsage;
}

int Help() {
  std::cout << "usage: kevo-cli [--name NAME] COMMAND ...\n"
               "       kevo-cli --help | --version\n"
               "commands:\n";
  for (const auto& c : kCommands) std::cout << "  kevo-cli " << c.usage << "\n";
  std::cout << "See kevo-cli(1).\n" << std::flush;
  return std::cout ? kevo::cli::kExitOk : kevo::cli::kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  kevo::cli::CommonOptions common;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--name") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return Usage();
      common.name = argv[++i];
      // The name becomes part of file names: letters, digits, - and _ only,
      // upper case as the window program makes its own name.
      for (char& c : common.name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return Usage();
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
    } else {
      args.emplace_back(argv[i]);
    }
  }
  if (args.empty()) return Usage();
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return Help();
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << "kevo-cli (Corvane payroll) " << KEVO_VERSION << "\n" << std::flush;
    return std::cout ? kevo::cli::kExitOk : kevo::cli::kExitFailure;
  }
  for (const auto& c : kCommands) {
    if (args[0] == c.name) {
      args.erase(args.begin());
      try {
        return c.run(args, common);
      } catch (const std::exception& e) {
        std::cerr << "kevo-cli: " << e.what() << "\n";
        return kevo::cli::kExitFailure;
      }
    }
  }
  return Usage();
}
