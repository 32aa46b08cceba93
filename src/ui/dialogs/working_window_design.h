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

// Closes a working window as the user would, through its frame in the main
// window when it has one, so that its own closing steps run.
void CloseWorkingWindow(QWidget* window);

}  // namespace kevo::ui
