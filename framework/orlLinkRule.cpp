/*
 * Resolves a path one part at a time and applies the shared-directory rule at each link. Parts
 * wait in a queue, and each one is appended to the resolved parts and checked with lstat. A link
 * is replaced by its target's parts, pushed to the front of the queue, and an absolute target
 * clears the resolved parts. From the first missing part on, the parts are copied through
 * unchecked.
 */
#include "framework/orlLinkRule.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <deque>
#include <vector>

namespace {

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

// Splits on '/', dropping empty parts, so "//a/./b/" yields "a", ".", "b". With atFront the pieces
// go ahead of what was pending, in their own order.
void AddParts(const std::string& path, std::deque<std::string>& parts, bool atFront) {
    std::vector<std::string> split;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) {
            split.emplace_back(path, start, end - start);
        }
        start = end + 1;
    }
    if (atFront) {
        parts.insert(parts.begin(), split.begin(), split.end());
    } else {
        parts.insert(parts.end(), split.begin(), split.end());
    }
}

// No parts join to "/", the root.
std::string Join(const std::vector<std::string>& parts) {
    std::string path;
    for (const std::string& part : parts) {
        path += '/';
        path += part;
    }
    return path.empty() ? "/" : path;
}

bool ReadLink(const std::string& link, const struct stat& info, std::string& target) {
    // A link's st_size is its target's length, but some file systems report 0, so PATH_MAX bytes
    // are offered instead. readlink writes no terminator, so the length it returns is what counts.
    target.assign(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX), '\0');
    const ssize_t length = readlink(link.c_str(), target.data(), target.size());
    if (length <= 0) {
        return false;
    }
    target.resize(static_cast<std::size_t>(length));
    return true;
}

}  // namespace

bool orlMayFollowLink(const std::string& directory, uid_t linkOwner, uid_t user) {
    struct stat info {};
    if (stat(directory.c_str(), &info) != 0) {
        return false;
    }
    // A directory counts as shared only when it is both sticky and writable by others, as /tmp is
    // with mode 1777.
    const bool shared = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
    return !shared || linkOwner == info.st_uid || linkOwner == user;
}

bool orlResolveLinks(const std::string& path, uid_t user, std::string& resolved) {
    if (path.empty()) {
        return false;
    }
    std::deque<std::string> pending;
    if (path.front() != '/') {
        char working[PATH_MAX];
        if (getcwd(working, sizeof working) == nullptr) {
            return false;
        }
        AddParts(working, pending, false);
    }
    AddParts(path, pending, false);

    std::vector<std::string> done;  // the parts of a path without links, from the root
    bool missing = false;           // a part does not exist: the rest is kept as written
    int links = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.front());
        pending.pop_front();
        if (missing) {
            done.push_back(part);  // left to the system, which finds nothing there
            continue;
        }
        if (part == ".") {
            continue;
        }
        // ".." at the root stays at the root. Because a link's target parts go to the front of the
        // queue, a later ".." climbs from where the target led, not from where the link stood.
        if (part == "..") {
            if (!done.empty()) {
                done.pop_back();
            }
            continue;
        }
        const std::string directory = Join(done);
        done.push_back(part);
        const std::string current = Join(done);
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0) {
            missing = true;  // what may be made there, or what fails when it is used
            continue;
        }
        if (!S_ISLNK(info.st_mode)) {
            continue;
        }
        std::string target;
        if (++links > kMostLinks || !orlMayFollowLink(directory, info.st_uid, user) ||
            !ReadLink(current, info, target)) {
            return false;
        }
        // The link's own part is dropped, so a relative target is read against the link's
        // directory.
        done.pop_back();
        if (target.front() == '/') {
            done.clear();
        }
        AddParts(target, pending, true);
    }
    resolved = Join(done);
    return true;
}
