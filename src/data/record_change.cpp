#include "data/record_change.h"

#include <algorithm>
#include <vector>

#include "data/journal.h"

namespace kevo {

namespace {

// A failure before the rename leaves the old file as it was; the new one
// goes.
Status Discard(RecordFile& fresh, const std::string& path, FileIo& io, Status failure) {
  static_cast<void>(fresh.Close());
  io.Unlink(path.c_str());
  return failure;
}

// The whole new file is written beside the old one, locked before anyone
// can see it, flushed, renamed over the old one, and the directory flushed.
Status RewriteBeside(RecordFile& file, const std::string& journalPath, std::int64_t offset,
                     std::span<const std::uint8_t> before, std::span<const std::uint8_t> after, FileIo& io) {
  const std::int64_t oldLength = file.Length();
  if (oldLength < 0) return {StatusCode::kUnreadable, "Cannot read the length of " + file.Path()};
  FileInfo info;
  if (Status s = file.Inspect(info); !s.ok()) return s;
  // The old bytes, for the parts the change leaves and for putting back:
  // taken from `before` when it reaches over the whole file.
  std::vector<std::uint8_t> read;
  std::span<const std::uint8_t> old = before;
  if (offset != 0 || static_cast<std::int64_t>(before.size()) < oldLength) {
    read.resize(static_cast<std::size_t>(oldLength));
    if (Status s = file.ReadAt(0, read); !s.ok()) return s;
    old = read;
  }
  old = old.first(static_cast<std::size_t>(oldLength));
  const auto changeEnd = static_cast<std::size_t>(offset) + after.size();

  const std::string temp = RewritePathOf(file.Path());
  RecordFile fresh;
  if (Status s = RecordFile::CreateFresh(temp, file.RecordLength(), fresh, io); !s.ok()) return s;
  Status written = fresh.TakeLock(RecordFile::Lock::kExclusive);
  // The new file keeps the old one's permissions where the file system
  // has them; where it does not, that is no reason to refuse the change.
  if (written.ok()) static_cast<void>(fresh.SetMode(info.mode));
  if (written.ok()) written = fresh.WriteAt(0, old.first(std::min(static_cast<std::size_t>(offset), old.size())));
  if (written.ok()) written = fresh.WriteAt(offset, after);
  if (written.ok() && changeEnd < old.size()) written = fresh.WriteAt(static_cast<std::int64_t>(changeEnd), old.subspan(changeEnd));
  if (written.ok()) written = fresh.Flush();
  if (!written.ok()) return Discard(fresh, temp, io, written);
  const std::string path = file.Path();
  if (Status s = fresh.RenameTo(path); !s.ok()) return Discard(fresh, temp, io, s);

  // The new file stands under the name, locked; the old one is gone from
  // the directory and its handle can go (`old` lies in `before` or `read`).
  file = std::move(fresh);
  if (Status s = FlushDirectoryOf(path, io); !s.ok()) {
    // The rename may not last, or it may: either way the file must hold
    // the old bytes, so they are put back into the new one.
    RestoreThroughJournal(file, journalPath, oldLength, 0, old, io);
    return s;
  }
  return Status::Ok();
}

}  // namespace

std::string RewritePathOf(const std::string& path) { return path + ".new"; }

Status RemoveStaleRewrite(const RecordFile& file, FileIo& io) {
  const std::string stale = RewritePathOf(file.Path());
  FileInfo info;
  if (io.Inspect(stale.c_str(), info) != 0) return {StatusCode::kUnreadable, "Cannot read " + stale};
  // Anything but a file of ours is left as it stands.
  if (info.kind != FileKind::kRegular) return Status::Ok();
  return RemoveFile(stale, io);
}

Status ChangeRecords(RecordFile& file, const std::string& journalPath, std::int64_t offset,
                     std::span<const std::uint8_t> before, std::span<const std::uint8_t> after, FileIo& io,
                     RewritePolicy policy) {
  const std::int64_t length = file.Length();
  const auto size = static_cast<std::int64_t>(after.size());
  if (file.IsOpen() && offset >= 0 && before.size() == after.size() && length > 0 && size > policy.minBytes &&
      static_cast<double>(size) > policy.share * static_cast<double>(length)) {
    return RewriteBeside(file, journalPath, offset, before, after, io);
  }
  return ChangeInPlace(file, journalPath, offset, before, after, io);
}

}  // namespace kevo
