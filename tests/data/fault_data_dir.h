/*
 * Gives each test a directory of its own and the means to fill it and compare it byte by byte.
 * Records built by Check and Employee pass through FileOf, and DataDir::Write puts the resulting
 * bytes at a path taken from Files(). After the code under test has run, Read fetches the bytes
 * again, to be held against an image made the same way. The directory lasts as long as its DataDir
 * object.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_files.h"
#include "data/records.h"

namespace kevo::testing {

using Bytes = std::vector<std::uint8_t>;

// A fresh data directory, removed with everything in it at the end.
class DataDir {
 public:
  DataDir() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp overwrites the six X in place, so the pattern has
    // to be a writable string, which afterwards holds the real name.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kevo-data-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    files_.dir = pattern;
  }
  explicit DataDir(const std::string& parent) {
    std::string pattern = parent + "/kevo-data-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    files_.dir = pattern;
  }
  // A copy would have a second destructor remove the same directory.
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  ~DataDir() {
    // With an error code remove_all reports failure there instead of throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(files_.dir, ignored);
  }

  const DataFiles& Files() const { return files_; }

  static void Write(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A file that can't be opened reads as no bytes, just like an empty one; Exists tells the two
  // apart.
  static Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

 private:
  DataFiles files_;
};

// Where tests that kill processes make their directories: the kill is what
// is tested, and flushes to a disk would take most of the time.
// KEVO_CRASH_DIR names another place (a real disk).
inline std::string CrashDirParent() {
  if (const char* dir = std::getenv("KEVO_CRASH_DIR"); dir && *dir) return dir;
  if (DataDir::Exists("/dev/shm")) return "/dev/shm";
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

inline PaycheckRecord Check(std::int32_t ssn, std::string_view checkNo, std::int32_t date, std::int64_t grossCents) {
  PaycheckRecord r;
  r.SSN = ssn;
  r.CheckNo.Set(checkNo);
  r.CheckDate = date;
  // One cent is 100 raw units, and net is fixed at 80 percent of gross: 100000 cents give 10000000
  // and 8000000 raw.
  r.Amount[0] = Currency::FromRaw(grossCents * 100);
  r.Amount[kNetColumn] = Currency::FromRaw(grossCents * 80);
  return r;
}

inline EmployeeRecord Employee(std::string_view name, std::string_view sortCode, std::int32_t ssn) {
  EmployeeRecord e;
  e.Name.Set(name);
  e.SortCode.Set(sortCode);
  e.SSN = ssn;
  return e;
}

template <class Record>
void Append(Bytes& out, const Record& record) {
  const auto bytes = Encode(record);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// The encoded records follow each other with no header or separator; an empty list gives an empty
// file.
template <class Record>
Bytes FileOf(const std::vector<Record>& records) {
  Bytes out;
  for (const Record& r : records) Append(out, r);
  return out;
}

}  // namespace kevo::testing
