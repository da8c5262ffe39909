// The program as `cmake --install` lays it out, installed into a directory of the test run
// (DESTDIR) with the prefix /usr: where each file lies, the desktop files the desktop reads, and
// the installed program started as a user starts it, through bin/tessarin from another working
// directory, in English and in Japanese.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/translation.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/BackgroundProgram.h"
#include "support/BuildFacts.h"
#include "support/DisplayClipboard.h"
#include "support/DisplayEvents.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"
#include "support/TextFiles.h"
#include "ui/main/ApplicationIcon.h"

// Xlib names a type Status with a macro, which would hide the program's Status().
#undef Status

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using namespace std::chrono_literals;

// The test reads the tree that was installed under this DESTDIR, so every path below is this root
// plus the /usr prefix, and the machine's real /usr is never touched.
const std::string kRoot = buildfacts::kInstallRoot;  // DESTDIR
const std::string kPrefix = kRoot + "/usr";
const std::string kProgramDir = kPrefix + "/lib/tessarin";
const std::string kCommand = kPrefix + "/bin/tessarin";
// The one limit, in milliseconds, for every wait on the started program: for a window to appear,
// for a new clipboard owner, and for the program to exit.
constexpr int kLimitMilliseconds = 60000;

// Empty parts are dropped, so runs of the separator and a trailing newline add nothing; "a\n\nb\n"
// split on '\n' gives {"a", "b"}, and an empty text gives an empty vector.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// Each byte goes through unsigned char, so bytes above 0x7f never reach tolower as negative
// values; multibyte UTF-8 is not lowered as whole characters.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The value of "Key=" on a line of its own in an INI-like text, or "" when there is none.
std::string ValueOf(const std::string& text, const std::string& key) {
    // rfind at position 0 is a prefix test, and appending "=" keeps "Icon" from matching
    // "IconSize=". The first matching line wins, and its value is taken as written: no spaces or
    // "\r" are trimmed, and any later '=' stays in it.
    for (const std::string& line : Split(text, '\n')) {
        if (line.rfind(key + "=", 0) == 0) {
            return line.substr(key.size() + 1);
        }
    }
    return {};
}

// Decided by the exit status of the shell's `command -v`, under the PATH that EnvironmentWith({})
// passes on.
bool ProgramFound(const std::string& name) {
    return testsupport::RunProgram({"/bin/sh", "-c", "command -v " + name},
                                   testsupport::EnvironmentWith({}))
               .status == 0;
}

// The translation of a text in the installed catalog of a language.
std::string Translated(const std::string& lang, const std::string& text) {
    // The lookup prefix is the installed locale directory, so the message comes from the catalog
    // that was actually installed, not one in the build tree.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(kProgramDir + "/locale");
    wxTranslations translations;
    translations.SetLanguage(lang);
    if (!translations.AddCatalog("tessarin", wxLANGUAGE_ENGLISH_US)) {
        ADD_FAILURE() << "no " << lang << " catalog installed";
        return text;
    }
    const wxString* translation =
        translations.GetTranslatedString(wxString::FromUTF8(text), "tessarin");
    EXPECT_NE(translation, nullptr) << "not in the " << lang << " catalog: " << text;
    // After a miss the English text is returned, so a caller's check that the translation differs
    // from English fails as well.
    return translation != nullptr ? translation->utf8_string() : text;
}

// The environment of a user of the language, with a home of the test's own and no display
// unless asked for; nothing else of the test's locale settings comes through.
std::vector<std::string> UserEnvironment(const TempDirectory& home, const std::string& lang,
                                         bool display) {
    // LC_ALL, LC_MESSAGES and LANGUAGE are set empty, and an empty locale variable counts as
    // unset, so LANG alone picks the language. HOME and XDG_CONFIG_HOME point into the temporary
    // directory, so whatever the program saves lands there.
    std::map<std::string, std::string> changes = {
        {"HOME", home.At("home").utf8_string()},
        {"XDG_CONFIG_HOME", home.At("config").utf8_string()},
        {"LANG", lang},
        {"LC_ALL", ""},
        {"LC_MESSAGES", ""},
        {"LANGUAGE", ""},
        {"NO_AT_BRIDGE", "1"},
    };
    // Command-line runs get an empty DISPLAY, so they cannot reach the test's display.
    if (!display) {
        changes["DISPLAY"] = "";
    }
    return testsupport::EnvironmentWith(changes);
}

