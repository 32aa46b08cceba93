#include <gtest/gtest.h>

#include "platform/mounts.h"

namespace kevo {
namespace {

TEST(Mounts, TheTableIsReadWithItsEscapesUndone) {
  const auto mounts = ParseMounts(
      "/dev/sda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw,nosuid 0 0\n"
      "/dev/sdb1 /media/ann/MY\\040STICK vfat rw,nosuid 0 0\n"
      "\n"
      "server:/x /mnt/back\\134slash nfs4 rw 0 0\n"
      "broken\n");
  ASSERT_EQ(mounts.size(), 4u);
  EXPECT_EQ(mounts[0], (MountPoint{"/dev/sda1", "/", "ext4"}));
  EXPECT_EQ(mounts[2], (MountPoint{"/dev/sdb1", "/media/ann/MY STICK", "vfat"}));
  EXPECT_EQ(mounts[3].dir, "/mnt/back\\slash");
  EXPECT_EQ(mounts[3].type, "nfs4");
}

}  // namespace
}  // namespace kevo
