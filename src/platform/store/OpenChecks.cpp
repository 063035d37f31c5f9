/*
 * Looks at a store's path and leading bytes without writing to them, and sorts SQLite result codes
 * into damage and other trouble. PrefStore::open asks pathProblem first, and an answer there means
 * the session runs unsaved with the file left alone. It asks shortFileReason before SQLite opens
 * the file, and an answer there gets the file moved aside. saysDamaged then decides the same
 * question for errors met while opening a file that already had content.
 */
#include "OpenChecks.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace bs::store {
namespace fs = std::filesystem;

namespace {

const char* kindOf(fs::file_type t) {
    switch (t) {
        case fs::file_type::directory:
            return "is a folder";
        case fs::file_type::fifo:
            return "is a pipe";
        case fs::file_type::socket:
            return "is a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "is a device";
        default:
            return "is not a regular file";
    }
}

// Compares whole path components, so /data/store2 is not inside /data/store, as a text prefix test
// would claim.
bool inside(const fs::path& p, const fs::path& folder) {
    auto f = folder.begin();
    auto q = p.begin();
    for (; f != folder.end(); ++f, ++q)
        if (q == p.end() || *q != *f) return false;
    return true;
}

// A link the store may follow: to a regular file inside the store's folder.
std::string linkProblem(const fs::path& file) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(file, ec).parent_path(), ec);
    const fs::path target = fs::weakly_canonical(fs::absolute(file, ec), ec);
    if (ec || !inside(target, folder)) return "is a symbolic link to " + target.string() + ", outside its folder";
    const fs::file_status st = fs::status(target, ec);
    if (fs::exists(st) && !fs::is_regular_file(st)) return std::string("links to a place that ") + kindOf(st.type());
    return {};
}

}  // namespace

std::string pathProblem(const fs::path& file) {
    for (const char* side : {"", "-wal", "-shm"}) {
        const fs::path p = fs::path(file) += side;
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        // symlink_status does not follow links, so a link fails the regular-file test and reaches
        // the choice below; only the store file itself may be one, not its log or index.
        if (!fs::exists(st) || fs::is_regular_file(st)) continue;
        const std::string why = fs::is_symlink(st) && *side == '\0' ? linkProblem(p)
                                : fs::is_symlink(st)                ? "is a symbolic link"
                                                                    : kindOf(st.type());
        if (!why.empty()) return p.string() + " " + why;
    }
    return {};
}

std::string shortFileReason(const fs::path& file) {
    std::error_code ec;
    const fs::path log = fs::path(file) += "-wal";
    // A log with content may hold pages not yet copied into the file, so the file's size alone
    // proves nothing.
    if (fs::exists(log, ec) && fs::file_size(log, ec) > 0) return {};
    const uintmax_t size = fs::file_size(file, ec);
    if (ec || size == 0) return {};
    std::array<unsigned char, 100> header{};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return {};  // SQLite's open says why
    const size_t got = std::fread(header.data(), 1, header.size(), f);
    std::fclose(f);
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
    if (got < header.size() || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return {};  // not a database
    // The page size is big-endian, and 1 stands for 65536, which two bytes cannot hold. Bytes 0x10
    // 0x00 give 4096; a file of 10000 bytes then leaves 1808 over and is reported.
    const uint32_t n = uint32_t(header[16]) << 8 | header[17];
    const uint32_t page = n == 1 ? 65536 : n;
    if (page < 512 || (page & (page - 1)) != 0) return {};  // SQLite rejects the header itself
    if (size % page == 0) return {};
    return "is " + std::to_string(size) + " bytes, not a whole number of its " + std::to_string(page) +
           "-byte pages: it was cut short";
}

bool saysDamaged(int rc) {
    // Extended codes keep the primary code in the low byte.
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a damaged schema text: "unknown function", a syntax error
        case SQLITE_MISMATCH:
        case SQLITE_RANGE:
        case SQLITE_TOOBIG:
        case SQLITE_SCHEMA:
            return true;
        default:
            return false;
    }
}

}  // namespace bs::store
