#pragma once

#include <QChar>
#include <QStringView>

namespace kevo::ui {

// What a number or code box takes, written once as data: the characters
// typing and pasting may bring in, whether letters become capitals as they
// are typed, and whether a second decimal point is refused.
struct CharFilter {
  const char* accepted = nullptr;  // nullptr: any character
  bool upperCase = false;          // Windows-1252 capitals, as the records hold them
  bool onePoint = false;           // at most one "."
};

// The number boxes of the working windows.
inline constexpr CharFilter kUnsignedNumber = {"0123456789.", false, true};
inline constexpr CharFilter kSignedNumber = {"0123456789.-", false, true};

// Whether c is one of the filter's characters (any character without a list).
bool Accepts(const CharFilter& filter, QChar c);
// Whether a whole text keeps to the filter: its characters and its points.
bool Holds(const CharFilter& filter, QStringView text);
// c as a capital where Windows-1252 has one ("ÿ" gives "Ÿ"); any other
// character ("{", digits, characters outside Windows-1252) as it stands.
QChar UpperChar(QChar c);

}  // namespace kevo::ui
