/*
 * Pins down the text written for the freedesktop menu: how one argument or value is escaped, what
 * a client's whole entry looks like, and which files reach the disk. The first three tests compare
 * strings only. The last two write through FreedesktopMenu into a temporary directory, which keeps
 * the user's own menu out of it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/desktop.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

// Two escapes are stacked: the argument is quoted first, then the result is escaped as a string
// value. For a\b the quoting gives a\\b and the second pass a\\\\b. A line break is rewritten by
// the second pass alone, hence the single backslash in \n. A percent sign is doubled because Exec
// uses it for field codes, but that alone brings no quotes. An empty argument needs quotes to
// remain an argument.
TEST(DesktopEntry, ExecArgumentsAreQuotedAndEscaped) {
  const struct {
    const char* argument;
    const char* written;
  } cases[] = {
      {"/opt/kevo/bin/kevo", "/opt/kevo/bin/kevo"},
      {"/home/ann smith/ACME", "\"/home/ann smith/ACME\""},
      {"/home/o'neil", "\"/home/o'neil\""},
      // A quote is escaped by the quoting, and that backslash once more as
      // a string value: two backslashes.
      {"/data/\"best\"", "\"/data/\\\\\"best\\\\\"\""},
      // A backslash takes four, a dollar sign two before it.
      {"/data/a\\b", "\"/data/a\\\\\\\\b\""},
      {"/data/$HOME", "\"/data/\\\\$HOME\""},
      {"/data/a`b", "\"/data/a\\\\`b\""},
      {"/data/100%", "/data/100%%"},
      {"/data/50% off", "\"/data/50%% off\""},
      {"/data/line\nbreak", "\"/data/line\\nbreak\""},
      {"/data/tab\there", "\"/data/tab\\there\""},
      {"/data/a=b", "/data/a=b"},
      {"/data/(x);y", "\"/data/(x);y\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(DesktopExecArgument(c.argument), c.written) << c.argument;
}

// A blank inside the value needs neither quotes nor an escape. Only one in first place becomes \s,
// since blanks right after the equals sign are ignored when the entry is read.
TEST(DesktopEntry, StringValuesEscapeBackslashesLineBreaksAndALeadingBlank) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/ann smith/ACME", "/home/ann smith/ACME"},
      {"a\\b", "a\\\\b"},
      {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
      {" lead", "\\slead"},
      {"KEVO - ACME", "KEVO - ACME"},
  };
  for (const auto& [value, written] : cases) EXPECT_EQ(DesktopStringValue(value), written) << value;
}

TEST(DesktopEntry, AClientIconForADirectoryWithABlank) {
  const ClientIcon icon{"Tarrow Windows Accounting", "KEVO - ACME", "/opt/kevo/bin/kevo",
                        "/home/ann smith/.local/share/kevo/clients/ACME", "kevo-acme"};
  // The same directory is quoted in Exec, which is split into arguments, and bare in Path, which
  // is one string value.
  EXPECT_EQ(ClientDesktopEntry(icon),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Version=1.0\n"
            "Name=KEVO - ACME\n"
            "Exec=/opt/kevo/bin/kevo \"/home/ann smith/.local/share/kevo/clients/ACME\"\n"
            "Path=/home/ann smith/.local/share/kevo/clients/ACME\n"
            "Icon=kevo\n"  // the program's icon, installed in the hicolor theme
            "Terminal=false\n"
            "Categories=X-Tarrow-Accounting;\n");
  EXPECT_EQ(MenuDirectoryEntry("Tarrow Windows Accounting"),
            "[Desktop Entry]\nType=Directory\nVersion=1.0\nName=Tarrow Windows Accounting\n");
  // The Category here has to equal the one in the entry's Categories line; that match places the
  // icon in this submenu.
  const std::string menu = MenuMergeFile("Tarrow Windows Accounting");
  EXPECT_NE(menu.find("<Name>Applications</Name>\n  <Menu>\n    <Name>Tarrow Windows Accounting</Name>\n"
                      "    <Directory>tarrow-accounting.directory</Directory>\n"
                      "    <Include>\n      <Category>X-Tarrow-Accounting</Category>\n    </Include>"),
            std::string::npos)
      << menu;
}

TEST(DesktopEntry, TheMenuWritesItsThreeFilesUnderTheUsersDirectories) {
  test::TempDir home;
  const std::string data = home.File("my data");
  const std::string config = home.File("config");
  FreedesktopMenu menu(data, config);
  ClientIcon icon{"Tarrow Windows Accounting", "KEVO - ACME", "/opt/kevo/bin/kevo", home.File("ACME"), "kevo-acme"};
  ASSERT_TRUE(menu.AddClientIcon(icon).ok());
  auto text = [](const std::string& path) {
    const auto bytes = test::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
  };
  EXPECT_EQ(menu.EntryPath(icon), data + "/applications/tarrow-accounting-kevo-acme.desktop");
  // The expected contents come from the functions tested above, so what is at stake here is the
  // file names and that the bytes arrive unchanged.
  EXPECT_EQ(text(menu.EntryPath(icon)), ClientDesktopEntry(icon));
  EXPECT_EQ(text(data + "/desktop-directories/tarrow-accounting.directory"),
            MenuDirectoryEntry("Tarrow Windows Accounting"));
  EXPECT_EQ(text(config + "/menus/applications-merged/tarrow-accounting.menu"),
            MenuMergeFile("Tarrow Windows Accounting"));

  // A second client adds its own entry beside the first.
  ClientIcon second = icon;
  second.caption = "KEVO - BETA";
  // The entry's file name is built from the id, so a new id keeps the first client's file from
  // being overwritten.
  second.id = "kevo-beta";
  ASSERT_TRUE(menu.AddClientIcon(second).ok());
  EXPECT_TRUE(std::filesystem::exists(menu.EntryPath(icon)));
  EXPECT_TRUE(std::filesystem::exists(menu.EntryPath(second)));

  icon.directory = "/data/\xff";
  EXPECT_FALSE(menu.AddClientIcon(icon).ok()) << "not UTF-8";
}

// The freedesktop validator, where the machine has it, reads the quoting as
// the desktop does.
TEST(DesktopEntry, TheValidatorAcceptsAnEntryForAnAwkwardDirectory) {
  if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0) GTEST_SKIP() << "no desktop-file-validate";
  test::TempDir home;
  FreedesktopMenu menu(home.File("share"), home.File("config"));
  // The awkward characters are in the directory, not in the id, so the apostrophe does not get
  // into the single-quoted paths of the shell command below.
  const ClientIcon icon{"Tarrow Windows Accounting", "KEVO - ACME", "/opt/my kevo/kevo",
                        home.File("ann's \"data\" $HOME \\ 100% (x)/ACME"), "kevo-acme"};
  ASSERT_TRUE(menu.AddClientIcon(icon).ok());
  // The pipeline's status is that of the last grep: 0 when a non-empty line other than a hint is
  // left, 1 when nothing is. Nonzero is therefore the good result.
  const std::string command = "desktop-file-validate '" + menu.EntryPath(icon) + "' '" + menu.DirectoryPath() +
                              "' 2>&1 | grep -v 'hint:' | grep . >/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0) << "the validator complained about " << menu.EntryPath(icon);
}

}  // namespace
}  // namespace kevo
