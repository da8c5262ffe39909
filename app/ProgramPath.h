// Where the running program is, and the files beside it: the program file as the kernel knows
// it (links resolved), else the name it was started by when that name has a directory. Written
// with the C library alone, for the command, which loads nothing else before it knows what it
// is asked for; the window program and the terminal module find their own files the same way.
#pragma once

#include <cstddef>
#include <cstdio>

enum class ProgramPath {
    kFound,
    // The kernel does not say (no /proc) and the program was started by a name without a
    // directory, found through PATH: a file "beside" it would be looked up in the current
    // directory instead, which may hold anything.
    kUnknown,
    kTooLong,  // the path does not fit
};

// The kernel's link to the running program's file; tests name another.
inline constexpr char kSelfLink[] = "/proc/self/exe";

// Writes the path of the program file into `path` (`size` bytes).
ProgramPath FindProgramFile(const char* argv0, char* path, std::size_t size,
                            const char* selfLink = kSelfLink);

// Writes the path of `name` in the program's directory into `path` (`size` bytes).
ProgramPath FindBesideProgram(const char* argv0, const char* name, char* path, std::size_t size,
                              const char* selfLink = kSelfLink);

// When `found` is not kFound, one line on `err` says why the file `what` ("the window program")
// cannot be found, and the result is false.
bool TellProgramPathFault(ProgramPath found, const char* argv0, const char* what, std::FILE* err);
