#pragma once

#include <string>

namespace kevo {

// The user's XDG base directory named by `value` (an environment
// variable's value, or null), which counts only when it is an absolute path;
// else home + "/" + fallback (".local/share", ".config").
std::string XdgBaseDirectory(const char* value, const std::string& home, const char* fallback);

// The user's home directory: $HOME, else the password database's.
std::string HomeDirectory();
// The login name of the user running the program.
std::string UserName();
// $XDG_DATA_HOME and $XDG_CONFIG_HOME by the XDG rules.
std::string XdgDataHome();
std::string XdgConfigHome();

// Where the program keeps what belongs to the user: $XDG_DATA_HOME/kevo.
// Clients made by Add New Client live in its folder "clients".
std::string KevoDataHome();

}  // namespace kevo
