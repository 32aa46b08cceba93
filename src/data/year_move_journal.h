#pragma once

#include <cstdint>
#include <string>

#include "data/data_files.h"
#include "platform/file_io.h"
#include "platform/status.h"

namespace kevo {

// Which change of year is under way.
enum class YearMoveKind : std::uint8_t {
  kFreshYear = 1,          // Start a New Year: a new, empty year begins
  kReturnToLaterYear = 2,  // Start a New Year from the previous year: back to the later one
  kPreviousYear = 3,       // Previous Year: one year back
};

// The journal of a change of year (DataFiles::YearMove): which change and
// how many of its steps are done. While it exists the year files are half
// moved; whoever finds it finishes the move before touching the files.
//
// It appears whole or not at all (written beside, flushed, renamed into
// place) and is held under an exclusive open-file-description lock for as
// long as a process works on the move, so a move that is running is never
// mistaken for one a crash cut off. The count of steps done is one byte,
// rewritten in place and flushed after each step.
//
// On disk: "KEVOYRJ" 01, the kind, its complement, six zero bytes, the count.
class YearMoveJournal {
 public:
  static constexpr std::size_t kSize = 17;

  YearMoveJournal() = default;
  YearMoveJournal(const YearMoveJournal&) = delete;
  YearMoveJournal& operator=(const YearMoveJournal&) = delete;
  ~YearMoveJournal() { Release(); }

  // Puts a new journal (no step done) in place and keeps it locked.
  // `placed` tells whether it may stand: false means no move began.
  static Status Begin(const DataFiles& files, YearMoveKind kind, FileIo& io, YearMoveJournal& out, bool& placed);
  // Takes the journal a move left behind, under its lock; `out` stays closed
  // when there is none. kInUse while another process works on it;
  // kUnreadable when it is damaged (the files are then left as they are).
  static Status Take(const DataFiles& files, FileIo& io, YearMoveJournal& out);
  // Whether a journal stands, and whether a process holds it (a read-only
  // look: nothing is changed, the lock is only tested).
  static Status Exists(const DataFiles& files, FileIo& io, bool& exists, bool& held);

  bool IsOpen() const { return fd_ >= 0; }
  YearMoveKind Kind() const { return kind_; }
  int StepsDone() const { return steps_; }

  // Notes that `done` steps are done, durably.
  Status RecordSteps(int done);
  // The move is finished: the journal is removed (the directory flushed)
  // and its lock released.
  Status Remove();
  // Lets the journal go without removing it (its lock ends).
  void Release();

 private:
  FileIo* io_ = nullptr;
  int fd_ = -1;
  std::string path_;
  YearMoveKind kind_ = YearMoveKind::kFreshYear;
  int steps_ = 0;
};

}  // namespace kevo
