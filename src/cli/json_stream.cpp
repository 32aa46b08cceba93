#include "cli/json_stream.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "cli/options.h"

namespace kevo::cli {

namespace {

constexpr std::size_t kFlushAt = 64 * 1024;

// Record fields as json_records.h gives them, walked through the record's
// field list.
struct FieldWriter {
  JsonStream& out;

  template <class T>
  void Value(const T& v) {
    if constexpr (std::is_same_v<T, float>) {
      out.Float(v);
    } else if constexpr (std::is_same_v<T, Currency>) {
      out.String(v.ToString4());
    } else if constexpr (std::is_arithmetic_v<T>) {
      out.Int(v);
    } else {
      out.String(v.Utf8());  // FixedText
    }
  }
  template <class T>
  void operator()(const char* name, const T& v) {
    out.Key(name);
    Value(v);
  }
  template <class T, std::size_t K>
  void operator()(const char* name, const std::array<T, K>& v) {
    out.Key(name);
    out.Open('[');
    for (const T& e : v) {
      out.Element();
      Value(e);
    }
    out.Close();
  }
};

template <class Record>
void WholeRecord(JsonStream& out, const Record& record) {
  out.Open('{');
  FieldWriter writer{out};
  Record::ForEachField(record, writer);
  out.Close();
}

}  // namespace

void JsonStream::Indent() { buffer_.append(open_.size(), ' '); }

void JsonStream::Open(char bracket) {
  buffer_ += bracket;
  open_.push_back({bracket == '{' ? '}' : ']', true});
}

void JsonStream::Close() {
  const Level level = open_.back();
  open_.pop_back();
  if (!level.empty) {
    buffer_ += '\n';
    Indent();
  }
  buffer_ += level.close;
  FlushIfFull();
}

void JsonStream::Element() {
  Level& level = open_.back();
  buffer_ += level.empty ? "\n" : ",\n";
  level.empty = false;
  Indent();
}

void JsonStream::Key(std::string_view name) {
  Element();
  String(name);
  buffer_ += ": ";
}

void JsonStream::Int(std::int64_t value) {
  char buf[24];
  buffer_.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

// The text nlohmann writes for the value FloatJson gives: the shortest text
// that reads back to the float, read as JSON (an integer when it looks like
// one, else the nearest double) and written again by nlohmann's own number
// formatter, which is called here directly instead of through a parse.
void JsonStream::Float(float value) {
  if (!std::isfinite(value)) {
    Put("null");
    return;
  }
  if (value == 0.0f && std::signbit(value)) {
    Put("-0.0");
    return;
  }
  char buf[32];
  char* end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  if (std::none_of(buf, end, [](char c) { return c == '.' || c == 'e'; })) {
    buffer_.append(buf, end);
    return;
  }
  double nearest = 0;
  std::from_chars(buf, end, nearest);
  char text[64];
  buffer_.append(text, nlohmann::detail::to_chars(text, text + sizeof text, nearest));
}

// Escaped as nlohmann escapes with ensure_ascii off: quote, backslash and
// control characters; every other byte (UTF-8 included) as it is.
void JsonStream::String(std::string_view utf8) {
  buffer_ += '"';
  for (char c : utf8) {
    switch (c) {
      case '"': Put("\\\""); break;
      case '\\': Put("\\\\"); break;
      case '\b': Put("\\b"); break;
      case '\f': Put("\\f"); break;
      case '\n': Put("\\n"); break;
      case '\r': Put("\\r"); break;
      case '\t': Put("\\t"); break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          const char escaped[] = {'\\', 'u', '0', '0', kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
          buffer_.append(escaped, sizeof escaped);
        } else {
          buffer_ += c;
        }
    }
  }
  buffer_ += '"';
}

void JsonStream::Record(const EmployeeRecord& record) { WholeRecord(*this, record); }
void JsonStream::Record(const ConfigRecord& record) { WholeRecord(*this, record); }

void JsonStream::Fields(const PaycheckRecord& record) {
  FieldWriter writer{*this};
  PaycheckRecord::ForEachField(record, writer);
}

void JsonStream::FlushIfFull() {
  if (buffer_.size() < kFlushAt) return;
  if (!failed_) failed_ = !WriteOutput(buffer_, what_);
  buffer_.clear();
}

bool JsonStream::Finish() {
  if (!failed_) failed_ = !WriteOutput(buffer_, what_);
  buffer_.clear();
  return !failed_;
}

}  // namespace kevo::cli
