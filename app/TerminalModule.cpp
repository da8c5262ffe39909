/*
 * Finds tessarin-terminal.so beside the running program, loads it, looks up its C entry
 * TessarinRunTerminal and runs the command line through it. Each failure prints one line on err
 * and returns 1.
 */
#include "app/TerminalModule.h"

#include <dlfcn.h>

#include "app/ProgramPath.h"

namespace {

constexpr char kTerminalModule[] = "tessarin-terminal.so";

}  // namespace

int RunTerminalModule(int argc, char** argv, std::FILE* err) {
    char path[4096];
    if (!TellProgramPathFault(FindBesideProgram(argv[0], kTerminalModule, path, sizeof path),
                              argv[0], "the terminal module", err)) {
        return 1;
    }
    // RTLD_LOCAL keeps the module's symbols out of the process's global lookup.
    void* module = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(err, "tessarin: the terminal module could not be loaded: %s\n", dlerror());
        return 1;
    }
    auto entry = reinterpret_cast<TerminalEntry>(dlsym(module, "TessarinRunTerminal"));
    if (entry == nullptr) {
        std::fprintf(err, "tessarin: the terminal module %s has no entry\n", path);
        return 1;
    }
    // The module stays loaded: its objects live until the process ends.
    return entry(argc, argv);
}
