#pragma once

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

}  // namespace kevo::ui
