#pragma once

#include <QColor>

class QWidget;

namespace kevo::ui {

// The light gray of the program's windows.
inline QColor LightGray() { return {192, 192, 192}; }

// The widget's own background, filled with colour.
void SetBackground(QWidget* widget, const QColor& colour);

// A modal window of the program (message, prompt, calculator) holds the
// program's own windows only: the help window, which stands apart like a
// separate help program, still takes the user's clicks. One without a
// window to hold (the start-up messages) holds them all.
void SetProgramModality(QWidget* dialog);

// The fonts here run wider than the design's: a label or list whose text
// needs more room than its designed width gets it, measured. keepRight: the
// right edge stays, for a caption that stands before its box.
void WidenToText(QWidget* control, bool keepRight = false);

}  // namespace kevo::ui