void ExpectLocaleAvailable(const std::string& lang) {
    const testsupport::ProgramRun run =
        testsupport::RunProgram({"/usr/bin/locale", "-a"}, testsupport::EnvironmentWith({}));
    // `locale -a` lists names such as "ja_JP.utf8". The part before the dot is lowered and ".utf8"
    // is appended, so "ja_JP.UTF-8" becomes "ja_jp.utf8", which is then searched for in the
    // lowered listing.
    const std::string wanted = Lower(lang.substr(0, lang.find('.'))) + ".utf8";
    ASSERT_NE(Lower(run.out).find(wanted), std::string::npos)
        << "the locale " << lang << " is not made on this machine (scripts/setup.sh makes it)";
}

TEST(InstalledLayout, TheCommandIsARelativeLinkToTheProgramBesideItsFiles) {
    struct stat info {};
    ASSERT_EQ(lstat(kCommand.c_str(), &info), 0) << kCommand;
    ASSERT_TRUE(S_ISLNK(info.st_mode)) << "bin/tessarin is a symbolic link";
    // read_symlink gives the stored target text, so this checks that the link is relative. The
    // canonical comparison below then checks that it resolves to the program itself.
    EXPECT_EQ(fs::read_symlink(kCommand).string(), "../lib/tessarin/tessarin")
        << "relative, so that the tree works under any prefix";
    EXPECT_EQ(fs::canonical(kCommand), fs::canonical(kProgramDir + "/tessarin"));
    EXPECT_EQ(access(kCommand.c_str(), X_OK), 0);

    std::vector<std::string> files = {"icons/tessarin.png"};
    // The languages come from comma lists fixed at build time; an empty list adds no files.
    for (const std::string& lang : Split(buildfacts::kCatalogLanguages, ',')) {
        files.push_back("locale/" + lang + "/LC_MESSAGES/tessarin.mo");
    }
    for (const std::string& lang : Split(buildfacts::kHelpLanguages, ',')) {
        files.push_back("docs/" + lang + "/tessarin.htb");
    }
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string path = kProgramDir + "/" + file;
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_GT(info.st_size, 0);
        // Masking with 0777 drops the file-type bits, so 0644 means the owner may write and every
        // user may read.
        EXPECT_EQ(info.st_mode & 0777, 0644u) << "readable by every user";
    }

    // The dictionary is the system's word list, which the package depends on.
    const std::string dictionary = kProgramDir + "/dict/english.dic";
    // lstat looks at the link itself. is_regular_file then follows it, so a link whose target is
    // missing fails there.
    ASSERT_EQ(lstat(dictionary.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(fs::read_symlink(dictionary).string(), buildfacts::kWordList);
    EXPECT_TRUE(fs::is_regular_file(dictionary)) << "the link leads to the word list";
}

TEST(InstalledLayout, TheDesktopFindsTheEntryTheIconAtEverySizeAndTheManualPage) {
    const std::string entry = ReadFile(kPrefix + "/share/applications/tessarin.desktop");
    ASSERT_FALSE(entry.empty());
    // Icon holds the bare icon name, which is used to build the hicolor path for each size.
    const std::string icon = ValueOf(entry, "Icon");
    // The first word of Exec is the command. If Exec is missing, Split returns nothing and at(0)
    // throws, which gtest reports as a failure of this test.
    const std::string command = Split(ValueOf(entry, "Exec"), ' ').at(0);
    EXPECT_EQ(command, "tessarin");
    EXPECT_TRUE(fs::exists(kPrefix + "/bin/" + command)) << "Exec names the installed command";

    for (const int size : ApplicationIconSizes()) {
        SCOPED_TRACE(size);
        const std::string path = kPrefix + "/share/icons/hicolor/" + std::to_string(size) + "x" +
                                 std::to_string(size) + "/apps/" + icon + ".png";
        const std::string png = ReadFile(path);
        // 24 bytes reach the end of the width and height: an 8-byte signature, then the chunk
        // length, then "IHDR", then width at offset 16 and height at 20. substr(1, 3) is the "PNG"
        // inside the signature.
        ASSERT_GE(png.size(), 24u) << path;
        EXPECT_EQ(png.substr(1, 3), "PNG");
        // The picture's width and height, big-endian, in the header chunk.
        const auto number = [&](size_t at) {
            // For example, bytes 00 00 01 00 give 256.
            return (static_cast<unsigned char>(png[at]) << 24) |
                   (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) |
                   static_cast<unsigned char>(png[at + 3]);
        };
        EXPECT_EQ(number(16), size);
        EXPECT_EQ(number(20), size);
    }
    EXPECT_GE(ApplicationIconSizes().front(), 16);
    EXPECT_GE(ApplicationIconSizes().back(), 256);

    const std::string metainfo =
        ReadFile(kPrefix + "/share/metainfo/org.tessarin.tessarin.metainfo.xml");
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">tessarin.desktop</launchable>"),
              std::string::npos);
    EXPECT_NE(metainfo.find("<binary>" + command + "</binary>"), std::string::npos);

    // 0x1f 0x8b are the two magic bytes that begin every gzip stream.
    const std::string manual = ReadFile(kPrefix + "/share/man/man1/tessarin.1.gz");
    ASSERT_GE(manual.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(manual[0]), 0x1f) << "compressed with gzip";
    EXPECT_EQ(static_cast<unsigned char>(manual[1]), 0x8b);
}

