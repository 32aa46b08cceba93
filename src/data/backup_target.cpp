#include "data/backup_target.h"

#include <string_view>

namespace kevo {

namespace {

// dir lies one level below parent ("/media/usb" below "/media").
bool DirectlyBelow(std::string_view dir, std::string_view parent) {
  if (dir.size() <= parent.size() + 1 || !dir.starts_with(parent) || dir[parent.size()] != '/') return false;
  return dir.find('/', parent.size() + 1) == std::string_view::npos;
}

bool RemovableFor(const MountPoint& mount, const std::string& user) {
  if (!user.empty() && (DirectlyBelow(mount.dir, "/media/" + user) || DirectlyBelow(mount.dir, "/run/media/" + user))) {
    return true;
  }
  // Media mounted for all users (usbmount and the like), not the user's
  // own folder of media.
  return DirectlyBelow(mount.dir, "/media") && mount.dir != "/media/" + user;
}

}  // namespace

std::string ProposeBackupTarget(const std::vector<MountPoint>& mounts, const std::string& user,
                                const std::string& lastTarget, const std::string& home) {
  for (const MountPoint& mount : mounts) {
    if (RemovableFor(mount, user)) return mount.dir;
  }
  return lastTarget.empty() ? home : lastTarget;
}

}  // namespace kevo
