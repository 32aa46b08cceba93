/*
 * Turns a typed name into a client directory and gives it a starting configuration. The name is
 * checked before it is joined into a path. A directory counts as used once it holds a
 * configuration file, so one left without it can be prepared again.
 */
#include "data/new_client.h"

#include <filesystem>

#include "data/data_files.h"
#include "platform/record_file.h"

namespace kevo {

bool ValidClientName(std::string_view name) {
  if (name.empty() || name.size() > static_cast<std::size_t>(kClientNameLength)) return false;
  for (char c : name) {
    // Plain range tests do not depend on the locale, and bytes above 127 fail them whether char is
    // signed or not.
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

PreparedClient PrepareClientDirectory(const std::string& clients, std::string_view name, const std::string& base) {
  PreparedClient result;
  if (!ValidClientName(name)) {
    result.message = kInvalidClientName;
    return result;
  }
  result.dir = clients + "/" + std::string(name);
  std::error_code ec;
  std::filesystem::create_directories(clients, ec);
  if (!ec && std::filesystem::create_directory(result.dir, ec)) {
    result.outcome = PreparedClient::Outcome::kReady;
    return result;
  }
  // create_directory also returns false, with no error, for a directory that already exists; a
  // failed creation or a plain file of that name falls through to kInvalid.
  if (std::filesystem::is_directory(result.dir, ec)) {
    DataFiles files{result.dir, base};
    // symlink_status does not follow links, so even a dangling link in the configuration's place
    // marks the directory as used.
    if (std::filesystem::exists(std::filesystem::symlink_status(files.Config(), ec))) {
      result.outcome = PreparedClient::Outcome::kUsed;
      result.message = "Path is already used for " + base + ".";
    } else {
      result.outcome = PreparedClient::Outcome::kReady;
    }
    return result;
  }
  result.message = kInvalidClientName;
  return result;
}

ConfigRecord NewClientConfig(const ConfigRecord& current, std::string_view name) {
  ConfigRecord config = current;
  config.EmployerName1.Set(name);
  config.EmployerName2.Set("");
  config.EmployerAddress.Set("");
  config.EmployerCityStateZip.Set("");
  config.FederalId.Set("");
  config.StateId.Set("");
  return config;
}

Status WriteClientConfig(const std::string& dir, const std::string& base, const ConfigRecord& config, FileIo& io) {
  const DataFiles files{dir, base};
  const auto bytes = Encode(config);
  if (Status s = ReplaceFile(files.Config(), bytes, io); !s.ok()) {
    return {s.code(), "The new client's configuration was not written. " + s.message()};
  }
  return Status::Ok();
}

}  // namespace kevo
