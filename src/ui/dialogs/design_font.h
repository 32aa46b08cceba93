#pragma once

#include <QFont>
#include <QString>

namespace kevo::ui {

// A font of the window designs on this system: MS Sans Serif, Arial and the
// system font become Liberation Sans, MS Serif Liberation Serif, Courier
// New Liberation Mono (metric-compatible). The size is in points of 20
// twips, turned into pixels as the twips layout is, so that text and
// controls keep their proportions at any screen DPI.
QFont DesignFont(const QString& family, double points, bool bold);

}  // namespace kevo::ui