TEST(InstalledLayout, TheDesktopEntryTheMetainfoAndTheManualPagePassTheirValidators) {
    struct Case {
        const char* validator;
        std::vector<std::string> words;
        // This is set only for man. The other two validators are judged by exit status alone.
        bool silent;  // a warning on standard error counts as a failure too
    };
    const Case cases[] = {
        {"desktop-file-validate",
         {"desktop-file-validate", kPrefix + "/share/applications/tessarin.desktop"},
         false},
        {"appstreamcli",
         {"appstreamcli", "validate", "--no-net",
          kPrefix + "/share/metainfo/org.tessarin.tessarin.metainfo.xml"},
         false},
        {"man", {"man", "--warnings", "-l", kPrefix + "/share/man/man1/tessarin.1.gz"}, true},
    };
    // A validator that is not installed is passed over. The test is skipped only when none of the
    // three could run.
    int validated = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.validator);
        if (!ProgramFound(c.validator)) {
            continue;
        }
        std::vector<std::string> words = c.words;
        // The program runs from /usr/bin, whatever path `command -v` reported for it.
        words[0] = "/usr/bin/" + words[0];
        // A locale every machine has, so that only the file can give a warning.
        const testsupport::ProgramRun run = testsupport::RunProgram(
            words, testsupport::EnvironmentWith({{"LANG", "C.UTF-8"}, {"LC_ALL", ""}}));
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        if (c.silent) {
            EXPECT_EQ(run.err, "");
        }
        ++validated;
    }
    // A skip after some runs has already happened keeps any failures they recorded.
    if (validated == 0) {
        GTEST_SKIP() << "no validator is installed";
    }
}

// A user's settings: the combination list with one dictionary word of seven letters.
std::string DictionaryWordSettings() {
    // One combination item that is only dictionary words of exactly seven letters, so every
    // generated line must be one word of the system list.
    return "Standard=0\nDeterSimplePassword=0\nPluralCreate=0\n"
           "[CombinationUseChar/001]\nDictionary=1\nDictionaryMin=7\nDictionaryMax=7\n";
}

TEST(InstalledProgram, MakesWordsOfTheSystemWordListThroughTheLinkFromAnotherDirectory) {
    TempDirectory home;
    home.MakeDir("home");
    home.MakeDir("config");
    home.MakeDir("elsewhere");
    home.WriteFile("settings.ini", DictionaryWordSettings());
    // The working directory is "elsewhere", so the program has to find its dictionary link through
    // its own location rather than the current directory.
    const testsupport::ProgramRun run = testsupport::RunProgram(
        {kCommand, "-i", home.At("settings.ini").utf8_string(), "--generate", "--count=20"},
        UserEnvironment(home, "C.UTF-8", false), {}, home.At("elsewhere").utf8_string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    std::set<std::string> words;
    // Both the word list and the output are lowered, so a word counts however its case is written.
    for (const std::string& word : Split(ReadFile(buildfacts::kWordList), '\n')) {
        words.insert(Lower(word));
    }
    const std::vector<std::string> lines = Split(run.out, '\n');
    // Twenty lines for --count=20; Split drops the empty part after the final newline.
    EXPECT_EQ(lines.size(), 20u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.size(), 7u) << line;
        EXPECT_EQ(words.count(Lower(line)), 1u) << "a word of the system's list: " << line;
    }
}

