#pragma once

#include <string>
#include <vector>

#include "data/data_files.h"
#include "data/payroll_data.h"
#include "platform/file_io.h"

namespace kevo {

// Why a backup failed, as the user is told.
enum class BackupProblem {
  kNone,
  kNoDisk,       // "No disk in drive " + target
  kFull,         // target + " is full."
  kNoPath,       // target + " is not a valid path."
  kOther,        // "There is a problem saving to the disk."
  kDataProblem,  // the data files themselves could not be read or made whole
};

// What a failed call's errno means for a backup target.
BackupProblem BackupProblemOf(int error);
// The message for a problem; target ends in "/".
std::string BackupMessage(BackupProblem problem, const std::string& target);

struct BackupResult {
  BackupProblem problem = BackupProblem::kNone;
  std::string message;  // what the user is shown
  std::string detail;   // the system's words for what failed
  bool ok() const { return problem == BackupProblem::kNone; }
};

// The files a backup copies, by name, in their order.
std::vector<std::string> BackupFileNames(const DataFiles& files);

// The target as the messages name it: ending in "/".
std::string BackupTargetDirectory(const std::string& typed);

// One file copied to `temp` beside its final name and flushed, a file left
// under that name (an interrupted copy, a link) removed first, never written
// through. A failure to read `from` is kDataProblem; a failure on the
// directory written to is told by its errno, `target` (ending in "/") naming
// it; the half-made copy is removed. `missing` when there is no `from`
// (nothing is made then).
BackupResult CopyFileBeside(const std::string& from, const std::string& temp, const std::string& target, FileIo& io,
                            bool& missing);

// The copies made beside `names` in `at` (under RewritePathOf of each) take
// their names, in order. At the first rename that fails the copies not yet
// renamed are removed; returns how many took their names (all of them when
// none failed), errno telling why the next one failed.
std::size_t RenameCopiesIntoPlace(const DataFiles& at, const std::vector<std::string>& names, FileIo& io);
// Removes the copies made beside `names` in `at`.
void RemoveCopies(const DataFiles& at, const std::vector<std::string>& names, FileIo& io, std::size_t from = 0);

// Copies the data files of `files` that exist into the directory `target`
// (the caller holds the paycheck lock, and no change of the paycheck file
// or of the year is unfinished). Each file is copied beside its final name
// and flushed; only when every copy is whole are they renamed into place,
// and only then are the files of the list that the data directory does not
// have removed from the target. A failure before the renames leaves the
// previous backup as it was.
BackupResult CopyDataFiles(const DataFiles& files, const std::string& target, FileIo& io);

// Backup Data for the client in `data`: its paycheck file stays open and
// locked throughout, so no other process changes a file half-way through
// the copy; a change of the paycheck file left unfinished is rolled back
// before anything is copied.
BackupResult BackupData(PayrollData& data, const std::string& target);

}  // namespace kevo
