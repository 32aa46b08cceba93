#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/status.h"

namespace kevo {

// A program icon for one client: in the desktop's menu folder `group`, the
// caption (KEVO - ACME) starts `program` with `directory` as its working
// directory and its argument, so it opens that client.
struct ClientIcon {
  std::string group;
  std::string caption;
  std::string program;
  std::string directory;
  std::string id;  // letters, digits and "-": names the icon's files
};

// The desktop's program menu.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual Status AddClientIcon(const ClientIcon& icon) = 0;
};

// The freedesktop menus: a desktop entry for the icon in
// dataHome/applications, the folder as a .directory file in
// dataHome/desktop-directories and a .menu file merged into the
// applications menu from configHome/menus/applications-merged.
class FreedesktopMenu : public Desktop {
 public:
  FreedesktopMenu(std::string dataHome, std::string configHome)
      : dataHome_(std::move(dataHome)), configHome_(std::move(configHome)) {}
  Status AddClientIcon(const ClientIcon& icon) override;

  std::string EntryPath(const ClientIcon& icon) const;
  std::string DirectoryPath() const;
  std::string MenuPath() const;

 private:
  std::string dataHome_;
  std::string configHome_;
};

// The texts of those files, as freedesktop desktop entries, directory entries
// and menu files are written.
// One argument of an Exec line: quoted when it holds a reserved character,
// "%" doubled; the value escapes of a string come on top of the quoting.
std::string DesktopExecArgument(std::string_view argument);
// A value of type string: backslash, newline, tab and return escaped, a
// leading blank as \s.
std::string DesktopStringValue(std::string_view value);
std::string ClientDesktopEntry(const ClientIcon& icon);
std::string MenuDirectoryEntry(std::string_view group);
std::string MenuMergeFile(std::string_view group);

}  // namespace kevo
