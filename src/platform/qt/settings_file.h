#pragma once

#include <string>

namespace kevo {

// One value of an INI settings file as QSettings reads it ("Group/Key"), as
// text; empty when the file or the key is missing. Plain std types only, so
// that kevo-cli can take it from its PDF module.
std::string SettingText(const std::string& iniPath, const std::string& key);

}  // namespace kevo
