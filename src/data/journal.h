#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/record_file.h"
#include "platform/status.h"

namespace kevo {

// The rollback journal of a change of many bytes of a file in place. It holds
// the bytes of the changed range as they were, so that whatever moment a
// crash strikes, the file can be put back exactly as it was before the change.
//
// On disk (little-endian): "KEVOPRJ" 01, the file length before the change,
// the offset of the range, the count n of saved bytes, a checksum of these
// 32 bytes and the saved bytes, then the n saved bytes. A journal whose own
// write was cut short fails the checksum and is recognised as torn: the
// change it was written for never began.
struct JournalImage {
  std::int64_t fileLength = 0;      // the file's length before the change
  std::int64_t offset = 0;          // where the saved bytes lie in the file
  std::vector<std::uint8_t> bytes;  // the range's bytes before the change, cut at fileLength
  friend bool operator==(const JournalImage&, const JournalImage&) = default;
};

constexpr std::size_t kJournalHeaderSize = 40;

std::vector<std::uint8_t> EncodeJournal(const JournalImage& image);
// False when the bytes are no complete journal (torn, or not one at all).
bool DecodeJournal(std::span<const std::uint8_t> bytes, JournalImage& image);

enum class JournalState { kNone, kTorn, kValid };

// Reads the journal at `path` into `image` when it is valid.
Status ReadJournal(const std::string& path, FileIo& io, JournalState& state, JournalImage& image);
// Creates the journal and makes it durable: the file and its directory are
// flushed. A failed write leaves no journal behind (or a torn one).
Status WriteJournal(const std::string& path, const JournalImage& image, FileIo& io);
// Removes the journal and flushes the directory, so the change stays done.
Status RemoveJournal(const std::string& path, FileIo& io);
// Puts the saved bytes back, cuts the file to its old length and flushes it.
Status ApplyJournal(RecordFile& file, const JournalImage& image);

// What finishing a change that was cut off did.
enum class Recovery {
  kNothing,      // there was no journal
  kRolledBack,   // a whole journal: the old bytes are back, the journal is gone
  kTornRemoved,  // a torn journal: the change never began; the journal is gone
};

// Puts back the old bytes of a change that was cut off, by a crash or by a
// rollback that failed earlier in this run, so that the file again holds
// what it held before the change; a torn journal (a change that never
// began) is only removed. `file` is open for writing under the exclusive
// lock. Every change in place of a file calls it first: a new journal
// written over the old one would keep the half-made change for good.
Status FinishFailedRollBack(RecordFile& file, const std::string& journalPath, FileIo& io,
                            Recovery* done = nullptr);

// Replaces the bytes at `offset` of `file` by `after` so that a crash at any
// moment leaves either every old byte or every new one. `before` is what the
// range holds now, as RecordFile reads it (zero bytes past the end). The
// order: journal written and flushed, change written, file flushed, journal
// removed, directory flushed. When any step fails, the old bytes are put
// back before returning the error; should even that fail, the journal stays
// for the next load to finish the rollback.
Status ChangeInPlace(RecordFile& file, const std::string& journalPath, std::int64_t offset,
                     std::span<const std::uint8_t> before, std::span<const std::uint8_t> after, FileIo& io);

// Puts `saved` back at `offset` of `file` and cuts it to `fileLength`, having
// written them to a journal first, so that a crash or a failure on the way
// is finished by the next change or load; the journal goes at the end. It
// does what it can: the caller reports the failure that made it necessary.
void RestoreThroughJournal(RecordFile& file, const std::string& journalPath, std::int64_t fileLength,
                           std::int64_t offset, std::span<const std::uint8_t> saved, FileIo& io);

}  // namespace kevo
