/*
 * Works out which directories can stand for drives, which of them a path lies on and what a
 * directory holds. DataPathDrives filters the mount table into a list, and DriveOf picks from such
 * a list by text alone, without touching the disk. The other functions look at the disk afresh. No
 * state is kept between calls, so a list goes stale once a disk is mounted or removed.
 */
#include "data/data_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "data/data_files.h"

namespace kevo {

namespace {

// Places where the system keeps its own file systems, not the user's data.
constexpr std::string_view kSystemPlaces[] = {"/proc", "/sys", "/dev", "/run", "/boot", "/etc", "/snap", "/var/lib"};
constexpr std::string_view kNetworkTypes[] = {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs"};

// The slash test keeps the match to whole path components: "/run/user" lies under "/run",
// "/runner" does not.
bool Under(std::string_view dir, std::string_view place) {
  return dir == place || (dir.starts_with(place) && dir.size() > place.size() && dir[place.size()] == '/');
}

bool UserFileSystem(const MountPoint& mount) {
  // Must come before the loop, where "/run" would rule out removable media.
  if (Under(mount.dir, "/run/media")) return true;
  for (std::string_view place : kSystemPlaces) {
    if (Under(mount.dir, place)) return false;
  }
  // A device node marks a real disk; network shares have no such node and are recognised by type
  // below.
  if (mount.device.starts_with("/dev/")) return true;
  return std::find(std::begin(kNetworkTypes), std::end(kNetworkTypes), mount.type) != std::end(kNetworkTypes);
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::vector<std::string> DataPathDrives(const std::vector<MountPoint>& mounts, const std::string& home) {
  std::vector<std::string> drives = {"/"};
  auto add = [&](const std::string& dir) {
    std::error_code ec;
    // The error_code overload makes an unreachable mount point count as no directory instead of
    // throwing.
    if (std::find(drives.begin(), drives.end(), dir) == drives.end() && std::filesystem::is_directory(dir, ec)) {
      drives.push_back(dir);
    }
  };
  for (const MountPoint& mount : mounts) {
    if (UserFileSystem(mount)) add(mount.dir);
  }
  if (!home.empty()) add(home);
  return drives;
}

std::string DriveOf(const std::vector<std::string>& drives, const std::string& dir) {
  std::string best = "/";
  for (const std::string& drive : drives) {
    // With "/" and "/home" listed, "/home/ann" gives "/home". Under would not match "/home" to
    // "/", but best already starts there.
    if ((drive == "/" || Under(dir, drive)) && drive.size() > best.size()) best = drive;
  }
  return best;
}

bool HoldsClientData(const std::string& dir, const std::string& base) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link under that name counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(DataFiles{dir, base}.Config(), ec));
}

std::string DataFilesMessage(const std::string& dir, const std::string& base) {
  return HoldsClientData(dir, base) ? "Existing " + base + " files found." : "No existing " + base + " files found.";
}

bool Subdirectories(const std::string& dir, std::vector<std::string>& names) {
  names.clear();
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec);
  if (ec) return false;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) return false;
    std::error_code kindError;
    // Links to directories are followed and listed too; an entry whose kind cannot be read is left
    // out.
    if (it->is_directory(kindError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return true;
}

}  // namespace kevo
