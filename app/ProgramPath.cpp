/*
 * Finds the running program's file through the kernel's self link, else through an argv0 that
 * holds a slash, and finds files beside it. FindBesideProgram builds on FindProgramFile and passes
 * its failures through unchanged. TellProgramPathFault turns a failure into one line on the error
 * stream.
 */
#include "app/ProgramPath.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

ProgramPath FindProgramFile(const char* argv0, char* path, std::size_t size, const char* selfLink) {
    char self[4096];
    const ssize_t length = readlink(selfLink, self, sizeof self - 1);
    if (length > 0 && self[0] == '/') {
        self[length] = '\0';
        // A program file replaced or removed while running is reported with this suffix.
        constexpr char kDeleted[] = " (deleted)";
        constexpr std::size_t kDeletedLength = sizeof kDeleted - 1;
        const std::size_t end = static_cast<std::size_t>(length);
        // The suffix is cut only when the path with it does not exist, so a file whose name really
        // ends that way stays whole: "/usr/bin/x (deleted)" becomes "/usr/bin/x".
        if (end > kDeletedLength && std::strcmp(self + end - kDeletedLength, kDeleted) == 0 &&
            access(self, F_OK) != 0) {
            self[end - kDeletedLength] = '\0';
        }
    } else if (argv0 != nullptr && std::strchr(argv0, '/') != nullptr) {
        // An argv0 that would not fit the buffer with its terminator gives kTooLong rather than a
        // cut path.
        if (std::strlen(argv0) >= sizeof self) {
            return ProgramPath::kTooLong;
        }
        std::strcpy(self, argv0);
    } else {
        return ProgramPath::kUnknown;
    }
    // A negative count, or one that reaches the size, means the path did not fit: kTooLong.
    const int written = std::snprintf(path, size, "%s", self);
    return written >= 0 && static_cast<std::size_t>(written) < size ? ProgramPath::kFound
                                                                    : ProgramPath::kTooLong;
}

ProgramPath FindBesideProgram(const char* argv0, const char* name, char* path, std::size_t size,
                              const char* selfLink) {
    char self[4096];
    const ProgramPath found = FindProgramFile(argv0, self, sizeof self, selfLink);
    if (found != ProgramPath::kFound) {
        return found;
    }
    // The directory part, with its separator: the program file's path always has one.
    const int directory = static_cast<int>(std::strrchr(self, '/') - self + 1);
    // For "/opt/t/bin/prog" and "helper", directory is 11 and the result is "/opt/t/bin/helper".
    const int written = std::snprintf(path, size, "%.*s%s", directory, self, name);
    return written >= 0 && static_cast<std::size_t>(written) < size ? ProgramPath::kFound
                                                                    : ProgramPath::kTooLong;
}

bool TellProgramPathFault(ProgramPath found, const char* argv0, const char* what, std::FILE* err) {
    switch (found) {
        case ProgramPath::kFound:
            return true;
        case ProgramPath::kUnknown:
            std::fprintf(err,
                         "tessarin: %s cannot be found: the program's own directory is unknown "
                         "(/proc/self/exe cannot be read, and it was started as \"%s\"); start "
                         "it by its full path\n",
                         what, argv0 != nullptr ? argv0 : "");
            return false;
        case ProgramPath::kTooLong:
            std::fprintf(err, "tessarin: %s cannot be found: its path is too long\n", what);
            return false;
    }
    // Reached only for a value outside the enum's three.
    return false;
}
