/*
 * Builds a path beside the program, from the kernel's link to the program file, else from argv0.
 */
#include "app/ProgramBeside.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

bool ProgramBeside(const char* argv0, const char* name, char* path, std::size_t size) {
    char self[4096];
    // One byte is kept for the terminator, which readlink does not write; only an absolute answer
    // is taken.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0 && self[0] == '/') {
        self[length] = '\0';
    } else if (argv0 != nullptr && std::strlen(argv0) < sizeof self) {
        std::strcpy(self, argv0);
    } else {
        // With neither source, the directory part is empty and the result is the bare name.
        self[0] = '\0';
    }
    // The directory part, with its separator; none when the name has no directory.
    const char* slash = std::strrchr(self, '/');
    const int directory = slash == nullptr ? 0 : static_cast<int>(slash - self + 1);
    const int written = std::snprintf(path, size, "%.*s%s", directory, self, name);
    return written >= 0 && static_cast<std::size_t>(written) < size;
}
