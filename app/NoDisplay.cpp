/*
 * Checks the command line as the window program would, when a console session starts, then reports
 * on one line that no display could be opened.
 */
#include "app/NoDisplay.h"

#include <wx/cmdline.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "app/CommandLine.h"
#include "app/ConsoleSession.h"
#include "app/ExitStatus.h"

int ReportNoDisplay(int argc, char** argv, std::FILE* err) {
    const ConsoleSession session(argc, argv);
    // When the session fails, the command-line checks are skipped and only the display message is
    // printed.
    if (session.IsOk()) {
        if (const wxString fault = CommandLineLengthFault(argc); !fault.empty()) {
            PrintUtf8(err, fault + "\n");
            return kExitUsage;
        }
        wxCmdLineParser parser(argc, argv);
        DescribeCommandLine(parser);
        // As the window would: the usage and the fault, before anything needs a display.
        if (parser.Parse(true) != 0) {
            // Parse(true) has already printed the usage and the error, so only the status is
            // returned.
            return kExitUsage;
        }
    }
    const wxString display = wxGetenv("DISPLAY");
    // An unset or empty DISPLAY is reported as not set; otherwise its value is shown in quotes.
    PrintUtf8(err, wxString::Format(_("tessarin: no display could be opened (DISPLAY is %s); "
                                      "--generate, --check and --entropy work without one"),
                                    display.empty() ? _("not set") : "\"" + display + "\"") +
                       "\n");
    return kExitFailed;
}
