#pragma once

#include <QString>
#include <string_view>

namespace kevo::ui {

inline constexpr char kProgramTitle[] = "Corvane";

// "Corvane", with " [name]" when the name, without surrounding blanks, is
// not empty and does not start with a character below the blank.
QString MainTitle(std::string_view utf8Name);

}  // namespace kevo::ui
