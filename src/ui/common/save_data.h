#pragma once

namespace kevo::ui {

struct Session;

// Writes the employee file (when the table changed) and takes the paycheck
// file back, as Save Data and the employee window do. Whatever failed is
// shown to the user: changes not on disk, or the paycheck file taken by
// another program meanwhile. True when both steps worked.
bool SaveAndReopen(Session& session);

}  // namespace kevo::ui
