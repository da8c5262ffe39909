#include "app/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/ProgramBeside.h"

namespace {

constexpr char kWindowProgram[] = "tessarin-window";

}  // namespace

int StartWindowProgram(char** argv, std::FILE* err) {
    char path[4096];
    if (!ProgramBeside(argv[0], kWindowProgram, path, sizeof path)) {
        std::fprintf(err, "tessarin: the window program's path is too long\n");
        return 1;
    }
    execv(path, argv);
    std::fprintf(err, "tessarin: the window program %s could not be started: %s\n", path,
                 std::strerror(errno));
    return 1;
}
