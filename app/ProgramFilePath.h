// The running program's file as a path of the toolkit, for the window program and the terminal
// module, found as the command finds it.
#pragma once

#include <wx/string.h>

#include "app/ProgramPath.h"

// The program file; the name it was started by when the program's own directory is unknown.
inline wxString ProgramFilePath(const wxString& argv0) {
    char path[4096];
    if (FindProgramFile(argv0.fn_str(), path, sizeof path) != ProgramPath::kFound) {
        return argv0;
    }
    return wxString(path, *wxConvFileName);
}
