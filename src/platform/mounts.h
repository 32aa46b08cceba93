#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kevo {

// One mounted file system, as the system's mount table lists it.
struct MountPoint {
  std::string device;
  std::string dir;
  std::string type;
  friend bool operator==(const MountPoint&, const MountPoint&) = default;
};

// The lines of a mount table in the format of /proc/self/mounts, in order;
// the octal escapes of blanks and other characters are undone.
std::vector<MountPoint> ParseMounts(std::string_view table);

// The mount table of this process; empty when it cannot be read.
std::vector<MountPoint> ReadMounts();

}  // namespace kevo
