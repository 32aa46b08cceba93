#include "platform/record_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace kevo {

namespace {

std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

std::string DirectoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

RecordFile::RecordFile(RecordFile&& other) noexcept
    : io_(other.io_), fd_(std::exchange(other.fd_, -1)), recordLength_(other.recordLength_),
      path_(std::move(other.path_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    // Every write was flushed when it was made: closing loses nothing.
    static_cast<void>(Close());
    io_ = other.io_;
    fd_ = std::exchange(other.fd_, -1);
    recordLength_ = other.recordLength_;
    path_ = std::move(other.path_);
  }
  return *this;
}

// Every write was flushed when it was made: closing loses nothing.
RecordFile::~RecordFile() { static_cast<void>(Close()); }

Status RecordFile::Open(const std::string& path, std::size_t recordLength, Access access, Lock lock,
                        bool create, RecordFile& out, FileIo& io) {
  static_cast<void>(out.Close());  // the handle it held is given up
  int flags = access == Access::kReadWrite ? O_RDWR : O_RDONLY;
  if (create) flags |= O_CREAT;
  const int fd = io.Open(path.c_str(), flags, 0644);
  if (fd < 0) return {StatusCode::kUnreadable, SystemError("Cannot open", path)};
  if (lock != Lock::kNone && io.Lock(fd, lock == Lock::kExclusive) != 0) {
    const bool held = errno == EAGAIN || errno == EACCES;
    Status status = held ? Status(StatusCode::kInUse, "Data already in use.")
                         : Status(StatusCode::kUnreadable, SystemError("Cannot lock", path));
    io.Close(fd);
    return status;
  }
  out.io_ = &io;
  out.fd_ = fd;
  out.recordLength_ = recordLength;
  out.path_ = path;
  return Status::Ok();
}

std::int64_t RecordFile::Length() const { return fd_ < 0 ? 0 : static_cast<std::int64_t>(io_->Length(fd_)); }

Status RecordFile::Read(std::int64_t k, std::span<std::uint8_t> out, std::int64_t count) const {
  const std::size_t want = recordLength_ * static_cast<std::size_t>(count);
  if (fd_ < 0 || k < 1 || count < 0 || out.size() < want) return {StatusCode::kRefused, "Bad record read of " + path_};
  return ReadAt((k - 1) * static_cast<std::int64_t>(recordLength_), out.first(want));
}

Status RecordFile::Write(std::int64_t k, std::span<const std::uint8_t> in, std::int64_t count) {
  const std::size_t want = recordLength_ * static_cast<std::size_t>(count);
  if (fd_ < 0 || k < 1 || count < 0 || in.size() < want) {
    return {StatusCode::kRefused, "Bad record write of " + path_};
  }
  return WriteAt((k - 1) * static_cast<std::int64_t>(recordLength_), in.first(want));
}

Status RecordFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) const {
  if (fd_ < 0 || offset < 0) return {StatusCode::kRefused, "Bad read of " + path_};
  std::size_t done = 0;
  const auto base = static_cast<off_t>(offset);
  while (done < out.size()) {
    const ssize_t n = io_->PRead(fd_, out.data() + done, out.size() - done, base + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return {StatusCode::kUnreadable, SystemError("Cannot read", path_)};
    }
    if (n == 0) break;  // past the end: the rest reads as never written
    done += static_cast<std::size_t>(n);
  }
  std::memset(out.data() + done, 0, out.size() - done);
  return Status::Ok();
}

