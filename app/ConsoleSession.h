// The toolkit's base for the program without a window: a plain application object (the
// windowed toolkit is never started), the toolkit's logging off, the process's locale from the
// environment, and the messages in the user's language from the same catalogs as the window's.
// No locale object of the toolkit is made: it would build its table of every language, which
// these modes do not need.
#pragma once

#include <wx/init.h>
#include <wx/string.h>

#include <cstdio>

class ConsoleSession {
  public:
    ConsoleSession(int argc, char** argv);
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    bool IsOk() const { return toolkit.IsOk(); }
    const wxString& ProgramPath() const { return programPath; }

  private:
    // Made before the toolkit starts, which then takes it as the application object.
    struct ConsoleApplication {
        ConsoleApplication();
    } application;
    wxInitializer toolkit;
    wxString programPath;
};

// Writes the text in UTF-8; false when the stream would not take all of it.
bool PrintUtf8(std::FILE* stream, const wxString& text);
