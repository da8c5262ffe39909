// The window program, started by the command in its place: the toolkit's start, run and end,
// with the exit status the start-up chose when it ends the program at once (0 after the
// version, 2 after a wrong command line). Started by itself with the options of the terminal,
// it hands them to the terminal module beside it, as the command would. The toolkit starts
// without OpenGL.
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

#include "app/App.h"
#include "app/NoDisplay.h"
#include "app/ProcessStart.h"
#include "app/TerminalModule.h"
#include "app/TerminalRequest.h"
#include "app/ToolkitProcess.h"
#include "app/ToolkitWithoutOpenGL.h"

wxIMPLEMENT_APP_NO_MAIN(App);

int main(int argc, char** argv) {
    SecureProcess();
    if (IsTerminalRequest(argc, argv)) {
        return RunTerminalModule(argc, argv, stderr);
    }
    SettleProcessForTheToolkit();
    bool started = false;
    {
        // GTK reads the environment as it starts; what is started from the window later sees
        // the user's.
        const ToolkitWithoutOpenGL withoutOpenGL;
        started = wxEntryStart(argc, argv);
    }
    if (!started) {
        return ReportNoDisplay(argc, argv, stderr);
    }
    int status = 0;
    App& app = wxGetApp();
    if (app.CallOnInit()) {
        status = app.OnRun();
        app.OnExit();
    } else {
        status = app.GetStartExitStatus();
    }
    wxEntryCleanup();
    return status;
}
