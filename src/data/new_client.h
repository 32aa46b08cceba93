#pragma once

#include <string>
#include <string_view>

#include "data/records.h"
#include "platform/file_io.h"
#include "platform/status.h"

namespace kevo {

inline constexpr int kClientNameLength = 8;
inline constexpr char kInvalidClientName[] = "Invalid entry. Use only numbers and letters.";

// A client name names the client's directory and icon: 1 to 8 letters and
// digits (ASCII), nothing else, so it can be no path of its own.
bool ValidClientName(std::string_view name);

// The client's directory `clients`/`name`, made when missing (with the
// folders above it). A directory of that name that holds no configuration
// is taken as it is; one that does is already a client's.
struct PreparedClient {
  enum class Outcome { kReady, kInvalid, kUsed } outcome = Outcome::kInvalid;
  std::string dir;
  std::string message;  // for kInvalid and kUsed, as the user is told
};
// base: the program's base name (KEVO), which names the data files.
PreparedClient PrepareClientDirectory(const std::string& clients, std::string_view name, const std::string& base);

// The new client's configuration: the open client's settings, with the
// employer's first name line the client name and the other name, address
// and identification lines empty.
ConfigRecord NewClientConfig(const ConfigRecord& current, std::string_view name);

// Writes config as record 1 of the configuration file of `dir`.
Status WriteClientConfig(const std::string& dir, const std::string& base, const ConfigRecord& config,
                         FileIo& io = FileIo::System());

}  // namespace kevo
