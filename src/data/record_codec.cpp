/*
 * Turns records into packed file bytes and back. Encode and Decode pass a Writer or Reader to the
 * record's ForEachField, which calls it once per field in file order. The field's type picks the
 * overload, and a running position takes the place of written-down offsets, so both directions
 * must consume the same width for a type.
 */
#include <bit>
#include <cstring>

#include "data/records.h"

// Numbers are copied just as they lie in memory, so the machine's byte order becomes the file's.
static_assert(std::endian::native == std::endian::little,
              "records are stored little-endian; add byte swapping for this platform");

namespace kevo {

namespace {

class Writer {
 public:
  explicit Writer(std::uint8_t* out) : out_(out) {}
  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const char*, const T& v) { Put(&v, sizeof v); }
  void operator()(const char*, const Currency& v) {
    std::int64_t raw = v.Raw();
    Put(&raw, sizeof raw);
  }
  template <std::size_t N>
  void operator()(const char*, const FixedText<N>& v) { Put(v.Bytes().data(), N); }
  // Elements go back through the overloads above, so the nine Currency values of Amount take 9 * 8
  // = 72 bytes.
  template <class T, std::size_t K>
  void operator()(const char* name, const std::array<T, K>& v) {
    for (const T& e : v) (*this)(name, e);
  }

 private:
  // memcpy, because packed fields need not be aligned: a paycheck's CheckDate starts at byte 4 + 5
  // = 9.
  void Put(const void* p, std::size_t n) {
    std::memcpy(out_ + pos_, p, n);
    pos_ += n;
  }
  std::uint8_t* out_;
  std::size_t pos_ = 0;
};

class Reader {
 public:
  explicit Reader(const std::uint8_t* in) : in_(in) {}
  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const char*, T& v) { Get(&v, sizeof v); }
  void operator()(const char*, Currency& v) {
    std::int64_t raw;
    Get(&raw, sizeof raw);
    v = Currency::FromRaw(raw);
  }
  template <std::size_t N>
  void operator()(const char*, FixedText<N>& v) { Get(v.Bytes().data(), N); }
  template <class T, std::size_t K>
  void operator()(const char* name, std::array<T, K>& v) {
    for (T& e : v) (*this)(name, e);
  }

 private:
  void Get(void* p, std::size_t n) {
    std::memcpy(p, in_ + pos_, n);
    pos_ += n;
  }
  const std::uint8_t* in_;
  std::size_t pos_ = 0;
};

// Put and Get check no bounds; these sums keep them inside the kSize buffers.
static_assert(LayoutSize<EmployeeRecord>() == EmployeeRecord::kSize);
static_assert(LayoutSize<PaycheckRecord>() == PaycheckRecord::kSize);
static_assert(LayoutSize<ConfigRecord>() == ConfigRecord::kSize);

}  // namespace

template <class Record>
std::array<std::uint8_t, Record::kSize> Encode(const Record& record) {
  std::array<std::uint8_t, Record::kSize> bytes{};
  Writer w(bytes.data());
  Record::ForEachField(record, w);
  return bytes;
}

template <class Record>
Record Decode(std::span<const std::uint8_t, Record::kSize> bytes) {
  Record record;
  Reader r(bytes.data());
  Record::ForEachField(record, r);
  return record;
}

// The templates are defined only here, so a new record type needs its own Encode and Decode
// instantiation for other files to link.
template std::array<std::uint8_t, EmployeeRecord::kSize> Encode(const EmployeeRecord&);
template std::array<std::uint8_t, PaycheckRecord::kSize> Encode(const PaycheckRecord&);
template std::array<std::uint8_t, ConfigRecord::kSize> Encode(const ConfigRecord&);
template EmployeeRecord Decode<EmployeeRecord>(std::span<const std::uint8_t, EmployeeRecord::kSize>);
template PaycheckRecord Decode<PaycheckRecord>(std::span<const std::uint8_t, PaycheckRecord::kSize>);
template ConfigRecord Decode<ConfigRecord>(std::span<const std::uint8_t, ConfigRecord::kSize>);

}  // namespace kevo
