#pragma once

#include "data/payroll_data.h"

namespace kevo::ui {

class OpenFrm;
struct Session;

// LoadData for the data directory in session.data.files, then the title;
// what the load read past (a file ending in part of a record, a short
// configuration) is shown, one message each.
// When the data cannot be loaded (another program holds the paycheck file:
// "Data already in use.") it beeps, shows why and returns false: the caller
// ends the program without saving anything.
bool LoadClientData(Session& session, OpenFrm& main);

// How this run loads data: a new configuration's printer font comes from
// the session's printer.
LoadOptions ClientLoadOptions(Session& session);

// Shows why data could not be loaded, after a beep.
void ShowLoadFailure(Session& session, const Status& failed);

}  // namespace kevo::ui
