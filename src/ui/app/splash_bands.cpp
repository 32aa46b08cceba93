#include "ui/app/splash_bands.h"

#include <algorithm>

namespace kevo::ui {

namespace {

enum Channel { kRed, kGreen, kBlue };

// One stretch of the wheel: a channel runs from start by step over count
// bands and is left at its end value (0 or 255) for the next stretch.
struct Ramp {
  Channel channel;
  int start;
  int step;
  int count;
};

constexpr Ramp kRamps[] = {
    {kGreen, 0, 32, 9},    // red to yellow
    {kRed, 224, -32, 7},   // yellow to green
    {kBlue, 0, 32, 9},     // green to cyan
    {kGreen, 224, -32, 7}, // cyan to blue
    {kRed, 0, 32, 9},      // blue to magenta
    {kBlue, 224, -32, 7},  // magenta back towards red
};

}  // namespace

std::array<QColor, 48> SplashBandColours() {
  std::array<QColor, 48> bands;
  int rgb[3] = {255, 0, 0};
  std::size_t n = 0;
  for (const Ramp& ramp : kRamps) {
    for (int k = 0; k < ramp.count; ++k) {
      rgb[ramp.channel] = std::min(ramp.start + ramp.step * k, 255);  // 256 counts as 255
      bands[n++] = QColor(rgb[0], rgb[1], rgb[2]);
    }
    rgb[ramp.channel] = ramp.step > 0 ? 255 : 0;
  }
  return bands;
}

BandRows SplashBandRows(int band, int innerHeight) {
  auto edge = [innerHeight](int i) { return static_cast<int>(static_cast<long long>(i) * innerHeight * 32 / 1542); };
  return {edge(band), edge(band + 1) + 1};
}

}  // namespace kevo::ui
