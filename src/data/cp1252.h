#pragma once

#include <string>
#include <string_view>

namespace kevo {

// Text fields are Windows-1252 bytes on disk and UTF-8 everywhere else.
// A character with no Windows-1252 form becomes '?'; malformed UTF-8 bytes
// do too, so a stored field never holds half a character.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace kevo
