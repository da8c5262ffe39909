// The path of a file beside the running program: beside the program file as the kernel knows
// it (links resolved), else beside the name it was started by. Written with the C library
// alone, for the command, which loads nothing else before it knows what it is asked for.
#pragma once

#include <cstddef>

// Writes the path of `name` beside the program into `path` (`size` bytes); false when it does
// not fit.
bool ProgramBeside(const char* argv0, const char* name, char* path, std::size_t size);
