#pragma once
#include <filesystem>
#include <string>

namespace bs::store {

// Why the store's path, its log's or its index's cannot be used as files
// ("is a folder", a symbolic link that leaves the data folder), or "" when
// each is a regular file or absent. Nothing is touched: such a place is not
// damage and is never moved aside.
std::string pathProblem(const std::filesystem::path& file);

// A file with no log beside it whose size is not a whole number of its pages
// was cut short (SQLite would read the missing bytes as zeros). Why, or "".
std::string shortFileReason(const std::filesystem::path& file);

// Whether an SQLite result says the file itself is damaged. Everything else
// (I/O errors, a full disk, the index that cannot grow, too few descriptors,
// a lock, missing memory, a read-only file) is a condition of the machine.
bool saysDamaged(int rc);

}  // namespace bs::store
