/*
 * Deals with a journal found beside the paycheck file, either by rolling the change back under an
 * exclusive lock or, for readers, by refusing with kUnfinished under a shared one. Both ways start
 * in OpenForJournal, where an OK status with `file` still closed means there is nothing to do.
 */
#include "data/recovery.h"

#include "data/records.h"
#include "platform/record_file.h"

namespace kevo {

namespace {

// When a journal stands in the directory, opens the paycheck file it belongs
// to under the lock; both must be regular files. `file` stays closed when
// there is no journal.
Status OpenForJournal(const DataFiles& files, FileIo& io, RecordFile::Access access, RecordFile::Lock lock,
                      RecordFile& file) {
  FileInfo journal;
  if (Status s = InspectDataFile(files.Journal(), io, journal); !s.ok()) return s;
  if (journal.kind == FileKind::kMissing) return Status::Ok();
  FileInfo paychecks;
  if (Status s = InspectDataFile(files.Paychecks(), io, paychecks); !s.ok()) return s;
  if (paychecks.kind == FileKind::kMissing) {
    return {StatusCode::kUnreadable,
            files.Journal() + " holds an unfinished change of " + files.Paychecks() + ", which cannot be found."};
  }
  return RecordFile::Open(files.Paychecks(), PaycheckRecord::kSize, access, lock, false, file, io);
}

}  // namespace

Status RecoverPaycheckFile(const DataFiles& files, FileIo& io, Recovery& done) {
  // Set first, so that the early return without a journal also reports that nothing was done.
  done = Recovery::kNothing;
  RecordFile file;
  if (Status s = OpenForJournal(files, io, RecordFile::Access::kReadWrite, RecordFile::Lock::kExclusive, file);
      !s.ok() || !file.IsOpen()) {
    return s;
  }
  if (Status s = FinishFailedRollBack(file, files.Journal(), io, &done); !s.ok()) return s;
  return file.Close();
}

Status CheckNoUnfinishedChange(const DataFiles& files, FileIo& io) {
  RecordFile file;
  if (Status s = OpenForJournal(files, io, RecordFile::Access::kReadOnly, RecordFile::Lock::kShared, file);
      !s.ok() || !file.IsOpen()) {
    return s;
  }
  JournalState state = JournalState::kNone;
  JournalImage image;
  // Read only once the shared lock is held, so that a change another process is making under its
  // exclusive lock is not taken for an abandoned one.
  if (Status s = ReadJournal(files.Journal(), io, state, image); !s.ok()) return s;
  // A journal that is not valid does not stop the reader.
  if (state != JournalState::kValid) return Status::Ok();
  return {StatusCode::kUnfinished, files.Paychecks() + " has an unfinished change (" + files.Journal() +
                                       ") that must be rolled back before the data can be read."};
}

}  // namespace kevo
