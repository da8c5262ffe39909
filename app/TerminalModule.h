// The help and the terminal modes are a module of their own, "tessarin-terminal.so" beside the
// command, which brings the toolkit's base library with it: the command loads it only for
// them, so that starting the window costs no library the window program does not load again.
#pragma once

#include <cstdio>

// The module's entry, which runs the terminal request of the command line and returns the
// exit status.
extern "C" int TessarinRunTerminal(int argc, char** argv);
using TerminalEntry = int (*)(int argc, char** argv);

// Loads the module beside the running program and runs the request through it; when the
// module cannot be loaded, a line on `err` says why and the status is 1.
int RunTerminalModule(int argc, char** argv, std::FILE* err);
