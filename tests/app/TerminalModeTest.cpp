// The program run from a terminal, as its users script it: the built program, a settings file
// of each test's own, a small word list of its own, and no display at all.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/BuildFacts.h"
#include "support/OtherUser.h"
#include "support/ProcessFacts.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"
#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LinesOf;

// Holds when the text has at least one character and every character is in the pool: AllIn("A1",
// kCapitalsAndDigits) is true, AllIn("a1", kCapitalsAndDigits) is false because 'a' is not in the
// pool, and an empty text is false, so an empty output line cannot pass as valid.
bool AllIn(const std::string& text, const std::string& pool) {
    return !text.empty() && text.find_first_not_of(pool) == std::string::npos;
}

// Every file under the directory, with its size and time of change.
std::set<std::string> Snapshot(const std::string& root) {
    // Each entry is one string "path size seconds.nanoseconds", so comparing two snapshots as sets
    // catches a file written, created or removed. Directories are listed too, and their time of
    // change moves when an entry is added inside them, so a new lock file also shows.
    std::set<std::string> files;
    // The walk goes through every level, including the home and config directories that the
    // program is pointed at through HOME and XDG_CONFIG_HOME.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat info {};
        stat(entry.path().c_str(), &info);
        files.insert(entry.path().string() + " " + std::to_string(info.st_size) + " " +
                     std::to_string(info.st_mtim.tv_sec) + "." +
                     std::to_string(info.st_mtim.tv_nsec));
    }
    return files;
}

// A settings file: twelve characters of capital letters and digits on the standard page, in
// single mode, with batches of seven; `root` entries come after the first ones and win over them,
// `groups` follow the standard specification.
std::string Settings(const std::string& root = {}, const std::string& groups = {}) {
    // The root entries are inserted before the [StandardUseChar] header, so they stay in the root
    // section. `groups` is appended after the standard lines, so text that does not open with a
    // header of its own lands in [StandardUseChar]: Settings(noCheck, "Length=20\n") gives a
    // second Length there after Length=12.
    return "Standard=1\n"
           "DeterSimplePassword=1\n"
           "PluralCreate=0\n"
           "PluralCreateCount=7\n" +
           root +
           "[StandardUseChar]\n"
           "Length=12\n"
           "AlphabetUpper=1\n"
           "AlphabetLower=0\n"
           "Numeric=1\n"
           "Symbol=0\n"
           "UseAllKind=1\n" +
           groups;
}
// The defaults of Settings(): the check of simple passwords is on, so the program reads its
// dictionary for it, as TheDictionaryIsReadOnlyWhenTheSettingsNeedItsWords expects.
const std::string kStandard = Settings();

// One record of the combination list in the settings file's form.
std::string Record(int number, const std::string& fields) {
    // snprintf pads the number to three digits, so Record(1, ...) opens with
    // "[CombinationUseChar/001]" and Record(17, ...) with "[CombinationUseChar/017]".
    char name[32];
    std::snprintf(name, sizeof name, "[CombinationUseChar/%03d]\n", number);
    return name + fields;
}

// A copy of the program (the command, the window program and the terminal module) in a
// directory of its own, beside
// a word list of four-letter words, so that the program finds that list as its dictionary.
class TerminalModeTest : public testing::Test {
  protected:
    // Runs once for the whole suite, so every test shares one copy of the program and one word
    // list. The object is kept through a static pointer so that it outlives each test's fixture,
    // and the permissions widened by the core-file test stay in force for the tests that run after
    // it.
    static void SetUpTestSuite() {
        program = new TempDirectory;
        program->MakeDir("dict");
        // Four words of four letters each. GenerateFollowsTheCombinationList and the "Moon" check
        // case rely on exactly these words.
        program->WriteFile("dict/words.dic", "lamp\ndesk\nmoon\nfork\n");
        fs::copy_file(buildfacts::kExecutable, program->At("tessarin").utf8_string());
        // Only the owner may read, write and run the copy;
        // NoCoreFileAndNoOtherProcessOfTheUserCanReadTheProgramsMemory widens this so that another
        // user can run it.
        fs::permissions(program->At("tessarin").utf8_string(), fs::perms::owner_all);
        // The window program and the terminal module beside it, as the command finds them.
        fs::copy_file(buildfacts::kWindowExecutable, program->At("tessarin-window").utf8_string());
        fs::copy_file(buildfacts::kTerminalModule,
                      program->At("tessarin-terminal.so").utf8_string());
    }
    static void TearDownTestSuite() {
        delete program;
        program = nullptr;
    }

    // `home` is a member, so each test gets a fresh directory; the two subdirectories are handed
    // to the program as HOME and XDG_CONFIG_HOME in RunOn.
    void SetUp() override {
        home.MakeDir("home");
        home.MakeDir("config");
    }

    // Runs the program with the settings file (written first when given) and no display.
    testsupport::ProgramRun Run(const std::vector<std::string>& options,
                                const std::string& settings = {}, const std::string& input = {},
                                const testsupport::StandardStreams& streams = {}) {
        // With no settings text, nothing is written, so a file a test placed itself keeps its time
        // of change and a missing file stays missing; GenerateMakesWhatCreateWouldAndTouchesNoFile
        // and AMissingSettingsFileMeansTheDefaultsAndIsNotCreated depend on this.
        if (!settings.empty()) {
            home.WriteFile("settings.ini", settings);
        }
        return RunOn(SettingsPath(), options, input, streams);
    }