Status RecordFile::WriteAt(std::int64_t offset, std::span<const std::uint8_t> in) {
  if (fd_ < 0 || offset < 0) return {StatusCode::kRefused, "Bad write of " + path_};
  std::size_t done = 0;
  const auto base = static_cast<off_t>(offset);
  while (done < in.size()) {
    const ssize_t n = io_->PWrite(fd_, in.data() + done, in.size() - done, base + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {StatusCode::kWriteFailed, SystemError("Cannot write", path_)};
    done += static_cast<std::size_t>(n);
  }
  return Status::Ok();
}

Status RecordFile::Flush() {
  if (fd_ < 0) return Status::Ok();
  if (io_->FSync(fd_) != 0) return {StatusCode::kWriteFailed, SystemError("Cannot flush", path_)};
  return Status::Ok();
}

Status RecordFile::Truncate(std::int64_t length) {
  if (fd_ < 0 || length < 0) return {StatusCode::kRefused, "Bad truncation of " + path_};
  if (io_->Truncate(fd_, static_cast<off_t>(length)) != 0) {
    return {StatusCode::kWriteFailed, SystemError("Cannot shorten", path_)};
  }
  return Status::Ok();
}

Status RecordFile::Close() {
  if (fd_ < 0) return Status::Ok();
  const int fd = std::exchange(fd_, -1);
  if (io_->Close(fd) != 0) return {StatusCode::kWriteFailed, SystemError("Cannot close", path_)};
  return Status::Ok();
}

namespace {

// The whole of an existing file; `exists` is false when there is none.
Status ReadWholeFile(const std::string& path, FileIo& io, bool& exists, std::vector<std::uint8_t>& bytes) {
  exists = false;
  bytes.clear();
  const int fd = io.Open(path.c_str(), O_RDONLY, 0);
  if (fd < 0) {
    if (errno == ENOENT) return Status::Ok();
    return {StatusCode::kWriteFailed, SystemError("Cannot read", path)};
  }
  exists = true;
  const off_t length = io.Length(fd);
  bytes.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = io.PRead(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Status status(StatusCode::kWriteFailed, SystemError("Cannot read", path));
      io.Close(fd);
      return status;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  io.Close(fd);
  return Status::Ok();
}

Status FlushDirectoryOf(const std::string& path, FileIo& io) {
  const std::string dir = DirectoryOf(path);
  const int dirFd = io.Open(dir.c_str(), O_RDONLY | O_DIRECTORY, 0);
  if (dirFd < 0) return {StatusCode::kWriteFailed, SystemError("Cannot open", dir)};
  const int synced = io.FSync(dirFd);
  io.Close(dirFd);
  if (synced != 0) return {StatusCode::kWriteFailed, SystemError("Cannot flush", dir)};
  return Status::Ok();
}

// One attempt: write beside, flush, rename over, flush the directory.
// `renamed` tells whether the new bytes already stand under `path`.
Status ReplaceOnce(const std::string& path, std::span<const std::uint8_t> bytes, FileIo& io, bool& renamed) {
  renamed = false;
  const std::string temp = path + ".new";
  const int fd = io.Open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return {StatusCode::kWriteFailed, SystemError("Cannot create", temp)};
  auto fail = [&](const std::string& what) {
    Status status(StatusCode::kWriteFailed, SystemError(what, temp));
    io.Close(fd);
    io.Unlink(temp.c_str());
    return status;
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = io.PWrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("Cannot write");
    done += static_cast<std::size_t>(n);
  }
  if (io.FSync(fd) != 0) return fail("Cannot flush");
  if (io.Close(fd) != 0) {
    Status status(StatusCode::kWriteFailed, SystemError("Cannot close", temp));
    io.Unlink(temp.c_str());
    return status;
  }
  if (io.Rename(temp.c_str(), path.c_str()) != 0) {
    Status status(StatusCode::kWriteFailed, SystemError("Cannot replace", path));
    io.Unlink(temp.c_str());
    return status;
  }
  renamed = true;
  // The rename is durable only once the directory itself is flushed.
  return FlushDirectoryOf(path, io);
}

}  // namespace

Status ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes, FileIo& io) {
  // A save that reports failure must leave the old file, even when only the
  // directory flush after the rename failed: the old bytes are kept to be
  // put back then.
  bool existed = false;
  std::vector<std::uint8_t> old;
  if (Status s = ReadWholeFile(path, io, existed, old); !s.ok()) return s;
  bool renamed = false;
  Status status = ReplaceOnce(path, bytes, io, renamed);
  if (status.ok() || !renamed) return status;
  // Putting the old file back is all that can be tried; the failure the
  // caller gets is the first one.
  if (existed) {
    bool ignored = false;
    static_cast<void>(ReplaceOnce(path, old, io, ignored));
  } else if (io.Unlink(path.c_str()) == 0) {
    static_cast<void>(FlushDirectoryOf(path, io));
  }
  return status;
}

}  // namespace kevo
