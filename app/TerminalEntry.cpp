// The terminal module's entry: the help and the terminal modes, with the toolkit's base
// library alone, in the locale the user's environment gives when the machine has it, with the
// toolkit's failed checks as lines on standard error.
#include <cstdio>

#include "app/AssertReport.h"
#include "app/ProcessLocale.h"
#include "app/TerminalMode.h"
#include "app/TerminalModule.h"

extern "C" __attribute__((visibility("default"))) int TessarinRunTerminal(int argc, char** argv) {
    UseTheCLocaleWhenTheUsersIsUnusable();
    ReportAssertionsOn(stderr);
    return RunTerminalMode(argc, argv, stdin, stdout, stderr);
}
