#include "base/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/Errors.h"

namespace bs {

OutputFile::OutputFile(std::filesystem::path target) : m_target(std::move(target)) {
    struct stat st {};
    const bool exists = ::lstat(m_target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode) && !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))
        throw DataError(m_target.string() + ": " + (S_ISDIR(st.st_mode) ? "is a folder" : "is not a file") +
                        ", not written");
    if (!exists || S_ISREG(st.st_mode)) {
        m_temp = m_target.string() + "." + std::to_string(::getpid()) + ".tmp";
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            const int err = errno;
            m_temp.clear();  // not ours to remove
            fail("cannot be written", err);
        }
        return;
    }
    // Through the link or into the device: the name stays what it is.
    m_fd = ::open(m_target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (S_ISLNK(st.st_mode) ? O_TRUNC : 0));
    if (m_fd < 0) fail("cannot be written", errno);
}

OutputFile::~OutputFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_temp.empty()) ::unlink(m_temp.c_str());
}

void OutputFile::fail(const std::string& what, int err) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temp.empty()) ::unlink(m_temp.c_str());
    m_temp.clear();
    throw DataError(m_target.string() + ": " + what + " (" + std::strerror(err) + ")");
}

void OutputFile::write(std::string_view bytes) {
    if (m_fd < 0) fail("cannot be written", EBADF);
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot be written", n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(size_t(n));
    }
}

void OutputFile::finish() {
    if (m_fd < 0) fail("cannot be written", EBADF);
    const int rc = ::close(m_fd);
    m_fd = -1;
    if (rc != 0) fail("cannot be written", errno);
    if (m_temp.empty()) return;
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0) fail("cannot be written", errno);
    m_temp.clear();
}

void writeOutputFile(const std::filesystem::path& target, std::string_view bytes) {
    OutputFile f(target);
    f.write(bytes);
    f.finish();
}

}  // namespace bs
