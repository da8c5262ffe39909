// What each of the program's processes does before anything else, with the C library alone:
// no core file can hold a password, and the numbers of closed standard streams are held.
// Starting a program makes it dumpable again, so the window program does this too when the
// command has started it.
#pragma once

void SecureProcess();
