#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace bs::store {

// Whether the write-ahead log beside a database can be its own, checked the
// way SQLite reads a log (header magic, version and checksum, the salts and
// checksum chain of each frame) plus what the log would do to the file: its
// page size must be the file's, and a first page it carries must keep our
// application id. Empty when the log may belong (or is empty); otherwise why
// it does not. Never throws: a log that cannot be read whole, or whose check
// fails in any way, is given a reason too.
std::string foreignLogReason(const std::filesystem::path& database, const std::filesystem::path& log,
                             uint32_t applicationId);
// The check itself, which may throw (out of memory).
std::string checkLog(const std::filesystem::path& database, const std::filesystem::path& log, uint32_t applicationId);

}  // namespace bs::store
