#pragma once

#include "data/data_files.h"
#include "data/journal.h"
#include "platform/file_io.h"
#include "platform/status.h"

namespace kevo {

// Finishes a change of the paycheck file that a crash cut off (a journal left
// in the data directory): under the exclusive paycheck lock, a whole journal
// puts the old bytes back, a torn one is removed. With no journal nothing is
// opened, created or changed. This is the one step every writer takes before
// it works on the files: LoadData, kevo-cli's writing commands and its
// recover command, and whatever copies, renames or replaces the data files.
// The paycheck file must not be open in this process (the second lock would
// conflict with the first); a holder of the open file calls
// FinishFailedRollBack on it instead. kInUse while another process holds the
// lock: the journal may belong to a change it is making.
Status RecoverPaycheckFile(const DataFiles& files, FileIo& io, Recovery& done);

// For a reader that must not change files: kUnfinished when a whole journal
// waits to be rolled back (the paycheck file then holds a half-made change),
// else Ok; a torn journal is ignored. Takes the shared paycheck lock while it
// looks, so a writer at work is kInUse.
Status CheckNoUnfinishedChange(const DataFiles& files, FileIo& io);

}  // namespace kevo
