/*
 * Replaces the process with the program named kWindowProgram looked up beside argv[0], passing on
 * the same arguments; returns 1 when the lookup reports a fault or execv fails.
 */
#include "app/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/ProgramPath.h"

namespace {

constexpr char kWindowProgram[] = "tessarin-window";

}  // namespace

int StartWindowProgram(char** argv, std::FILE* err) {
    char path[4096];
    if (!TellProgramPathFault(FindBesideProgram(argv[0], kWindowProgram, path, sizeof path),
                              argv[0], "the window program", err)) {
        return 1;
    }
    // execv returns only when it fails.
    execv(path, argv);
    std::fprintf(err, "tessarin: the window program %s could not be started: %s\n", path,
                 std::strerror(errno));
    return 1;
}
