#pragma once

#include "data/data_files.h"
#include "data/payroll_data.h"
#include "platform/file_io.h"
#include "platform/status.h"

namespace kevo {

// What became of a change of year.
struct YearMoveResult {
  Status status;
  // False: no file was moved; the data still describes the directory (its
  // paycheck file open again wherever that could be done). True with a
  // failure: the move began and could not be finished now; the tables no
  // longer describe the files, nothing may be saved from them, and the next
  // load finishes the move.
  bool began = false;
};

// Start a New Year. The employees are saved and any unfinished change of the
// paycheck file is rolled back first. When the later year has paychecks (the
// user had gone back one year) the later year returns and the current one
// becomes the previous year again; otherwise this year's files become the
// previous year's, the new employee file holds the employees who are not
// former employees, and the year starts without paychecks. Then the data is
// loaded again.
//
// The files move by renames only, each made durable and counted in the year
// journal before the next, so a crash at any moment leaves either the old
// year or, once the journal stands, a move the next load finishes; no file
// is deleted before what replaces it is whole.
YearMoveResult StartNewYear(PayrollData& data, const LoadOptions& options = {});

// Previous Year: the current year's files are set aside as the later year,
// the previous year's become the current ones, and the data is loaded again.
// Refused when there is no previous year with paychecks.
YearMoveResult GoToPreviousYear(PayrollData& data, const LoadOptions& options = {});

// For LoadData (and kevo-cli recover), before the files are read: finishes
// a change of year that a crash cut off; `finished` tells whether there was
// one. Nothing to do without a year journal. kInUse while another process
// is moving the year; read-only, a journal is refused (kUnfinished) rather
// than finished.
Status FinishYearMove(const DataFiles& files, FileIo& io, bool readOnly, bool* finished = nullptr);

// For a process that has just taken the paycheck lock: kInUse when a change
// of year began meanwhile (the lock it took may be on a file that is moving).
Status CheckNoYearMove(const DataFiles& files, FileIo& io);

}  // namespace kevo
