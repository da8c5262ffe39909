// The program's exit statuses, the same for the window and the terminal modes.
#pragma once

enum ExitStatus {
    kExitOk = 0,
    // Nothing could be made, a weak password was found, or the window could not start.
    kExitFailed = 1,
    // A wrong command line, nothing to check, or a line too long.
    kExitUsage = 2,
    // Standard output could not be written, or standard input read.
    kExitInputOutput = 3,
};
