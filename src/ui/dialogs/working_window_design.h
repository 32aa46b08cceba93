#pragma once

#include <QString>

class QWidget;

namespace kevo::ui {

// What the working windows share as designed: the control name and
// caption, closing frees the window, MS Sans Serif 8.25 on a light gray
// surface, the window's help topic, and where it stands in the main window
// (outer frame, twips).
void DesignWorkingWindow(QWidget* window, const char* name, const QString& caption, int helpContext, int left,
                         int width, int height);

}  // namespace kevo::ui
