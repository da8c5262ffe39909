// The grammar of the program's command line, in one table: the toolkit's parser, the help text
// and the command's early look at its words (which program serves them) all read it, so an
// option is added here and nowhere else. Plain C++ without the toolkit or the C++ library, so
// that the command can read it before it loads anything.
#pragma once

#include "settings/SettingLimits.h"

// Marks a text for the message catalogs; it is translated where it is shown.
#define OPTION_HELP(text) text

enum class OptionKind {
    kSwitch,
    kHelp,    // the switch that asks for the help text
    kText,    // takes a text
    kNumber,  // takes a whole number
};

struct CommandOption {
    char shortName;        // '\0' when the option has none
    const char* longName;  // without the dashes
    OptionKind kind;
    // True when the option asks for work without a window (the help, the terminal modes and
    // their values): the command then runs the terminal module instead of the window program.
    bool withoutWindow;
    const char* help;  // untranslated; a format with one %d when `helpNumber` is not 0
    int helpNumber;
};

inline constexpr CommandOption kCommandOptions[] = {
    {'h', "help", OptionKind::kHelp, true, OPTION_HELP("show this help message"), 0},
    {'i', "initial", OptionKind::kText, false, OPTION_HELP("specify initial file"), 0},
    {'v', "version", OptionKind::kSwitch, false, OPTION_HELP("show version information"), 0},
    {'g', "generate", OptionKind::kSwitch, true,
     OPTION_HELP("print passwords made from the settings, one per line, without a window"), 0},
    {'n', "count", OptionKind::kNumber, true,
     OPTION_HELP("the number of passwords to print (1 to %d)"), kMaxBatchPasswords},
    {'c', "check", OptionKind::kSwitch, true,
     OPTION_HELP("check the lines of standard input for simple passwords, without a window"), 0},
    {'\0', "level", OptionKind::kNumber, true,
     OPTION_HELP("the level of the check (1 standard, 2 high level)"), 0},
    {'e', "entropy", OptionKind::kSwitch, true,
     OPTION_HELP("print how strong the passwords of the settings are, in bits, without a window"),
     0},
};