    // Runs the program with the settings file at the path and no display.
    testsupport::ProgramRun RunOn(const std::string& settingsPath,
                                  const std::vector<std::string>& options,
                                  const std::string& input = {},
                                  const testsupport::StandardStreams& streams = {}) {
        // "-i" and the settings path always come first, so the program sees two more words than
        // the test gives; the command-line length cases count 300 options as 302 words.
        std::vector<std::string> words = {program->At("tessarin").utf8_string(), "-i",
                                          settingsPath};
        words.insert(words.end(), options.begin(), options.end());
        // DISPLAY and WAYLAND_DISPLAY are set empty, so the program cannot reach a display. The
        // working directory is the test's own home root.
        return testsupport::RunProgram(
            words,
            testsupport::EnvironmentWith({{"DISPLAY", ""},
                                          {"WAYLAND_DISPLAY", ""},
                                          {"HOME", home.At("home").utf8_string()},
                                          {"XDG_CONFIG_HOME", home.At("config").utf8_string()}}),
            input, home.Root().utf8_string(), 60, streams);
    }

    // The settings file sits at the root of the test's directory, beside home and config rather
    // than inside them.
    std::string SettingsPath() const { return home.At("settings.ini").utf8_string(); }

    static TempDirectory* program;
    TempDirectory home;
};

// The suite's shared copy of the program; it is null outside the suite's run.
TempDirectory* TerminalModeTest::program = nullptr;

// The pool of the standard page in Settings(): capital letters and digits only, with lowercase
// letters and symbols turned off.
const std::string kCapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The program must print only passwords and must leave the disk exactly as it found it.
TEST_F(TerminalModeTest, GenerateMakesWhatCreateWouldAndTouchesNoFile) {
    struct Case {
        const char* name;
        std::string settings;
        std::vector<std::string> options;
        size_t count;
    };
    const Case cases[] = {
        {"single mode makes one", kStandard, {"--generate"}, 1},
        {"plural mode makes a batch", Settings("PluralCreate=1\n"), {"-g"}, 7},
        {"the count overrides", kStandard, {"-g", "--count=50"}, 50},
        {"short count", kStandard, {"-g", "-n", "3"}, 3},
    };
    // The settings file is written here and Run is given no settings text, so the snapshot taken
    // next already includes the file and Run does not write it again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        home.WriteFile("settings.ini", c.settings);
        const std::set<std::string> before = Snapshot(home.Root().utf8_string());
        const testsupport::ProgramRun run = Run(c.options);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = LinesOf(run.out);
        // The expected count comes from PluralCreate and --count (or -n): one in single mode,
        // PluralCreateCount=7 in plural mode, and the option's number when it is given.
        EXPECT_EQ(lines.size(), c.count);
        // Putting the lines into a set drops repeats, so equal sizes mean every password in the
        // batch is different.
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size())
            << "no duplicates";
        for (const std::string& line : lines) {
            EXPECT_EQ(line.size(), 12u) << line;
            EXPECT_TRUE(AllIn(line, kCapitalsAndDigits)) << line;
            // UseAllKind=1 with capitals and digits means each password must hold a digit and a
            // non-digit; in this pool, a non-digit can only be a capital letter.
            EXPECT_NE(line.find_first_of("0123456789"), std::string::npos) << "every kind";
            EXPECT_NE(line.find_first_not_of("0123456789"), std::string::npos) << "every kind";
        }
        EXPECT_EQ(Snapshot(home.Root().utf8_string()), before)
            << "no settings file, directory or lock is written";
    }
}

TEST_F(TerminalModeTest, GenerateFollowsTheCombinationList) {
    // "Standard=0" switches to the combination list: a fixed "ID-", one dictionary word of four
    // letters, and three digits, so each line is 3 + 4 + 3 = 10 characters long.
    const std::string settings =
        Settings("Standard=0\n", Record(1, "Fixed=1\nFixedString=ID-\n") +
                                     Record(2, "Dictionary=1\nDictionaryMin=4\nDictionaryMax=4\n") +
                                     Record(3,
                                            "Length=3\nAlphabetUpper=0\nAlphabetLower=0\n"
                                            "Numeric=1\nSymbol=0\nFixed=0\nDictionary=0\n"));
    const testsupport::ProgramRun run = Run({"-g", "--count=20"}, settings);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::set<std::string> words = {"lamp", "desk", "moon", "fork"};
    const std::vector<std::string> lines = LinesOf(run.out);
    EXPECT_EQ(lines.size(), 20u);
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), 10u) << line;
        EXPECT_EQ(line.substr(0, 3), "ID-");
        std::string word = line.substr(3, 4);
        // The word's case is not fixed by the test, so it is lowered before it is looked up in the
        // four words of the list.
        std::transform(word.begin(), word.end(), word.begin(), ::tolower);
        EXPECT_EQ(words.count(word), 1u) << "a word of the program's own list: " << line;
        EXPECT_TRUE(AllIn(line.substr(7), "0123456789")) << line;
    }
}

