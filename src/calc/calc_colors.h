#pragma once

#include <cstdint>

namespace kevo {

// The calculator's colours, from the classic 16-colour palette.
enum class CalcColor { kWhite, kYellow, kLightGreen, kLightRed, kLightCyan };

struct Rgb {
  std::uint8_t r, g, b;
};

constexpr Rgb ColorRgb(CalcColor c) {
  constexpr Rgb kPalette[] = {
      {255, 255, 255},  // white
      {255, 255, 0},    // yellow
      {0, 255, 0},      // light green
      {255, 0, 0},      // light red
      {0, 255, 255},    // light cyan
  };
  return kPalette[static_cast<int>(c)];
}

}  // namespace kevo
