#include "WalCheck.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace bs::store {
namespace {

constexpr uint32_t kMagicLittle = 0x377f0682;  // checksums over little-endian words
constexpr uint32_t kMagicBig = 0x377f0683;
constexpr uint32_t kVersion = 3007000;
constexpr size_t kLogHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr size_t kAppIdOffset = 68;  // in the database header, page 1
constexpr size_t kPageSizeOffset = 16;

uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// SQLite's log checksum: Fibonacci-weighted sums over pairs of 32-bit words.
struct Checksum {
    bool bigEndian;
    uint32_t s1 = 0, s2 = 0;
    void add(const unsigned char* p, size_t bytes) {
        for (size_t i = 0; i + 8 <= bytes; i += 8) {
            const uint32_t x0 = bigEndian ? be32(p + i) : le32(p + i);
            const uint32_t x1 = bigEndian ? be32(p + i + 4) : le32(p + i + 4);
            s1 += x0 + s2;
            s2 += x1 + s1;
        }
    }
    bool matches(const unsigned char* p) const { return s1 == be32(p) && s2 == be32(p + 4); }
};

// The whole file; nothing when a read fails part way (a log that cannot be
// read whole is a damaged one). *opened is false when the file could not even
// be opened (no descriptor left): that says nothing about the log.
std::optional<std::vector<unsigned char>> readAll(const std::filesystem::path& p, bool* opened) {
    std::FILE* f = std::fopen(p.c_str(), "rb");
    *opened = f != nullptr;
    if (!f) return std::nullopt;
    std::vector<unsigned char> bytes;
    unsigned char buf[65536];
    size_t got = 0;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + got);
    const bool whole = !std::ferror(f);
    std::fclose(f);
    if (!whole) return std::nullopt;
    return bytes;
}

bool validPageSize(uint32_t n) { return n >= 512 && n <= 65536 && (n & (n - 1)) == 0; }

// The page size a database header records (1 stands for 65536).
uint32_t pageSizeOf(const unsigned char* header) {
    const uint32_t n = uint32_t(header[kPageSizeOffset]) << 8 | header[kPageSizeOffset + 1];
    return n == 1 ? 65536 : n;
}

}  // namespace

std::string foreignLogReason(const std::filesystem::path& database, const std::filesystem::path& log,
                             uint32_t applicationId) {
    try {
        return checkLog(database, log, applicationId);
    } catch (const std::exception& e) {
        return std::string("could not be checked (") + e.what() + ")";
    }
}

namespace {

// What is wrong with the log's header past its magic, or "" when it is sound.
std::string headerProblem(const std::vector<unsigned char>& wal, Checksum& sum) {
    const unsigned char* h = wal.data();
    if (be32(h + 4) != kVersion) return "has an unknown write-ahead log version";
    sum.add(h, 24);
    if (!sum.matches(h + 24)) return "has a damaged header";
    const uint32_t pageSize = be32(h + 8);
    if (!validPageSize(pageSize)) return "has an impossible page size of " + std::to_string(pageSize) + " bytes";
    return {};
}

// Whether the store's page size differs from the log's; a store header that
// cannot be read or holds no valid size is left to the file's own checks.
std::string storePageProblem(const std::filesystem::path& database, uint32_t pageSize) {
    std::array<unsigned char, 100> dbHeader{};
    std::FILE* f = std::fopen(database.c_str(), "rb");
    const size_t got = f ? std::fread(dbHeader.data(), 1, dbHeader.size(), f) : 0;
    if (f) std::fclose(f);
    if (got != dbHeader.size()) return {};
    const uint32_t storePage = pageSizeOf(dbHeader.data());
    if (!validPageSize(storePage) || storePage == pageSize) return {};
    return "has pages of " + std::to_string(pageSize) + " bytes, the store " + std::to_string(storePage);
}

// The first page of the last commit SQLite would apply: frames with the
// header's salts and an unbroken checksum chain, up to the last commit
// among them. Null when there is none.
const unsigned char* committedFirstPage(const std::vector<unsigned char>& wal, Checksum& sum, uint32_t pageSize) {
    const unsigned char* h = wal.data();
    const unsigned char* lastFirstPage = nullptr;
    const unsigned char* committed = nullptr;
    for (size_t at = kLogHeader; at + kFrameHeader + pageSize <= wal.size(); at += kFrameHeader + pageSize) {
        const unsigned char* f = wal.data() + at;
        if (be32(f + 8) != be32(h + 16) || be32(f + 12) != be32(h + 20)) break;
        sum.add(f, 8);
        sum.add(f + kFrameHeader, pageSize);
        if (!sum.matches(f + 16)) break;
        if (be32(f) == 1) lastFirstPage = f + kFrameHeader;
        if (be32(f + 4) != 0) committed = lastFirstPage;
    }
    return committed;
}

}  // namespace

std::string checkLog(const std::filesystem::path& database, const std::filesystem::path& log, uint32_t applicationId) {
    bool opened = false;
    const std::optional<std::vector<unsigned char>> read = readAll(log, &opened);
    if (!opened) return {};  // SQLite's own open meets the same condition
    if (!read) return "cannot be read whole";
    const std::vector<unsigned char>& wal = *read;
    if (wal.empty()) return {};
    if (wal.size() < kLogHeader) return "is too short to be a write-ahead log";
    const uint32_t magic = be32(wal.data());
    if (magic != kMagicLittle && magic != kMagicBig) return "is not a write-ahead log";
    Checksum sum{magic == kMagicBig};
    if (std::string problem = headerProblem(wal, sum); !problem.empty()) return problem;
    const uint32_t pageSize = be32(wal.data() + 8);
    if (std::string problem = storePageProblem(database, pageSize); !problem.empty()) return problem;
    if (const unsigned char* first = committedFirstPage(wal, sum, pageSize)) {
        // Our store sets its id in the transaction that creates it.
        if (be32(first + kAppIdOffset) != applicationId) return "belongs to another program's database";
        if (pageSizeOf(first) != pageSize) return "has a first page that does not fit it";
    }
    return {};
}

}  // namespace bs::store
