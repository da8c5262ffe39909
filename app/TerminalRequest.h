// Which command lines ask for work without a window, told from the words alone, before any
// library of the toolkit is loaded.
#pragma once

// True when the words (the program path first) ask for the help or for one of the options of
// the terminal (generating, checking, or their values): the program then runs without a
// display.
bool IsTerminalRequest(int argc, char** argv);
