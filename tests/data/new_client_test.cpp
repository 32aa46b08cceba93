// Add New Client's rules: client names, the client directory, the new
// configuration; the target Backup Data proposes; what the data path dialog
// shows.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/backup_target.h"
#include "data/data_path.h"
#include "data/new_client.h"
#include "fault_data_dir.h"
#include "support/data_builders.h"

namespace kevo {
namespace {

using testing::DataDir;

// The length limit is probed from both sides: "12345678" passes with eight characters and
// "ACME12345" fails with nine. Lower case is accepted as it stands.
TEST(ClientName, LettersAndDigitsOnlyAtMostEight) {
  for (const char* name : {"ACME", "A", "ACME1996", "12345678", "acme"}) EXPECT_TRUE(ValidClientName(name)) << name;
  // Refused here are the empty name, blanks even at the end, path characters and dots. "\xc9TOILE"
  // starts with a Windows-1252 accented letter, so a letter test that goes beyond ASCII would
  // wrongly let it through.
  for (const char* name : {"", "AC ME", "ACME ", "ACME12345", "ACME/X", "/ACME", "..", ".", "AC.ME", "ACME\\",
                           "AC-ME", "AC_ME", "\xc9TOILE", "A\tB"}) {
    EXPECT_FALSE(ValidClientName(name)) << name;
  }
}

// The steps build on each other: the ACME directory made first is taken again while empty, then
// counts as used once a KEVO file lies in it.
TEST(ClientName, TheDirectoryIsMadeOrTakenOrRefused) {
  DataDir home;
  const std::string clients = home.Files().dir + "/kevo/clients";

  // The test does not create kevo/clients beforehand, so the call has to cope with missing parent
  // directories.
  PreparedClient made = PrepareClientDirectory(clients, "ACME", "KEVO");
  EXPECT_EQ(made.outcome, PreparedClient::Outcome::kReady);
  EXPECT_EQ(made.dir, clients + "/ACME");
  EXPECT_TRUE(std::filesystem::is_directory(made.dir));

  // There already, without data: taken as it is.
  EXPECT_EQ(PrepareClientDirectory(clients, "ACME", "KEVO").outcome, PreparedClient::Outcome::kReady);

  // The file is empty, so its presence under the base name decides the outcome, not whether it
  // holds a readable configuration.
  DataDir::Write(clients + "/ACME/KEVO.CFG", {});
  PreparedClient used = PrepareClientDirectory(clients, "ACME", "KEVO");
  EXPECT_EQ(used.outcome, PreparedClient::Outcome::kUsed);
  EXPECT_EQ(used.message, "Path is already used for KEVO.");
  // The base name is the program's: another program's data is no client.
  EXPECT_EQ(PrepareClientDirectory(clients, "ACME", "PAY").outcome, PreparedClient::Outcome::kReady);

  // ".." would lead out of the clients directory and "A/B" would nest below it, so the name has to
  // be checked before it is joined to the path.
  for (const char* name : {"AC ME", "..", "A/B"}) {
    PreparedClient refused = PrepareClientDirectory(clients, name, "KEVO");
    EXPECT_EQ(refused.outcome, PreparedClient::Outcome::kInvalid) << name;
    EXPECT_EQ(refused.message, "Invalid entry. Use only numbers and letters.");
  }
  // A refusal must leave nothing behind on disk.
  EXPECT_FALSE(std::filesystem::exists(clients + "/AC ME"));

  // A file where the directory would go.
  DataDir::Write(clients + "/FILE", {1});
  // The name is valid here, yet the outcome is the same as for a bad name, because no directory
  // can stand where a file does.
  EXPECT_EQ(PrepareClientDirectory(clients, "FILE", "KEVO").outcome, PreparedClient::Outcome::kInvalid);
}

TEST(ClientName, TheNewConfigurationKeepsTheSettingsAndClearsTheEmployer) {
  const ConfigRecord current = test::SampleConfig();
  const ConfigRecord made = NewClientConfig(current, "BETA");
  // The expected record starts as a copy of the current one and changes just the employer's
  // fields, so a setting lost on the way shows up as a difference.
  ConfigRecord expected = current;
  expected.EmployerName1.Set("BETA");
  for (auto* field : {&expected.EmployerName2, &expected.EmployerAddress, &expected.EmployerCityStateZip}) {
    field->Set("");
  }
  expected.FederalId.Set("");
  expected.StateId.Set("");
  // Comparing the encoded bytes covers the reserved fields too, without naming them one by one.
  EXPECT_EQ(Encode(made), Encode(expected));
}

TEST(BackupTarget, ARemovableMediumThenTheLastTargetThenHome) {
  const std::vector<MountPoint> none = {{"/dev/sda1", "/", "ext4"}, {"proc", "/proc", "proc"}};
  // Neither medium counts for ann: one lies in bob's folder, the other two levels below her own.
  // With no last target either, the proposal falls through to the home directory.
  const std::vector<MountPoint> others = {{"/dev/sda1", "/", "ext4"}, {"/dev/sdc1", "/media/bob/BOBS", "vfat"},
                                          {"/dev/sdd1", "/media/ann/sub/deeper", "vfat"}};
  // Two media qualify, and the one listed first is expected.
  const std::vector<MountPoint> mine = {{"/dev/sda1", "/", "ext4"}, {"/dev/sdb1", "/run/media/ann/STICK", "vfat"},
                                        {"/dev/sdc1", "/media/ann/SECOND", "vfat"}};
  // A medium mounted directly under /media belongs to no user's folder and is still offered, ahead
  // of the last target.
  const std::vector<MountPoint> shared = {{"/dev/sda1", "/", "ext4"}, {"/dev/sdb1", "/media/usb0", "vfat"}};
  EXPECT_EQ(ProposeBackupTarget(mine, "ann", "/backups", "/home/ann"), "/run/media/ann/STICK");
  EXPECT_EQ(ProposeBackupTarget(shared, "ann", "/backups", "/home/ann"), "/media/usb0");
  EXPECT_EQ(ProposeBackupTarget(none, "ann", "/backups", "/home/ann"), "/backups");
  EXPECT_EQ(ProposeBackupTarget(others, "ann", "", "/home/ann"), "/home/ann");
  // /media/ann itself is the folder of the media, not a medium.
  EXPECT_EQ(ProposeBackupTarget({{"tmpfs", "/media/ann", "tmpfs"}}, "ann", "", "/home/ann"), "/home/ann");
}

TEST(DataPath, DrivesAndWhatADirectoryHolds) {
  DataDir home;
  const std::string h = home.Files().dir;
  // Just "/" and h should survive. The others are a kernel file system, a mount on a single file,
  // a tmpfs and a directory that does not exist.
  const std::vector<MountPoint> mounts = {{"overlay", "/", "overlay"},          {"proc", "/proc", "proc"},
                                          {"/dev/sda1", "/etc/hosts", "ext4"},  {"tmpfs", "/dev/shm", "tmpfs"},
                                          {"/dev/sdb1", h, "ext4"},             {"/dev/sdc1", h + "/missing", "vfat"}};
  const auto drives = DataPathDrives(mounts, h);
  EXPECT_EQ(drives, (std::vector<std::string>{"/", h}));
  EXPECT_EQ(DriveOf(drives, h + "/kevo/clients/ACME"), h);
  EXPECT_EQ(DriveOf(drives, h), h);
  // The match goes by whole path components: h + "x" begins with the same characters as h but lies
  // beside it, so it belongs to "/".
  EXPECT_EQ(DriveOf(drives, h + "x"), "/");
  EXPECT_EQ(DriveOf(drives, "/opt/payroll"), "/");

  std::filesystem::create_directories(h + "/clients/acme");
  std::filesystem::create_directories(h + "/clients/Beta");
  std::filesystem::create_directories(h + "/clients/ZED");
  DataDir::Write(h + "/clients/notes.txt", {});
  DataDir::Write(h + "/clients/Beta/KEVO.CFG", {});
  std::vector<std::string> names;
  ASSERT_TRUE(Subdirectories(h + "/clients", names));
  // The order ignores case; plain byte order would give Beta, ZED, acme. notes.txt is left out
  // because it is a file.
  EXPECT_EQ(names, (std::vector<std::string>{"acme", "Beta", "ZED"}));
  EXPECT_FALSE(Subdirectories(h + "/none", names));

  EXPECT_EQ(DataFilesMessage(h + "/clients/Beta", "KEVO"), "Existing KEVO files found.");
  EXPECT_EQ(DataFilesMessage(h + "/clients/acme", "KEVO"), "No existing KEVO files found.");
  EXPECT_EQ(DataFilesMessage(h + "/clients/Beta", "PAY"), "No existing PAY files found.");
}

}  // namespace
}  // namespace kevo