TEST(InstalledProgram, SpeaksTheLanguageOfTheUsersLocaleOnTheCommandLine) {
    ExpectLocaleAvailable("ja_JP.UTF-8");
    const std::string english = "--count must be from 1 to 1000";
    // The expected Japanese text is the translated format string filled with 1000, built the same
    // way as the English message.
    const std::string japanese =
        wxString::Format(wxString::FromUTF8(Translated("ja", "--count must be from 1 to %d")), 1000)
            .utf8_string();
    ASSERT_NE(japanese, english) << "the catalog translates the message";
    struct Case {
        const char* lang;
        std::string expected;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", japanese},
        {"C.UTF-8", english},
        {"en_US.UTF-8", english},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        TempDirectory home;
        home.MakeDir("home");
        home.MakeDir("config");
        const testsupport::ProgramRun run = testsupport::RunProgram(
            {kCommand, "--generate", "--count=0"}, UserEnvironment(home, c.lang, false), {},
            home.Root().utf8_string());
        // A rejected option value gives exit status 2, nothing on standard output, and only the
        // message on standard error.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.expected + "\n");
    }
}

// The installed program on the test's display, started through the link from another working
// directory by a Japanese user.
class InstalledWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        ExpectLocaleAvailable("ja_JP.UTF-8");
        home.MakeDir("home");
        home.MakeDir("config");
        home.MakeDir("elsewhere");
    }

    // Every start passes `-i settings.ini` before the test's own options, runs under a Japanese
    // locale with the display, works from "elsewhere", and sends standard error to program.err.
    std::unique_ptr<testsupport::BackgroundProgram> Start(const std::vector<std::string>& options) {
        std::vector<std::string> words = {kCommand, "-i", home.At("settings.ini").utf8_string()};
        words.insert(words.end(), options.begin(), options.end());
        return std::make_unique<testsupport::BackgroundProgram>(
            words, UserEnvironment(home, "ja_JP.UTF-8", true), home.At("elsewhere").utf8_string(),
            home.At("program.err").utf8_string());
    }

    static Window WaitForWindow(pid_t pid, const std::function<bool(const std::string&)>& wanted) {
        return testsupport::WaitForWindowOf(pid, wanted,
                                            std::chrono::milliseconds(kLimitMilliseconds));
    }

    TempDirectory home;
};

TEST_F(InstalledWindowTest, TheVersionBoxIsInJapanese) {
    // The box's title is built from the catalog, so the test needs no Japanese of its own.
    const std::string title =
        wxString::Format(wxString::FromUTF8(Translated("ja", "About %s")), "tessarin")
            .utf8_string();
    ASSERT_NE(title, "About tessarin");
    auto program = Start({"-v"});
    ASSERT_TRUE(program->Started());
    const Window box =
        WaitForWindow(program->Pid(), [&](const std::string& shown) { return shown == title; });
    ASSERT_NE(box, None) << "no window titled " << title << "; " << program->Errors();
    // OK has the keyboard focus; it closes the box and the program ends.
    ASSERT_TRUE(testsupport::PressKeyIn(box, XK_Return));
    ASSERT_TRUE(program->WaitForExit(kLimitMilliseconds)) << program->Errors();
    EXPECT_EQ(program->Status(), 0) << program->Errors();
}

