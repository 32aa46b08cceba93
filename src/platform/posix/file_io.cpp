#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace kevo {

int FileIo::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags | O_CLOEXEC, mode); }
ssize_t FileIo::PRead(int fd, void* buf, std::size_t n, off_t offset) { return ::pread(fd, buf, n, offset); }
ssize_t FileIo::PWrite(int fd, const void* buf, std::size_t n, off_t offset) {
  return ::pwrite(fd, buf, n, offset);
}
int FileIo::FSync(int fd) { return ::fsync(fd); }
int FileIo::Close(int fd) { return ::close(fd); }
int FileIo::Rename(const char* from, const char* to) { return std::rename(from, to); }
int FileIo::Unlink(const char* path) { return ::unlink(path); }
int FileIo::Truncate(int fd, off_t length) { return ::ftruncate(fd, length); }

int FileIo::Lock(int fd, bool exclusive) {
  struct flock lock {};
  lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;  // the whole file, however long it grows
  return ::fcntl(fd, F_OFD_SETLK, &lock);
}

off_t FileIo::Length(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return -1;
  return st.st_size;
}

FileIo& FileIo::System() {
  static FileIo io;
  return io;
}

}  // namespace kevo
