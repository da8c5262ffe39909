/*
 * Fills the toolkit's parser from the shared option table, and refuses command lines with too many
 * words before they are parsed.
 */
#include "app/CommandLine.h"

#include <wx/intl.h>

#include "app/CommandOptions.h"

void DescribeCommandLine(wxCmdLineParser& parser) {
    for (const CommandOption& option : kCommandOptions) {
        // With no short letter the short name is empty, so the parser knows the option only by its
        // long name, as with --level.
        const wxString shortName =
            option.shortName == '\0' ? wxString() : wxString(option.shortName);
        wxString help = wxGetTranslation(option.help);
        // The text is translated before it is formatted, so the catalogs are searched by the
        // untranslated format; the count's "(1 to %d)" gets kMaxBatchPasswords.
        if (option.helpNumber != 0) {
            help = wxString::Format(help, option.helpNumber);
        }
        switch (option.kind) {
            case OptionKind::kSwitch:
                parser.AddSwitch(shortName, option.longName, help);
                break;
            case OptionKind::kHelp:
                parser.AddSwitch(shortName, option.longName, help, wxCMD_LINE_OPTION_HELP);
                break;
            case OptionKind::kText:
                parser.AddOption(shortName, option.longName, help, wxCMD_LINE_VAL_STRING);
                break;
            case OptionKind::kNumber:
                parser.AddOption(shortName, option.longName, help, wxCMD_LINE_VAL_NUMBER);
                break;
        }
    }
}

wxString CommandLineLengthFault(int argc) {
    // argc includes the program's name: with 256 words allowed, argc 257 passes and argc 258 is
    // refused.
    if (argc - 1 <= kMostCommandWords) {
        return wxString();
    }
    return wxString::Format(_("the command line has %d words; it takes at most %d"), argc - 1,
                            kMostCommandWords);
}
