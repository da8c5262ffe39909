// The terminal module's entry: the help and the terminal modes, with the toolkit's base
// library alone.
#include <cstdio>

#include "app/TerminalMode.h"
#include "app/TerminalModule.h"
#include "app/ToolkitProcess.h"

extern "C" __attribute__((visibility("default"))) int TessarinRunTerminal(int argc, char** argv) {
    SettleProcessForTheToolkit();
    return RunTerminalMode(argc, argv, stdin, stdout, stderr);
}
