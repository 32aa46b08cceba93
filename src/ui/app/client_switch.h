#pragma once

#include <string>

namespace kevo::ui {

class OpenFrm;
struct Session;

// Writes the open client's employees before the program turns to another
// client. When that fails it is tried once more as Save Data does; a failure
// then is shown and the open client stays (its paycheck file taken back):
// its changes would be lost otherwise. True when saved.
bool SaveBeforeSwitch(Session& session);

// Makes dir the data directory (and the current directory) and loads it; a
// directory without data files gets new empty ones. When the data there
// cannot be loaded the reason is shown and the client that was open is
// loaded again; should even that fail the program ends, saving nothing.
// True when dir's data is loaded.
bool LoadClientAt(Session& session, OpenFrm& main, const std::string& dir);

}  // namespace kevo::ui
