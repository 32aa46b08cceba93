/*
 * Prints the one of two directories that the single argument selects; the flush comes before the
 * stream is tested, so a failed write gives a failure exit code.
 */
#include <iostream>

#include "cli/commands.h"
#include "platform/locations.h"

namespace kevo::cli {

int RunWhere(const std::vector<std::string>& args, const CommonOptions&) {
  if (args.size() == 1 && (args[0] == "sample" || args[0] == "clients")) {
    std::cout << (args[0] == "sample" ? SampleClientDirectory() : ClientsDirectory()) << "\n";
    std::cout.flush();
    if (std::cout) return kExitOk;
    std::cerr << "kevo-cli: the output cannot be written\n";
    return kExitFailure;
  }
  std::cerr << "usage: kevo-cli where sample|clients\n";
  return kExitUsage;
}

}  // namespace kevo::cli
