#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/locations.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

namespace fs = std::filesystem;

using test::ScopedEnv;

TEST(Locations, ClientsLiveUnderXdgDataHomeOrLocalShare) {
  struct Case {
    std::optional<std::string> xdg;
    std::string home;
    std::string dataHome;
  } cases[] = {
      {"/srv/data", "/home/ann", "/srv/data/kevo"},
      {std::nullopt, "/home/ann", "/home/ann/.local/share/kevo"},
      {"", "/home/ann", "/home/ann/.local/share/kevo"},           // empty counts as unset
      {"rel/data", "/home/ann", "/home/ann/.local/share/kevo"},   // so does a relative path
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    const std::string label = c.xdg.value_or("(unset)");
    EXPECT_EQ(KevoDataHome(), c.dataHome) << label;
    EXPECT_EQ(SampleClientDirectory(), c.dataHome + "/sample") << label;
    EXPECT_EQ(ClientsDirectory(), c.dataHome + "/clients") << label;
    EXPECT_EQ(ClientDirectory("ACME"), c.dataHome + "/clients/ACME") << label;
  }
}

TEST(Locations, TheConfigurationFolderFollowsTheSameRule) {
  ScopedEnv home("HOME", "/home/ann");
  for (const auto& [xdg, expected] : std::vector<std::pair<std::optional<std::string>, std::string>>{
           {"/srv/config", "/srv/config"}, {std::nullopt, "/home/ann/.config"}, {"", "/home/ann/.config"},
           {"rel", "/home/ann/.config"}}) {
    ScopedEnv config("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(XdgConfigHome(), expected) << xdg.value_or("(unset)");
  }
}

TEST(Locations, AClientNameIsOneFolderUnderClients) {
  ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
  for (const char* bad : {"", ".", "..", "../ACME", "A/B", "/etc"})
    EXPECT_THROW(ClientDirectory(bad), std::invalid_argument) << bad;
  EXPECT_EQ(ClientDirectory("..ACME"), "/srv/data/kevo/clients/..ACME");
}

TEST(Locations, WithoutHomeTheUserDatabaseGivesTheHomeDirectory) {
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  ScopedEnv home("HOME", std::nullopt);
  const std::string dataHome = KevoDataHome();  // root and every user has a passwd entry here
  EXPECT_EQ(dataHome.front(), '/');
  EXPECT_TRUE(dataHome.ends_with("/.local/share/kevo")) << dataHome;
}

TEST(Locations, HelpFileBesideTheProgramThenInTheInstalledDataFolder) {
  test::TempDir root;
  const std::string bin = root.File("usr/bin");
  const std::string share = root.File("usr/share/kevo");
  fs::create_directories(bin);
  fs::create_directories(share);
  const std::string exe = bin + "/kevo";

  // Neither: the name beside the program, for the help window to report.
  EXPECT_EQ(HelpFilePath(exe, "KEVO.Hlp"), bin + "/KEVO.Hlp");
  // An installed copy.
  test::WriteBytes(share + "/KEVO.Hlp", {'#'});
  EXPECT_EQ(HelpFilePath(exe, "KEVO.Hlp"), share + "/KEVO.Hlp");
  // The file name follows the program's name.
  EXPECT_EQ(HelpFilePath(bin + "/payroll", "PAYROLL.Hlp"), bin + "/PAYROLL.Hlp");
  // A build tree (or a copy in one folder): beside the program wins.
  test::WriteBytes(bin + "/KEVO.Hlp", {'#'});
  EXPECT_EQ(HelpFilePath(exe, "KEVO.Hlp"), bin + "/KEVO.Hlp");
}

}  // namespace
}  // namespace kevo
