#pragma once

#include <string>
#include <vector>

#include "platform/mounts.h"

namespace kevo {

// What the Change Data Path dialog shows, without the window: the places
// that stand for drives, which of them holds a directory, what a directory
// holds.

// The file systems a user keeps data on ("/" first, then mounted disks,
// media and network shares in the order of the table) and the user's home,
// each once, every one a directory.
std::vector<std::string> DataPathDrives(const std::vector<MountPoint>& mounts, const std::string& home);

// The drive a directory lies on: the longest drive that holds it ("/" when
// none does).
std::string DriveOf(const std::vector<std::string>& drives, const std::string& dir);

// Whether dir holds the configuration file of base (KEVO.CFG), and the
// dialog's line about it.
bool HoldsClientData(const std::string& dir, const std::string& base);
std::string DataFilesMessage(const std::string& dir, const std::string& base);

// The directories in dir, by name, sorted without regard to case; false
// when dir cannot be read.
bool Subdirectories(const std::string& dir, std::vector<std::string>& names);

}  // namespace kevo
