/*
 * Lists the mounted file systems from the kernel's table, keeping the first three fields of each
 * line. Lines are split at blanks before the escapes are undone, so a directory name with an
 * escaped blank stays one field. A table that cannot be opened gives an empty list.
 */
#include "platform/mounts.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace kevo {

namespace {

// A field of the table: blanks, tabs, newlines and backslashes stand as
// \040, \011, \012 and \134.
std::string Unescape(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Three characters must follow the backslash; otherwise it is kept as it stands. \040 gives 0
    // * 64 + 4 * 8 + 0 = 32, a blank.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string_view::npos) {
        out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

}  // namespace

std::vector<MountPoint> ParseMounts(std::string_view table) {
  std::vector<MountPoint> mounts;
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, dir, type;
    if (!(fields >> device >> dir >> type)) continue;
    mounts.push_back({Unescape(device), Unescape(dir), Unescape(type)});
  }
  return mounts;
}

std::vector<MountPoint> ReadMounts() {
  std::ifstream in("/proc/self/mounts");
  if (!in) return {};
  return ParseMounts(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

}  // namespace kevo
