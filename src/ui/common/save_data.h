#pragma once

namespace kevo {
class Status;
}

namespace kevo::ui {

struct Session;

// Writes the employee file (when the table changed) and takes the paycheck
// file back, as Save Data and the employee window do. Whatever failed is
// shown to the user: changes not on disk, or the paycheck file taken by
// another program meanwhile. True when both steps worked.
bool SaveAndReopen(Session& session);

// Shows why the paycheck file could not be taken back ("Data already in
// use." when another program holds it); nothing when reopened is Ok.
void ReportReopen(Session& session, const Status& reopened);

}  // namespace kevo::ui
