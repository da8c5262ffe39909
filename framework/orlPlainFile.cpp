/*
 * Opens a file only after its path has been resolved under the shared-directory rule. It then
 * checks, through the open descriptor, that the file is a regular file within the caller's size
 * limit. orlReadPlainFile opens an orlPlainFile and reads until the size found at open is filled,
 * stopping short when a read fails or the file ends early.
 */
#include "framework/orlPlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "framework/orlLinkRule.h"

orlPlainFile::~orlPlainFile() {
    if (fd >= 0) {
        close(fd);
    }
}

orlPlainFileRead orlPlainFile::Open(const wxString& path, std::uint64_t maxSize) {
    if (fd >= 0) {
        close(fd);
    }
    size = 0;
    // Links in the path are followed under the rule for shared directories; the open
    // follows none itself. Non-blocking, so that a pipe put where a file was expected cannot
    // stall the open.
    std::string resolved;
    if (!orlResolveLinks(std::string(path.fn_str()), geteuid(), resolved)) {
        // A link that may not be followed, or links that do not end, are reported through errno as
        // a permission failure.
        errno = EACCES;
        return orlPlainFileRead::Unopened;
    }
    // O_NOFOLLOW fails the open if the last part is a link by now. The fstat below checks the file
    // actually opened, not the path.
    fd = open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        return orlPlainFileRead::Unopened;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::uint64_t>(info.st_size) > maxSize) {
        close(fd);
        fd = -1;
        return orlPlainFileRead::Refused;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return orlPlainFileRead::Complete;
}

std::ptrdiff_t orlPlainFile::Read(char* to, std::size_t wanted) {
    if (fd < 0) {
        return -1;
    }
    for (;;) {
        const ssize_t got = read(fd, to, wanted);
        // A read cut off by a signal is retried rather than reported as an error.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        return got < 0 ? -1 : static_cast<std::ptrdiff_t>(got);
    }
}

orlPlainFileRead orlReadPlainFile(const wxString& path, std::uint64_t maxSize,
                                  std::vector<char>& bytes) {
    bytes.clear();
    orlPlainFile file;
    const orlPlainFileRead opened = file.Open(path, maxSize);
    if (opened != orlPlainFileRead::Complete) {
        return opened;
    }
    bytes.resize(static_cast<std::size_t>(file.GetSize()));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::ptrdiff_t got = file.Read(bytes.data() + done, bytes.size() - done);
        // A file that shrank after fstat ends early, and bytes keeps only what arrived.
        if (got <= 0) {
            bytes.resize(done);
            return orlPlainFileRead::Incomplete;
        }
        done += static_cast<std::size_t>(got);
    }
    return orlPlainFileRead::Complete;
}
