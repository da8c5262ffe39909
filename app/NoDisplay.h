// The window program when the windowed toolkit could not start for want of a display.
#pragma once

#include <cstdio>

// A wrong command line gets the usage and its fault (kExitUsage, as with a display); otherwise
// one line on `err` says that no display could be opened and that the terminal modes work
// without one (kExitFailed).
int ReportNoDisplay(int argc, char** argv, std::FILE* err);
