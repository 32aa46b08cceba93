#pragma once

class QLabel;
class QLineEdit;

namespace kevo::ui {

// Where the text of a line edit stands: its top, in the box's own pixels,
// as the box draws it (its style's contents rectangle, the text centred in
// it). The box has its font and size.
int LineEditTextTop(const QLineEdit& box);

// Moves a caption label up or down so that its text stands on the same
// line as the text of the box beside it; its left, width and height stay.
// Both share one font, as captions and boxes of a window do.
void PlaceCaptionOnLineOf(QLabel& label, const QLineEdit& box);

}  // namespace kevo::ui
