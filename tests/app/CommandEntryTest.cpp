// The command's look at its words before it loads any library, and how the program finds the
// files beside it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/ProgramPath.h"
#include "app/TerminalRequest.h"
#include "support/TempDirectory.h"

namespace {

// Puts "tessarin" in front as the program's own word and builds an argument array the way main
// receives one: pointers into each string, then a null that argc does not count. For {"-gn5"},
// argc is 2 and the array holds three pointers. The words are taken by value so that data() gives
// writable characters, and nothing is inserted after the pointers are taken, so they stay valid
// for the call.
bool IsTerminal(std::vector<std::string> words) {
    words.insert(words.begin(), "tessarin");
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return IsTerminalRequest(static_cast<int>(words.size()), pointers.data());
}

TEST(TerminalRequest, TellsTheWordsThatAskForNoWindowAsTheParserReadsThem) {
    struct Case {
        std::vector<std::string> words;
        bool terminal;
    };
    // Each case lists only the words after the program's name. "-ig" asks for no window because
    // 'i' takes the rest of the word, "g", as its value; "-ifile -g" does ask, since "file" is the
    // value and "-g" stands on its own.
    const Case cases[] = {
        {{}, false},
        {{"-i", "settings.ini"}, false},
        {{"--version"}, false},
        {{"-v"}, false},
        {{"--generate"}, true},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--check", "--level=1"}, true},
        {{"--level", "2"}, true},
        {{"--count=5"}, true},
        {{"--entropy"}, true},
        {{"-gn5"}, true},
        {{"-vg"}, true},
        {{"-xg"}, true},  // the parser tells of the unknown letter
        // A value is not an option, whatever it looks like.
        {{"-i", "--generate"}, false},
        {{"--initial", "-g"}, false},
        {{"-ig"}, false},
        {{"-vi", "-g"}, false},
        {{"--initial=-x", "-g"}, true},
        {{"-ifile", "-g"}, true},
        // Not options of the program, and nothing after "--".
        {{"--countx"}, false},
        {{"--generated"}, false},
        {{"--", "--generate"}, false},
        {{"-"}, false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& word : c.words) {
            line += word + " ";
        }
        // The words joined by spaces, so a failing case names its command line; the empty case
        // traces as an empty line.
        SCOPED_TRACE(line);
        EXPECT_EQ(IsTerminal(c.words), c.terminal);
    }
}

// realpath with a null buffer allocates its result, which is copied and freed here. A path that
// cannot be resolved gives an empty string, which the caller's ASSERT_FALSE catches.
std::string RealPathOf(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) {
        return {};
    }
    std::string result = real;
    free(real);
    return result;
}

// The resolved kSelfLink is the reference. A bare name, an empty word, a path that does not exist
// and a link to the real file must all give that same file, so the answer never rests on the first
// word.
TEST(ProgramPath, IsTheRealProgramFileWhateverTheFirstWordSays) {
    TempDirectory dir;
    const std::string me = RealPathOf(kSelfLink);
    ASSERT_FALSE(me.empty());
    dir.MakeLink(wxString::FromUTF8(me), "link-to-me");
    for (const std::string& argv0 :
         {std::string("terminal_tests"), std::string(""), std::string("/nonexistent/dir/program"),
          dir.At("link-to-me").utf8_string()}) {
        SCOPED_TRACE(argv0);
        char path[4096];
        ASSERT_EQ(FindProgramFile(argv0.c_str(), path, sizeof path), ProgramPath::kFound);
        EXPECT_EQ(path, me);
        ASSERT_EQ(FindBesideProgram(argv0.c_str(), "tessarin-window", path, sizeof path),
                  ProgramPath::kFound);
        // The program's directory with its slash, then the name: a program at /a/b/x gives
        // /a/b/tessarin-window.
        EXPECT_EQ(path, me.substr(0, me.rfind('/') + 1) + "tessarin-window");
    }
}

// Without the kernel's link (no /proc), the name the program was started by serves when it has
// a directory; started through PATH, the directory is unknown and nothing is looked up in the
// current directory instead.
TEST(ProgramPath, WithoutTheKernelsLinkIsTheStartingNameOnlyWhenThatHasADirectory) {
    // Passing a link that does not exist as the last argument leaves only the first word to go on.
    // A word with a slash keeps its directory as written, relative or not, so "bin/tessarin" gives
    // "bin/tessarin-window".
    TempDirectory dir;
    const std::string missingLink = dir.At("no-such-link").utf8_string();
    struct Case {
        const char* argv0;
        ProgramPath found;
        const char* beside;
    };
    const Case cases[] = {
        {"/usr/lib/tessarin/tessarin", ProgramPath::kFound, "/usr/lib/tessarin/tessarin-window"},
        {"./tessarin", ProgramPath::kFound, "./tessarin-window"},
        {"bin/tessarin", ProgramPath::kFound, "bin/tessarin-window"},
        {"tessarin", ProgramPath::kUnknown, ""},
        {"", ProgramPath::kUnknown, ""},
        {nullptr, ProgramPath::kUnknown, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv0 == nullptr ? "(none)" : c.argv0);
        char path[4096] = "";
        EXPECT_EQ(
            FindBesideProgram(c.argv0, "tessarin-window", path, sizeof path, missingLink.c_str()),
            c.found);
        if (c.found == ProgramPath::kFound) {
            EXPECT_STREQ(path, c.beside);
        }
    }
    // Eight bytes cannot hold "/usr/lib/tessarin/tessarin-window", which is 33 characters and a
    // null, so the answer is kTooLong rather than a cut-off path.
    char small[8];
    EXPECT_EQ(FindBesideProgram("/usr/lib/tessarin/tessarin", "tessarin-window", small,
                                sizeof small, missingLink.c_str()),
              ProgramPath::kTooLong);
}

TEST(ProgramPath, AnUnknownDirectoryIsToldWithTheNameTheProgramWasStartedBy) {
    // A temporary file catches the messages. kFound returns true and writes nothing, while each
    // fault returns false and writes one line.
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(TellProgramPathFault(ProgramPath::kFound, "tessarin", "the window program", err));
    EXPECT_FALSE(
        TellProgramPathFault(ProgramPath::kUnknown, "tessarin", "the window program", err));
    EXPECT_FALSE(
        TellProgramPathFault(ProgramPath::kTooLong, "tessarin", "the terminal module", err));
    std::rewind(err);
    char text[1024] = "";
    // At most 1023 bytes are read, which leaves room for the null written after them.
    const std::size_t read = std::fread(text, 1, sizeof text - 1, err);
    text[read] = '\0';
    std::fclose(err);
    EXPECT_STREQ(text,
                 "tessarin: the window program cannot be found: the program's own directory is "
                 "unknown (/proc/self/exe cannot be read, and it was started as \"tessarin\"); "
                 "start it by its full path\n"
                 "tessarin: the terminal module cannot be found: its path is too long\n");
}

}  // namespace
