// The program's command line: the options it takes and their descriptions, as the toolkit's
// parser reads them.
#pragma once

#include <wx/cmdline.h>

// Puts the program's options into the parser: -h/--help, -i/--initial=FILE, -v/--version,
// -g/--generate, -n/--count=N, -c/--check and --level=N.
void DescribeCommandLine(wxCmdLineParser& parser);

// The most words the command line takes after the program's name: its options need a dozen at
// most. The toolkit's parser takes time that grows with the square of the words, so a longer
// command line is refused before it is read.
constexpr int kMostCommandWords = 256;

// What is wrong with a command line of `argc` words, the program's name included, when it has
// more words than it takes; empty when it has no more.
wxString CommandLineLengthFault(int argc);
