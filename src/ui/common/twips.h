#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace kevo::ui {

// Windows are laid out in twips, 1440 to the inch. The screen's logical DPI
// turns them into pixels (15 twips a pixel at 96 DPI, 7.5 at 192), so that
// a window keeps its proportions with the fonts on any screen.
inline double LogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

inline int Px(int twips) { return static_cast<int>(std::lround(twips * LogicalDpi() / 1440.0)); }
inline int TwipsOf(int pixels) { return static_cast<int>(std::lround(pixels * 1440.0 / LogicalDpi())); }
inline QRect PxRect(int left, int top, int width, int height) { return {Px(left), Px(top), Px(width), Px(height)}; }

// Where a child window wants to stand inside the main window (outer frame,
// twips); ShowChild places it there.
inline constexpr char kChildGeometryProperty[] = "kevoChildGeometry";
inline void SetChildGeometry(QWidget* child, int left, int top, int width, int height) {
  child->setProperty(kChildGeometryProperty, PxRect(left, top, width, height));
}

}  // namespace kevo::ui
