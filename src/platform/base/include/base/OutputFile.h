#pragma once
#include <filesystem>
#include <string_view>

namespace bs {

// A file the game writes for the user (--dump, --screenshot, --record). A
// regular file or a free name is written as a temporary beside it and renamed
// over it once whole, so a reader never sees half a file and a failure leaves
// the old one. A pipe, a terminal or another character device (/dev/stdout),
// or a symbolic link, is written in place and never replaced. Anything else
// (a folder, a block device, a socket) is refused. Every write and the close
// are checked; a failure throws bs::DataError with one line naming the file,
// and the temporary goes away.
class OutputFile {
public:
    explicit OutputFile(std::filesystem::path target);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view bytes);
    // Closes (and renames): the file is whole only when this returns.
    void finish();

private:
    [[noreturn]] void fail(const std::string& what, int err);

    std::filesystem::path m_target, m_temp;  // m_temp empty: written in place
    int m_fd = -1;
};

// The whole file in one go.
void writeOutputFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace bs
