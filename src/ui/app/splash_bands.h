#pragma once

#include <QColor>
#include <array>

namespace kevo::ui {

// The 48 background bands of the splash window, top to bottom: once round
// the colour wheel from red, in steps of 32 per channel.
std::array<QColor, 48> SplashBandColours();

// The pixel rows [top, bottom) of band i in a window of the given inner
// height: 32/1542 of it each, overlapping the next band by one pixel.
struct BandRows {
  int top;
  int bottom;
};
BandRows SplashBandRows(int band, int innerHeight);

}  // namespace kevo::ui