TEST_F(TerminalModeTest, GenerationThatCannotWorkSaysWhyOnStandardErrorOnly) {
    struct Case {
        const char* name;
        std::string settings;
        std::vector<std::string> options;
        const char* message;
    };
    // Only digits at a length of one allow just ten different passwords, so a batch of eleven
    // without duplicates cannot be filled and the program must give up.
    const std::string oneDigit =
        "Standard=1\nDeterSimplePassword=0\n[StandardUseChar]\nLength=1\nAlphabetUpper=0\n"
        "AlphabetLower=0\nNumeric=1\nSymbol=0\nUseAllKind=0\n";
    // The second case has a combination list made of a bare dictionary word alone; the program
    // refuses it with a message on standard error.
    const Case cases[] = {
        {"a batch that must give up",
         oneDigit,
         {"-g", "--count=11"},
         "Give up!.\nPlease reconsider the setting\n"},
        {"a bare dictionary word",
         Settings("Standard=0\n", Record(1, "Dictionary=1\nDictionaryMin=4\nDictionaryMax=4\n")),
         {"-g"},
         "A simple password only of the dictionary word is generated.\nPlease reconsider the "
         "setting\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::ProgramRun run = Run(c.options, c.settings);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "") << "nothing on standard output";
        EXPECT_EQ(run.err, c.message);
    }
}

// Settings that could make a password longer than the longest made are refused before anything
// is made: seventeen fixed texts of the longest a settings file keeps.
TEST_F(TerminalModeTest, SettingsOfPasswordsTooLongAreRefusedBeforeAnyIsMade) {
    // Seventeen records of 256 'f' characters add up to 17 × 256 = 4352 characters, which is why
    // the expected message begins "can be 4".
    std::string items;
    for (int n = 1; n <= 17; ++n) {
        items += Record(n, "Fixed=1\nFixedString=" + std::string(256, 'f') + "\n");
    }
    const testsupport::ProgramRun run =
        Run({"-g", "--count=1000"}, Settings("Standard=0\n", items));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // rfind with a start position of 0 can only match at the very start, so this checks that the
    // message begins with the text.
    EXPECT_EQ(run.err.rfind("A password of these settings can be 4", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("\nPlease reconsider the setting\n"), std::string::npos) << run.err;
}

TEST_F(TerminalModeTest, CheckReportsEveryTestableLineAndTheSummary) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> options;
        int status;
        std::string out;
    };
    // In the first case, the lines are "abcdef", an empty one, "  Kq7#mZ2pL  ", "ab" and " ". The
    // empty and space-only lines are skipped, surrounding spaces are trimmed, and a lone CR ends a
    // line. That leaves three judged lines; "ab" counts among them but not as weak, which gives "(
    // 1 / 3 )" and status 1.
    const Case cases[] = {
        {"mixed line ends, blank lines and spaces",
         "abcdef\r\n\r\n  Kq7#mZ2pL  \rab\n \n",
         {"--check"},
         1,
         "abcdef\t : There is a sequential number\n"
         "Kq7#mZ2pL\t : OK\n"
         "ab\t : OK (Off the subject)\n"
         "A weak password was found. ( 1 / 3 )\n"},
        {"all strong",
         "Kq7#mZ2pL\nVw9!xT4r",
         {"-c"},
         0,
         "Kq7#mZ2pL\t : OK\nVw9!xT4r\t : OK\nAll OK.\n"},
        {"a word from the program's own list",
         "Moon\n",
         {"-c"},
         1,
         "Moon\t : The dictionary word is used\nA weak password was found. ( 1 / 1 )\n"},
        {"punctuation hides a run from the standard level",
         "mn'opq\n",
         {"-c", "--level=1"},
         0,
         "mn'opq\t : OK\nAll OK.\n"},
        {"but not from the high level",
         "mn'opq\n",
         {"-c", "--level=2"},
         1,
         "mn'opq\t : There is a sequential number\nA weak password was found. ( 1 / 1 )\n"},
    };
    // Every case uses the standard settings and feeds its input on standard input; the check must
    // write nothing on standard error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::ProgramRun run = Run(c.options, kStandard, c.input);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

// Each request is malformed in a different way: a count outside 1 to 1000 or not a number, a level
// that does not exist, two modes at once, an option without its mode, an unknown option, input
// with only blank lines, or --entropy mixed with another request.
TEST_F(TerminalModeTest, WrongRequestsEndWithOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> options;
        const char* input;
    };
    const Case cases[] = {
        {{"-g", "--count=0"}, ""},    {{"-g", "--count=1001"}, ""}, {{"-g", "--count=abc"}, ""},
        {{"-c", "--level=3"}, "x\n"}, {{"-g", "-c"}, ""},           {{"--count=5"}, ""},
        {{"-g", "--level=1"}, ""},    {{"-c", "-n", "5"}, "x\n"},   {{"-g", "--bogus"}, ""},
        {{"-c"}, " \n\r\n\t"},        {{"-e", "-g"}, ""},           {{"-e", "-c"}, ""},
        {{"-e", "-n", "3"}, ""},      {{"-e", "--level=1"}, ""},    {{"-e", "-v"}, ""},
    };
    for (const Case& c : cases) {
        // The options are joined into one string, so a failure shows which request it came from.
        std::string shown;
        for (const std::string& option : c.options) {
            shown += option + " ";
        }
        SCOPED_TRACE(shown);
        const testsupport::ProgramRun run = Run(c.options, kStandard, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Whatever the fault, the explanation is exactly one line and nothing goes to standard
        // output.
        EXPECT_EQ(LinesOf(run.err).size(), 1u) << run.err;
    }
}

// The figure of the stored settings, with a point whatever the locale, and its word; settings
// that make no password say why and end with status 1.
TEST_F(TerminalModeTest, TheEntropyOptionPrintsTheFigureOfTheSettingsAndItsWord) {
    struct Case {
        const char* name;
        std::string settings;
        const char* out;
    };
    // Added as a root entry after DeterSimplePassword=1, so it overrides that value and turns the
    // check off.
    const std::string noCheck = "DeterSimplePassword=0\n";
    const Case cases[] = {
        // 12 log2 36 = 62.04
        {"twelve of 36 characters", Settings(noCheck, "UseAllKind=0\n"), "62.0 bits, fair\n"},
        // 20 log2 36 = 103.40, less the little that the guaranteed kinds take
        {"twenty of 36 characters, each kind guaranteed", Settings(noCheck, "Length=20\n"),
         "103.4 bits, strong\n"},
        // A fixed text adds nothing: 12 log2 10 = 39.86
        {"a fixed text and twelve digits",
         Settings(
             "Standard=0\n" + noCheck,
             Record(1, "Fixed=1\nFixedString=ID-\n") +
                 Record(2, "Length=12\nAlphabetUpper=0\nAlphabetLower=0\nNumeric=1\nSymbol=0\n")),
         "39.9 bits, weak\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::ProgramRun run = Run({"--entropy"}, c.settings);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }

    // The figure has a point in any locale; the French one writes numbers with a comma.
    home.WriteFile("settings.ini", Settings(noCheck, "UseAllKind=0\n"));
    // Built by hand rather than through Run, so that LC_ALL can be forced to French and LANGUAGE
    // emptied; the figure must still read "62.0", not "62,0".
    const testsupport::ProgramRun french = testsupport::RunProgram(
        {program->At("tessarin").utf8_string(), "-i", SettingsPath(), "--entropy"},
        testsupport::EnvironmentWith({{"DISPLAY", ""},
                                      {"HOME", home.At("home").utf8_string()},
                                      {"XDG_CONFIG_HOME", home.At("config").utf8_string()},
                                      {"LC_ALL", "fr_FR.UTF-8"},
                                      {"LANGUAGE", ""}}));
    EXPECT_EQ(french.out, "62.0 bits, fair\n") << french.err;

    // "Standard=0" with no record at all leaves nothing to make a password from.
    const testsupport::ProgramRun none = Run({"-e"}, Settings("Standard=0\n"));
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(LinesOf(none.err).size(), 1u) << none.err;
}

TEST_F(TerminalModeTest, HelpListsEveryOptionWithoutADisplay) {
    const testsupport::ProgramRun run = Run({"--help"}, kStandard);
    EXPECT_EQ(run.status, 0);
    // The two streams are joined, so the test holds whichever stream the help is printed on.
    const std::string text = run.out + run.err;
    for (const char* option : {"--help", "--initial", "--version", "--generate", "--count",
                               "--check", "--level", "--entropy"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
}

TEST_F(TerminalModeTest, AMissingSettingsFileMeansTheDefaultsAndIsNotCreated) {
    // No settings text is given and SetUp writes no file, so the program runs from its defaults,
    // which yield one password.
    const testsupport::ProgramRun run = Run({"-g"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(LinesOf(run.out).size(), 1u);
    EXPECT_FALSE(fs::exists(SettingsPath()));
    // Even the config directory stays empty, so the program writes no file of its own there
    // either.
    EXPECT_TRUE(fs::is_empty(home.At("config").utf8_string()));
}

}  // namespace

namespace {

TEST_F(TerminalModeTest, AStoredWindowPositionIsReadWithoutAWordOnStandardError) {
    // The window's stored position is added as a section of its own; neither terminal mode may
    // complain about it. The input is only read by --check.
    const std::string settings = Settings() + "[MainPosition]\nX=5000\nY=-40\n";
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--generate"}, std::vector<std::string>{"--check"}}) {
        SCOPED_TRACE(options.front());
        const testsupport::ProgramRun run = Run(options, settings, "lamp\nZx8#q!Lm2@\n");
        EXPECT_NE(run.out, "");
        EXPECT_EQ(run.err, "");
    }
}

// A display problem is told in a single line with status 1. A bad command line gets status 2 and
// is checked before the display, so that second group of cases only fixes the last line.
TEST_F(TerminalModeTest, WithoutADisplayTheWindowSaysSoAndAWrongCommandLineIsToldFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        int status;
        const char* said;  // the last line on standard error
    };
    const Case cases[] = {
        {"the window",
         {},
         1,
         "tessarin: no display could be opened (DISPLAY is not set); --generate, --check and "
         "--entropy work without one"},
        {"the version box",
         {"-v"},
         1,
         "tessarin: no display could be opened (DISPLAY is not set); --generate, --check and "
         "--entropy work without one"},
        {"an unknown option", {"-x"}, 2, "Unknown option 'x'"},
        {"a stray word", {"extra"}, 2, "Unexpected parameter 'extra'"},
        // The toolkit's parser would take minutes over a hundred thousand such words; the
        // command line counts the two words of the settings file too.
        {"a command line too long for the window", std::vector<std::string>(300, "-v"), 2,
         "the command line has 302 words; it takes at most 256"},
        {"a command line too long for the terminal", std::vector<std::string>(257, "-gggg"), 2,
         "the command line has 259 words; it takes at most 256"},
    };
    // Every case runs with no display through Run, so "the window" and "the version box" cases
    // meet the missing display while the malformed cases fail earlier.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::ProgramRun run = Run(c.options, kStandard);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> lines = LinesOf(run.err);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.said) << run.err;
        if (c.status == 1) {
            EXPECT_EQ(lines.size(), 1u) << run.err;
        }
    }
}

}  // namespace

namespace {

// Exactly 1024 × 1024 bytes: the longest line the check still judges. One more byte makes the line
// too long.
const std::string kMebibyteOfA(1024 * 1024, 'a');
const std::string kTooLong =
    "tessarin: line 2 of standard input is longer than 1 MiB; the check stops there\n";

TEST_F(TerminalModeTest, CheckJudgesLineByLineAndStopsAtALineLongerThanOneMebibyte) {
    struct Case {
        const char* name;
        std::string input;
        testsupport::StandardStreams streams;
        int status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {"a line of exactly 1 MiB is judged",
         "Kq7#mZ2pL\n" + kMebibyteOfA + "\r\nVw9!xT4r",
         {},
         1,
         "Kq7#mZ2pL\t : OK\n" + kMebibyteOfA +
             "\t : There is a sequential number\nVw9!xT4r\t : OK\n"
             "A weak password was found. ( 1 / 3 )\n",
         ""},
        {"one byte more ends the check after the lines before it",
         "Kq7#mZ2pL\r\n" + kMebibyteOfA + "a\nVw9!xT4r\n",
         {},
         2,
         "Kq7#mZ2pL\t : OK\n",
         kTooLong},
        {"a blank line counts, a line end of CR LF is one end",
         "\r\n" + kMebibyteOfA + "a",
         {},
         2,
         "",
         kTooLong},
        {"an endless line", "", testsupport::StandardStreams::InputFrom("/dev/zero"), 2, "",
         "tessarin: line 1 of standard input is longer than 1 MiB; the check stops there\n"},
    };
    // Each case sends its input on standard input, or, for the endless case, connects /dev/zero to
    // standard input, which yields zero bytes and never a line end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::ProgramRun run = Run({"-c"}, kStandard, c.input, c.streams);
        EXPECT_EQ(run.status, c.status) << run.err;
        // Compared with EXPECT_TRUE rather than EXPECT_EQ, so that a failure prints only the first
        // 200 characters instead of a whole mebibyte.
        EXPECT_TRUE(run.out == c.out) << run.out.substr(0, 200);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(TerminalModeTest, CheckReadsEveryByteThatIsNotUtf8AsAReplacementCharacter) {
    // The UTF-8 encoding of U+FFFD, the replacement character.
    const std::string r = "\xEF\xBF\xBD";
    // The literal is split after "\xFF" because a hex escape goes on through every hex digit that
    // follows it, and 'c' and 'd' are hex digits.
    const testsupport::ProgramRun run = Run({"-c"}, kStandard,
                                            "Tq8#vLp2!xWm\n\xF4\x90\x80\x80Rk4$Np9&Ju7^\nab\xFF"
                                            "cd\n\xED\xA0\x80Zx8#q!Lm2@\n\xC3");
    EXPECT_EQ(run.status, 1) << run.err;
    // The expectation shows one replacement for each byte that is not valid: four for the first
    // sequence, one for \xFF, three for the next sequence, and one for the trailing \xC3. That
    // last one is judged on its own as a one-character line "Off the subject"; five lines are
    // judged and only "ab?cd" is weak.
    EXPECT_EQ(run.out, "Tq8#vLp2!xWm\t : OK\n" + r + r + r + r + "Rk4$Np9&Ju7^\t : OK\nab" + r +
                           "cd\t : There is a sequential number\n" + r + r + r +
                           "Zx8#q!Lm2@\t : OK\n" + r +
                           "\t : OK (Off the subject)\nA weak password was found. ( 1 / 5 )\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(TerminalModeTest, AStandardOutputThatCannotBeWrittenIsToldWithStatusThree) {
    struct Output {
        const char* name;
        testsupport::StandardStreams streams;
        const char* reason;
    };
    // Writing to /dev/full fails with ENOSPC; a closed standard output fails with EBADF. Each
    // reason is the system's text for that error.
    const Output outputs[] = {
        {"a full disk", testsupport::StandardStreams::OutputTo("/dev/full"),
         "No space left on device"},
        {"a closed output", testsupport::StandardStreams::Closed(false, true),
         "Bad file descriptor"},
    };
    // The requests range from one password to a batch of 1000, the check, and the help, so every
    // path that writes to standard output is covered.
    const std::vector<std::string> requests[] = {
        {"-g"}, {"-g", "--count=1000"}, {"-c"}, {"--help"}};
    for (const Output& output : outputs) {
        for (const std::vector<std::string>& options : requests) {
            SCOPED_TRACE(std::string(output.name) + " " + options.back());
            const testsupport::ProgramRun run =
                Run(options, kStandard, "Kq7#mZ2pL\nabc\n", output.streams);
            EXPECT_EQ(run.status, 3);
            EXPECT_EQ(run.err, "tessarin: standard output could not be written: " +
                                   std::string(output.reason) + "\n");
        }
    }
    // With standard input closed, as the expected message states, the check fails with status 3
    // before it prints a single report.
    const testsupport::ProgramRun closedInput =
        Run({"-c"}, kStandard, "", testsupport::StandardStreams::Closed(true, false));
    EXPECT_EQ(closedInput.status, 3);
    EXPECT_EQ(closedInput.out, "");
    EXPECT_EQ(closedInput.err, "tessarin: standard input could not be read: Bad file descriptor\n");
}

TEST_F(TerminalModeTest, ASettingsFileThatIsNoSettingsFileIsToldAndNothingIsMade) {
    // A settings file whose fixed text holds bytes that are not valid UTF-8.
    const std::string notUtf8 =
        Settings("Standard=0\n", Record(1, "Fixed=1\nFixedString=ab\xF4\x90\x80\x80\n"));
    // The length of 16 has to be given because the literal contains NUL bytes, and the constructor
    // without a length would stop at the first one.
    const std::string picture = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Both kinds of file, with both requests, must give the same single-line refusal and status 1,
    // with nothing made or checked.
    for (const std::string& settings : {notUtf8, picture}) {
        for (const char* request : {"-g", "-c"}) {
            SCOPED_TRACE(request);
            const testsupport::ProgramRun run = Run({request}, settings, "Kq7#mZ2pL\n");
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "tessarin: " + SettingsPath() +
                                   " does not look like a settings file (it is too large or too "
                                   "long, it holds lines that a settings file does not have, or "
                                   "it is not a plain file)\n");
        }
    }
}

}  // namespace

namespace {

// The program's process as others see it while it runs: the owner of its files under /proc
// (the system's user 0 when the process is not dumpable, whoever runs it) and its core size
// limit.
struct ProcessSeen {
    // Stays false unless the child's first report was read, so the other fields were filled only
    // when this is true.
    bool running = false;
    // The user the child runs as: 65534 when the test runs as root, otherwise the test's own user.
    uid_t runAs = 0;
    // -1 until the owner is read from /proc while the child runs.
    long procOwner = -1;
    std::string coreLimit;
};

// Runs the check as a user other than the system's own (when the test may choose) and looks
// at the process once its first report has come out, while it waits for more input.
ProcessSeen WatchACheck(const std::string& program) {
    // When the test runs as root, the child drops to runAs before it runs the program; as any
    // other user, it runs as that user.
    ProcessSeen seen;
    seen.runAs = geteuid() == 0 ? 65534 : geteuid();  // nobody
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        return seen;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // The group is set before the user, because once the user is no longer root, setgid is
        // refused. If either call fails, the child ends with 126.
        if (geteuid() == 0 && (setgid(seen.runAs) != 0 || setuid(seen.runAs) != 0)) {
            _exit(126);
        }
        // The child reads the first pipe as standard input and writes the second as standard
        // output. All four original descriptors are then closed, so the only open ends are on the
        // two standard streams.
        dup2(in[0], 0);
        dup2(out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]}) {
            close(fd);
        }
        // The settings path does not exist, so the program runs from its defaults.
        const std::vector<std::string> words = {program, "-i", "/nonexistent/settings.ini", "-c"};
        const std::vector<std::string> environment =
            testsupport::EnvironmentWith({{"DISPLAY", ""}, {"HOME", "/nonexistent"}});
        std::vector<char*> argv = testsupport::CStrings(words);
        std::vector<char*> envp = testsupport::CStrings(environment);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails.
        _exit(127);
    }
    // The parent keeps only the write end of the input pipe and the read end of the output pipe.
    // Since in[1] stays open, the program never sees the end of its input and keeps waiting while
    // it is examined.
    close(in[0]);
    close(out[1]);
    // More reports than the program keeps in its output buffer, so some come out at once.
    std::string lines;
    for (int i = 0; i < 2000; ++i) {
        lines += "Kq7#mZ2pL\n";
    }
    // 2000 lines of 10 bytes make 20000 bytes, less than a Linux pipe's default capacity of 64
    // KiB, so the write finishes even if the child has not read anything yet.
    const bool fed = write(in[1], lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
    pollfd ready = {out[0], POLLIN, 0};
    // This waits up to 30000 ms for output. Only when some is read is the process counted as
    // running, and only then are its /proc owner and core limit read.
    if (fed && poll(&ready, 1, 30000) == 1 && (ready.revents & POLLIN) != 0) {
        char first[16];
        seen.running = read(out[0], first, sizeof first) > 0;
        seen.procOwner = testsupport::ProcOwnerOf(pid);
        seen.coreLimit = testsupport::CoreLimitOf(pid);
    }
    // The child never ends by itself because its input stays open, so it is killed and then reaped
    // before the pipes are closed.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(in[1]);
    close(out[0]);
    return seen;
}

// The copy's directory and file get read and execute bits for group and others, so that user 65534
// can reach and run the program.
TEST_F(TerminalModeTest, NoCoreFileAndNoOtherProcessOfTheUserCanReadTheProgramsMemory) {
    // Others must be able to run the copy.
    fs::permissions(program->Root().utf8_string(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                        fs::perms::group_read | fs::perms::others_read);
    fs::permissions(program->At("tessarin").utf8_string(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const ProcessSeen seen = WatchACheck(program->At("tessarin").utf8_string());
    ASSERT_TRUE(seen.running);
    // The expected value as CoreLimitOf reports it: a core size limit of zero.
    EXPECT_EQ(seen.coreLimit, "0 0");
    ASSERT_NE(seen.runAs, 0u) << "the owner only tells when the program runs as another user";
    EXPECT_EQ(seen.procOwner, 0) << "the process is not dumpable";
}

}  // namespace

namespace {

// The help and the terminal modes run with the toolkit's base library alone: the dynamic
// loader's own record of the files it loads names no library of the windowed toolkit, GTK,
// GDK or X11.
TEST_F(TerminalModeTest, TheTerminalModesLoadNoLibraryOfTheWindows) {
    // Each request runs without a display, with LD_DEBUG=files, which makes the glibc dynamic
    // loader write to standard error every file it loads.
    const std::vector<std::string> requests[] = {
        {"--help"}, {"-g", "-n", "5"}, {"-c"}, {"--entropy"}};
    for (const std::vector<std::string>& options : requests) {
        SCOPED_TRACE(options.front());
        std::vector<std::string> words = {program->At("tessarin").utf8_string(), "-i",
                                          SettingsPath()};
        words.insert(words.end(), options.begin(), options.end());
        const testsupport::ProgramRun run = testsupport::RunProgram(
            words, testsupport::EnvironmentWith({{"DISPLAY", ""}, {"LD_DEBUG", "files"}}),
            "Kq7#mZ2pL\n");
        ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
        // The base library must appear in the record; otherwise the missing names below would
        // prove nothing.
        EXPECT_NE(run.err.find("libwx_baseu"), std::string::npos) << "the record is there";
        for (const char* library : {"libwx_gtk3u", "libgtk-3", "libgdk-3", "libX11",
                                    "libgdk_pixbuf", "libcairo", "libpango"}) {
            EXPECT_EQ(run.err.find(library), std::string::npos) << library;
        }
    }
}

// The command itself needs the C library alone: the window's start pays for no library that
// the window program loads again, and the toolkit's base library comes with the terminal
// module when the help or a terminal mode is asked for. The dynamic loader names who needs
// each library; the sanitizers' own libraries stand beside the C library in their build.
TEST_F(TerminalModeTest, TheCommandItselfNeedsTheCLibraryAlone) {
    // With LD_TRACE_LOADED_OBJECTS=1, the glibc loader lists the program's dependencies and exits
    // without running it, so status 0 needs no display. LD_DEBUG=files adds a line "file=NAME ...
    // needed by PATH ..." for each library.
    const std::string command = program->At("tessarin").utf8_string();
    const testsupport::ProgramRun run = testsupport::RunProgram(
        {command},
        testsupport::EnvironmentWith({{"LD_TRACE_LOADED_OBJECTS", "1"}, {"LD_DEBUG", "files"}}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> needed;
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t file = line.find("file=");
        // The space after the command's path keeps paths that merely start with it, such as the
        // window program beside it, from matching.
        if (file != std::string::npos &&
            line.find("needed by " + command + " ") != std::string::npos) {
            // The name runs from just after "file=" to the next space: a line "file=libc.so.6 [0];
            // needed by …" yields "libc.so.6".
            needed.push_back(line.substr(file + 5, line.find(' ', file) - file - 5));
        }
    }
    EXPECT_NE(std::find(needed.begin(), needed.end(), "libc.so.6"), needed.end()) << run.err;
    for (const std::string& library : needed) {
        EXPECT_TRUE(library == "libc.so.6" || library.find("san.so") != std::string::npos)
            << library;
    }
}

TEST_F(TerminalModeTest, AMissingTerminalModuleIsToldAndNothingRuns) {
    // A directory holding only the command, with no terminal module and no window program beside
    // it.
    TempDirectory alone;
    fs::copy_file(buildfacts::kExecutable, alone.At("tessarin").utf8_string());
    fs::permissions(alone.At("tessarin").utf8_string(), fs::perms::owner_all);
    for (const char* request : {"--help", "-g"}) {
        SCOPED_TRACE(request);
        const testsupport::ProgramRun run = testsupport::RunProgram(
            {alone.At("tessarin").utf8_string(), "-i", SettingsPath(), request},
            testsupport::EnvironmentWith({{"DISPLAY", ""}}));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tessarin: the terminal module could not be loaded: " +
                                    alone.At("tessarin-terminal.so").utf8_string(),
                                0),
                  0u)
            << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line";
    }
}

TEST_F(TerminalModeTest, AMissingWindowProgramIsToldWithItsPath) {
    TempDirectory alone;
    fs::copy_file(buildfacts::kExecutable, alone.At("tessarin").utf8_string());
    fs::permissions(alone.At("tessarin").utf8_string(), fs::perms::owner_all);
    // DISPLAY=":0" sends the command down the window path, where it has to start the window
    // program that is not there.
    const testsupport::ProgramRun run =
        testsupport::RunProgram({alone.At("tessarin").utf8_string(), "-i", SettingsPath()},
                                testsupport::EnvironmentWith({{"DISPLAY", ":0"}}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tessarin: the window program " + alone.At("tessarin-window").utf8_string() +
                           " could not be started: No such file or directory\n");
}

}  // namespace

namespace {

// The messages speak the first of the user's languages that the program has a catalog for,
// as the window does; in the C locale, or in a language without one, English. (The built
// program itself, beside its catalogs.)
TEST_F(TerminalModeTest, MessagesSpeakTheFirstOfTheUsersLanguagesThatHasACatalog) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        std::string said;
    };
    // What the program is expected to print in Japanese for --count=0.
    const std::string japanese = "--count には 1 から 1000 までの値を指定してください\n";
    const std::string english = "--count must be from 1 to 1000\n";
    const Case cases[] = {
        {"Japanese", {{"LANG", "ja_JP.UTF-8"}}, japanese},
        {"a first choice without a catalog",
         {{"LANGUAGE", "de:ja"}, {"LANG", "ja_JP.UTF-8"}},
         japanese},
        {"English", {{"LANG", "C.UTF-8"}}, english},
        {"LANGUAGE in the C locale", {{"LANGUAGE", "ja"}, {"LANG", "C.UTF-8"}}, english},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every locale variable that could choose the language is emptied first, so only the
        // case's own settings count.
        std::map<std::string, std::string> environment = {
            {"DISPLAY", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}};
        for (const auto& [name, value] : c.environment) {
            environment[name] = value;
        }
        // The built program is run in place rather than the suite's copy, because its message
        // catalogs are beside it.
        const testsupport::ProgramRun run = testsupport::RunProgram(
            {buildfacts::kExecutable, "-i", SettingsPath(), "-g", "--count=0"},
            testsupport::EnvironmentWith(environment));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.said);
    }
}

}  // namespace

namespace {

// Whether the program opened its dictionary directory while it ran: the directory is watched
// for being opened or read.
bool ReadsTheDictionary(const std::function<void()>& run, const std::string& directory) {
    // Non-blocking, so the read below returns at once when no event came in; close-on-exec, so the
    // program started by run() does not inherit the descriptor.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // A watch on a directory reports files inside it being opened or read.
    if (watch < 0 || inotify_add_watch(watch, directory.c_str(), IN_OPEN | IN_ACCESS) < 0) {
        ADD_FAILURE() << "cannot watch " << directory;
        return false;
    }
    // Events raised while the program runs stay queued, and the read after it has ended collects
    // them.
    run();
    char events[4096];
    // Any byte read means at least one open or read of the dictionary directory took place.
    const bool read = ::read(watch, events, sizeof events) > 0;
    close(watch);
    return read;
}

// The dictionary is read only when the settings need its words: for dictionary items, and
// for the check of simple passwords, which looks for words; never for settings without
// either.
TEST_F(TerminalModeTest, TheDictionaryIsReadOnlyWhenTheSettingsNeedItsWords) {
    struct Case {
        const char* name;
        std::string settings;
        std::vector<std::string> options;
        bool reads;
    };
    // kStandard keeps the check of simple passwords on, so "the check" and "checking lines" read
    // the dictionary just as a dictionary item does; the first two cases turn the check off and
    // have no dictionary item.
    const Case cases[] = {
        {"the standard page without the check", Settings("DeterSimplePassword=0\n"), {"-g"}, false},
        {"a combination without words and without the check",
         Settings("Standard=0\nDeterSimplePassword=0\n",
                  Record(1, "Fixed=1\nFixedString=ID-\n") + Record(2, "Length=6\n")),
         {"-g", "-n", "5"},
         false},
        {"the check", kStandard, {"-g"}, true},
        {"a dictionary item",
         Settings("Standard=0\nDeterSimplePassword=0\n",
                  Record(1, "Dictionary=1\nDictionaryMin=4\nDictionaryMax=4\n") +
                      Record(2, "Length=3\n")),
         {"-g"},
         true},
        {"checking lines", kStandard, {"-c"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ProgramRun run;
        const bool reads =
            ReadsTheDictionary([&] { run = Run(c.options, c.settings, "Kq7#mZ2pL\n"); },
                               program->At("dict").utf8_string());
        // Status 0 and 1 are both allowed, since a check that finds a weak line ends with 1;
        // either way, something must be printed.
        EXPECT_LE(run.status, 1) << run.err;
        EXPECT_NE(run.out, "");
        EXPECT_EQ(reads, c.reads);
    }
}

// Another user's link in a shared directory such as /tmp cannot choose the settings the
// passwords are made from, wherever it stands in the path; the user's own link can.
TEST_F(TerminalModeTest, SettingsBehindAnotherUsersLinkInASharedDirectoryAreNotRead) {
    home.MakeDir("victim");
    home.WriteFile("victim/settings.ini",
                   Settings("Standard=0\n", Record(1, "Fixed=1\nFixedString=chosen\n")));
    home.MakeDir("shared");
    // shared/dir is a link to victim, and victim's settings make every password "chosen", so the
    // output shows whether the link was followed.
    home.MakeLink(home.At("victim"), "shared/dir");
    // Mode 01777 makes the directory writable by everyone with the sticky bit set, as /tmp is.
    ASSERT_EQ(chmod(home.At("shared").fn_str(), 01777), 0);
    const std::string path = home.At("shared/dir/settings.ini").utf8_string();

    // lchown changes the owner of the link itself, not of the directory it points to.
    ASSERT_EQ(
        lchown(home.At("shared/dir").fn_str(), testsupport::kOtherUser, testsupport::kOtherGroup),
        0);
    const testsupport::ProgramRun refused = RunOn(path, {"-g"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "tessarin: the settings file " + path + " cannot be read\n");

    // Once the link belongs to the test's own user again, the same path must be followed and the
    // chosen settings used.
    ASSERT_EQ(lchown(home.At("shared/dir").fn_str(), geteuid(), getegid()), 0);
    const testsupport::ProgramRun followed = RunOn(path, {"-g"});
    EXPECT_EQ(followed.status, 0) << followed.err;
    EXPECT_EQ(followed.out, "chosen\n");
}

}  // namespace
