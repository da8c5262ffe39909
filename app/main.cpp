// The command: it tells from its words alone whether a window is wanted, and starts the
// window program beside it in its place, or runs the help and the terminal modes through the
// terminal module beside it. It loads no library but the C library's until then.
#include <cstdio>

#include "app/ProcessStart.h"
#include "app/TerminalModule.h"
#include "app/TerminalRequest.h"
#include "app/WindowProgram.h"

int main(int argc, char** argv) {
    SecureProcess();
    if (!IsTerminalRequest(argc, argv)) {
        return StartWindowProgram(argv, stderr);
    }
    return RunTerminalModule(argc, argv, stderr);
}
