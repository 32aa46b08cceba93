#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace kevo {

// s with the ASCII capitals made small; other bytes (UTF-8 sequences) as
// they are. The help file's lookups ignore case this way.
inline std::string AsciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace kevo
