#pragma once

#include <string>
#include <utility>

namespace kevo {

// The outcome of an operation that touches files: Ok, or what went wrong in
// words a user can be shown.
enum class StatusCode {
  kOk,
  kInUse,         // another process holds the paycheck lock
  kUnreadable,    // a file exists but cannot be opened or read
  kOverCapacity,  // a file holds more records than the program keeps
  kWriteFailed,   // a write, flush, rename or remove failed; old data kept
  kRefused,       // the request itself is not allowed (capacity, bad position)
  kUnfinished,    // a change cut off by a crash waits to be rolled back
};

class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(StatusCode code, std::string message) : code_(code), message_(std::move(message)) {}
  static Status Ok() { return {}; }

  bool ok() const { return code_ == StatusCode::kOk; }
  StatusCode code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  StatusCode code_ = StatusCode::kOk;
  std::string message_;
};

}  // namespace kevo
