#include "app/CommandLine.h"

#include <wx/intl.h>

void DescribeCommandLine(wxCmdLineParser& parser) {
    parser.AddSwitch("h", "help", _("show this help message"), wxCMD_LINE_OPTION_HELP);
    parser.AddOption("i", "initial", _("specify initial file"), wxCMD_LINE_VAL_STRING);
    parser.AddSwitch("v", "version", _("show version information"));
    parser.AddSwitch("g", "generate",
                     _("print passwords made from the settings, one per line, without a window"));
    parser.AddOption("n", "count", _("the number of passwords to print (1 to 1000)"),
                     wxCMD_LINE_VAL_NUMBER);
    parser.AddSwitch("c", "check",
                     _("check the lines of standard input for simple passwords, without a window"));
    parser.AddOption(wxEmptyString, "level", _("the level of the check (1 standard, 2 high level)"),
                     wxCMD_LINE_VAL_NUMBER);
    parser.AddSwitch("e", "entropy",
                     _("print how strong the passwords of the settings are, in bits, without a "
                       "window"));
}

wxString CommandLineLengthFault(int argc) {
    if (argc - 1 <= kMostCommandWords) {
        return wxString();
    }
    return wxString::Format(_("the command line has %d words; it takes at most %d"), argc - 1,
                            kMostCommandWords);
}
