#pragma once

#include <QFont>
#include <QString>

namespace kevo::ui {

// A font of the window designs on this system: MS Sans Serif, Arial and the
// system font become Liberation Sans, MS Serif Liberation Serif, Courier
// New Liberation Mono (metric-compatible). The size is in points of 20
// twips, so it scales with the twips layout and not with the screen.
QFont DesignFont(const QString& family, double points, bool bold);

}  // namespace kevo::ui
