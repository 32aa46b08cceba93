#pragma once

#include <QString>

class QWidget;

namespace kevo::ui::testing {

// Saves a PNG of widget as <name>.png in $KEVO_SCREENSHOT_DIR when that is
// set (the directory is made if missing); does nothing otherwise.
void SaveScreenshot(QWidget* widget, const QString& name);

}  // namespace kevo::ui::testing
