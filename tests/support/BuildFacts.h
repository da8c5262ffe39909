// Facts of this build that the tests need: where it puts what it makes, where its sources are,
// its languages (separated by commas) and its version. The build writes their values into a
// source of its own, the one place that holds the paths of this copy of the project.
#pragma once

namespace buildfacts {

extern const char* const kExecutable;        // the command, tessarin
extern const char* const kWindowExecutable;  // the window program beside it
extern const char* const kTerminalModule;    // the terminal module beside it
extern const char* const kDefaultDictionaryDir;
extern const char* const kCodeTablesGenerator;
extern const char* const kSettingsGolden;  // the settings file a default save must equal
extern const char* const kHelpBook;        // the English help book
extern const char* const kHelpBookRoot;    // the help books, one directory a language
extern const char* const kHelpSourceRoot;  // their sources, likewise
extern const char* const kHelpLanguages;
extern const char* const kCatalogLanguages;
extern const char* const kInstallRoot;  // where the install test installs (DESTDIR)
extern const char* const kBuildDir;
extern const char* const kCpack;
extern const char* const kVersion;
extern const char* const kWordList;  // the system's word list the dictionary copies
extern const char* const kJapaneseHelpProject;
extern const char* const kScreenReaderWalk;  // reads the windows through the accessibility bus

}  // namespace buildfacts
