#pragma once

namespace kevo::ui {

struct Session;

// The mouse pointer has two states, normal and hourglass, whatever order
// the steps that set them run in.
void SetHourglass(bool on);
bool HourglassShown();

// The system's beep, or the session's stand-in (tests count beeps).
void Beep(Session& session);

// Let pending window events run.
void LetEventsRun();

}  // namespace kevo::ui
