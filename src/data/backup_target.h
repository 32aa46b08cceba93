#pragma once

#include <string>
#include <vector>

#include "platform/mounts.h"

namespace kevo {

// The target Backup Data proposes: the first removable medium mounted for
// the user (under /media/USER, /run/media/USER or straight under /media),
// else the last target used, else the user's home.
std::string ProposeBackupTarget(const std::vector<MountPoint>& mounts, const std::string& user,
                                const std::string& lastTarget, const std::string& home);

}  // namespace kevo
