#include "cli/json_stream.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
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
      out.Money(v);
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

void JsonStream::Indent() { buffer_.AppendBlanks(open_.size()); }

void JsonStream::Open(char bracket) {
  buffer_.Append(bracket);
  open_.push_back({bracket == '{' ? '}' : ']', true});
}

void JsonStream::Close() {
  const Level level = open_.back();
  open_.pop_back();
  if (!level.empty) {
    buffer_.Append('\n');
    Indent();
  }
  buffer_.Append(level.close);
  FlushIfFull();
}

void JsonStream::Element() {
  Level& level = open_.back();
  const std::size_t comma = level.empty ? 0 : 1;
  level.empty = false;
  // The separator and the indent in one piece.
  char* at = buffer_.Extend(comma + 1 + open_.size());
  at[0] = ',';
  at[comma] = '\n';
  std::memset(at + comma + 1, ' ', open_.size());
}

// Member names are the program's own field names: nothing in them needs
// escaping.
void JsonStream::Key(std::string_view name) {
  Element();
  buffer_.Append('"');
  Put(name);
  Put("\": ");
}

void JsonStream::Int(std::int64_t value) {
  char buf[24];
  Put(std::string_view(buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, value).ptr - buf)));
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
  // Whole numbers below 100000 are shortest written as they are (from
  // there on the exponent form can be shorter): most hours and counts.
  if (std::fabs(value) < 100000.0f && value == std::trunc(value)) {
    Int(static_cast<std::int64_t>(value));
    return;
  }
  char buf[32];
  char* end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  if (std::none_of(buf, end, [](char c) { return c == '.' || c == 'e'; })) {
    Put(std::string_view(buf, static_cast<std::size_t>(end - buf)));
    return;
  }
  double nearest = 0;
  std::from_chars(buf, end, nearest);
  char text[64];
  const char* stop = nlohmann::detail::to_chars(text, text + sizeof text, nearest);
  Put(std::string_view(text, static_cast<std::size_t>(stop - text)));
}

// Escaped as nlohmann escapes with ensure_ascii off: quote, backslash and
// control characters; every other byte (UTF-8 included) as it is.
void JsonStream::String(std::string_view utf8) {
  buffer_.Append('"');
  const bool plain = std::none_of(utf8.begin(), utf8.end(), [](char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
  });
  if (plain) {
    buffer_.Append(utf8);
    buffer_.Append('"');
    return;
  }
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
          Put(std::string_view(escaped, sizeof escaped));
        } else {
          buffer_.Append(c);
        }
    }
  }
  buffer_.Append('"');
}

void JsonStream::Money(Currency amount) {
  char buf[Currency::kMaxText4 + 2];
  buf[0] = '"';
  char* end = amount.ToChars4(buf + 1);
  *end++ = '"';
  Put(std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

void JsonStream::Record(const EmployeeRecord& record) { WholeRecord(*this, record); }
void JsonStream::Record(const ConfigRecord& record) { WholeRecord(*this, record); }

void JsonStream::Fields(const PaycheckRecord& record) {
  FieldWriter writer{*this};
  PaycheckRecord::ForEachField(record, writer);
}

void JsonStream::FlushIfFull() {
  if (buffer_.Size() < kFlushAt) return;
  if (!failed_) failed_ = !WriteOutput(buffer_.View(0), what_);
  buffer_.Clear();
}

bool JsonStream::Finish() {
  if (!failed_) failed_ = !WriteOutput(buffer_.View(0), what_);
  buffer_.Clear();
  return !failed_;
}

}  // namespace kevo::cli
