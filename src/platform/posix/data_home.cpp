/*
 * Finds the user's folders and login name from the environment and the password database. The data
 * and configuration folders start from an absolute XDG variable, else from the home directory.
 */
#include "platform/data_home.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kevo {

std::string XdgBaseDirectory(const char* value, const std::string& home, const char* fallback) {
  // A relative path is invalid there and is to be ignored.
  if (value != nullptr && value[0] == '/') return value;
  // A home of "/" is dropped so the result is /.config and not //.config.
  return (home == "/" ? "" : home) + "/" + fallback;
}

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return "/";
}

// The password database comes first and $USER is only the fallback, the reverse of the order in
// HomeDirectory.
std::string UserName() {
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_name != nullptr) {
    return entry->pw_name;
  }
  const char* user = std::getenv("USER");
  return user != nullptr ? user : "";
}

std::string XdgDataHome() { return XdgBaseDirectory(std::getenv("XDG_DATA_HOME"), HomeDirectory(), ".local/share"); }

std::string XdgConfigHome() { return XdgBaseDirectory(std::getenv("XDG_CONFIG_HOME"), HomeDirectory(), ".config"); }

std::string KevoDataHome() { return XdgDataHome() + "/kevo"; }

}  // namespace kevo
