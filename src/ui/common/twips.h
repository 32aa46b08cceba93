#pragma once

#include <QRect>
#include <QWidget>
#include <cmath>

namespace kevo::ui {

// Windows are laid out in twips; one logical pixel is 15 twips.
constexpr int kTwipsPerPixel = 15;

inline int Px(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
inline QRect PxRect(int left, int top, int width, int height) { return {Px(left), Px(top), Px(width), Px(height)}; }

// Where a child window wants to stand inside the main window (outer frame,
// twips); ShowChild places it there.
inline constexpr char kChildGeometryProperty[] = "kevoChildGeometry";
inline void SetChildGeometry(QWidget* child, int left, int top, int width, int height) {
  child->setProperty(kChildGeometryProperty, PxRect(left, top, width, height));
}

}  // namespace kevo::ui
