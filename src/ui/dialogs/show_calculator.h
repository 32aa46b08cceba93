#pragma once

class QWidget;

namespace kevo::ui {

struct Session;

// Calculator targets are the money and hours fields of the working
// windows: text boxes (QLineEdit) carrying a non-empty dynamic property
// "tag". Put it on a field with field->setProperty(kCalcTargetProperty, "1").
inline constexpr char kCalcTargetProperty[] = "tag";

// Opens the calculator modally for window's focused control (F10 in the
// working windows, through WorkingWindowFrame). On a target
// field it opens just below the field, the field turns light cyan while it
// is open, and the result replaces the field's text ("30.00") when a key
// changed the display and no overflow is shown; for any
// other control it opens at the main window's lower right and transfers
// nothing. The result is set as code sets a text (textChanged, not
// textEdited), after the calculator has closed.
void ShowCalculator(Session& session, QWidget* window);

}  // namespace kevo::ui
