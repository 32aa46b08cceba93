#pragma once

class QStyle;

namespace kevo::ui {

// The look every window of the program shares: Qt's Fusion style, the same
// on every desktop, with a keyboard focus that can be seen at a glance (a
// strong frame on buttons, check boxes and radio buttons, a highlighted
// thumb and frame on a scroll bar) and a default button told apart from
// the focused one by its black outline.
QStyle* MakeProgramStyle();

// Sets the program's style for the whole application (once, at start).
void InstallProgramStyle();

}  // namespace kevo::ui