TEST_F(InstalledWindowTest, TheHelpButtonOpensTheJapaneseHelpBook) {
    // The book's title, as its project file gives it; the viewer shows it in its title.
    const std::string bookTitle = ValueOf(ReadFile(buildfacts::kJapaneseHelpProject), "Title");
    ASSERT_FALSE(bookTitle.empty());
    // The password is put straight on the clipboard, which shows when the window answers keys.
    home.WriteFile("settings.ini", "NonShow=1\n");
    auto program = Start({});
    ASSERT_TRUE(program->Started());
    const Window frame =
        WaitForWindow(program->Pid(), [](const std::string& shown) { return shown == "tessarin"; });
    ASSERT_NE(frame, None) << program->Errors();

    // Create has the keyboard focus and stays there after making a password; Plurality and
    // Preferences come next, then Help.
    ASSERT_TRUE(testsupport::PressKeyForNewClipboardOwner(
        frame, XK_Return, std::chrono::milliseconds(kLimitMilliseconds)))
        << "the window did not make a password; " << program->Errors();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(testsupport::PressKeyIn(frame, XK_Tab));
    }
    // Space presses the button that has the focus, which after the three tabs is Help.
    ASSERT_TRUE(testsupport::PressKeyIn(frame, XK_space));
    // The help viewer's title is matched by substring, since it only has to contain the book's
    // title.
    const Window help = WaitForWindow(program->Pid(), [&](const std::string& shown) {
        return shown.find(bookTitle) != std::string::npos;
    });
    EXPECT_NE(help, None) << "no help window titled with " << bookTitle << "; "
                          << program->Errors();

    // The program is ended with SIGTERM. The test expects exit status 0 and a saved settings file,
    // as after an ordinary quit.
    ASSERT_TRUE(program->Signal(SIGTERM));
    ASSERT_TRUE(program->WaitForExit(kLimitMilliseconds)) << program->Errors();
    EXPECT_EQ(program->Status(), 0) << program->Errors();
    EXPECT_TRUE(fs::exists(home.At("settings.ini").utf8_string())) << "the settings are saved";
}

// The Debian package made from the same install rules.
TEST(DebianPackage, CarriesTheLayoutAndDependsOnTheToolkitAndTheWordList) {
    TempDirectory out;
    const testsupport::ProgramRun made = testsupport::RunProgram(
        {buildfacts::kCpack, "--config", std::string(buildfacts::kBuildDir) + "/CPackConfig.cmake",
         "-B", out.Root().utf8_string()},
        testsupport::EnvironmentWith({}), {}, out.Root().utf8_string(), 300);
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    std::string package;
    // Only a file with the ".deb" extension counts. If there are several, the last one the
    // directory iteration yields is used.
    for (const auto& entry : fs::directory_iterator(out.Root().utf8_string())) {
        if (entry.path().extension() == ".deb") {
            package = entry.path().string();
        }
    }
    ASSERT_FALSE(package.empty()) << made.out;

    // dpkg-deb prints the field's value followed by a newline, hence the "\n" in the expected
    // values.
    const auto field = [&](const char* name) {
        const testsupport::ProgramRun run = testsupport::RunProgram(
            {"/usr/bin/dpkg-deb", "--field", package, name}, testsupport::EnvironmentWith({}));
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    };
    EXPECT_EQ(field("Package"), "tessarin\n");
    EXPECT_EQ(field("Version"), std::string(buildfacts::kVersion) + "\n");
    const std::string depends = field("Depends");
    // Each dependency is found by substring, so a version constraint or alternatives written next
    // to the name still match.
    for (const char* dependency :
         {"libwxgtk3.2-1", "libwxbase3.2-1", "wamerican", "fonts-dejavu-core"}) {
        EXPECT_NE(depends.find(dependency), std::string::npos) << depends;
    }

    const testsupport::ProgramRun listing = testsupport::RunProgram(
        {"/usr/bin/dpkg-deb", "--contents", package}, testsupport::EnvironmentWith({}));
    ASSERT_EQ(listing.status, 0) << listing.err;
    // Each line of the `dpkg-deb --contents` listing carries permissions, owner, size and time
    // before the path, so these are found as substrings. A link is shown as "path -> target".
    const std::string lines[] = {
        "./usr/bin/tessarin -> ../lib/tessarin/tessarin",
        "./usr/lib/tessarin/dict/english.dic -> " + std::string(buildfacts::kWordList),
        "./usr/lib/tessarin/tessarin",
        "./usr/lib/tessarin/tessarin-window",
        "./usr/lib/tessarin/tessarin-terminal.so",
        "./usr/lib/tessarin/docs/ja/tessarin.htb",
        "./usr/lib/tessarin/locale/ja/LC_MESSAGES/tessarin.mo",
        "./usr/share/applications/tessarin.desktop",
        "./usr/share/icons/hicolor/256x256/apps/tessarin.png",
        "./usr/share/man/man1/tessarin.1.gz",
    };
    for (const std::string& line : lines) {
        EXPECT_NE(listing.out.find(line), std::string::npos) << line;
    }
}

}  // namespace
