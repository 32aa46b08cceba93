#pragma once

#include <string_view>

namespace kevo {

// Whether a locale name set by the C library stands for no national
// convention ("C", "POSIX", "C.UTF-8"), where the program's own defaults
// apply.
inline bool NeutralLocale(const char* name) {
  if (name == nullptr) return true;
  std::string_view n(name);
  return n == "C" || n == "POSIX" || n.starts_with("C.");
}

}  // namespace kevo
