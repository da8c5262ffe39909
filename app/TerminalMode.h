// The program without a window: prints passwords made from the stored settings (--generate),
// or tests the lines of standard input for simple passwords (--check). It reads the settings
// and the dictionary as the window does and writes nothing: no settings, no clipboard, no
// display.
#pragma once

#include <cstdio>

// Runs the request of the command line; output goes to `out`, messages to `err`, the
// candidates of --check come from `in`; the status is one of ExitStatus. The toolkit must not
// be started yet.
int RunTerminalMode(int argc, char** argv, std::FILE* in, std::FILE* out, std::FILE* err);
