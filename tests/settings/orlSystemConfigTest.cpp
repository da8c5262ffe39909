/*
 * Tests orlSystemConfig, which picks where a program's settings store lives. The choices are a
 * given initial file name, a redirect named by the ConfigFileName entry of orsystem.ini beside the
 * program, or a default file under the XDG configuration directory. Each test works in a temporary
 * tree with a fixed identity (user jdoe, host box) and XDG_CONFIG_HOME pointed into that tree. It
 * calls Init with a program path, then checks IsFileStore and GetConfigFileName, or writes a value
 * through Create and reads it back. Scoped helpers put the environment, the working directory and
 * the filesystem uid back when they go.
 */
#include "framework/config/orlSystemConfig.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/codes/orlCharCode.h"
#include "framework/orlFileName.h"
#include "support/CountingLog.h"
#include "support/FixedIdentity.h"
#include "support/ScopedUmask.h"
#include "support/TempDirectory.h"

namespace {

// Sets an environment variable (or removes it) and puts the old value back afterwards.
class ScopedEnv {
  public:
    // The current value is recorded before Set changes it. A variable that was absent at
    // construction is removed again by the destructor, not left set to an empty value.
    ScopedEnv(const char* variable, std::optional<std::string> value) : name(variable) {
        if (const char* current = getenv(variable)) {
            old = current;
        }
        Set(value);
    }
    ~ScopedEnv() { Set(old); }
    // Copying is forbidden because two copies would each restore the old value, and the later one
    // would undo the other.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // nullopt removes the variable, while an empty string sets it to empty. The two differ, as the
    // "XDG_CONFIG_HOME empty" and "unset" cases show.
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    // Only the pointer is kept, so the caller's string must outlive the object. Every caller here
    // passes a literal.
    const char* name;
    std::optional<std::string> old;
};

// Changes the working directory and goes back afterwards.
class ScopedWorkingDirectory {
  public:
    // old is taken in the initializer, before the change. EXPECT_TRUE does not stop the test, so
    // on failure it goes on in the old directory and the destructor still restores it.
    explicit ScopedWorkingDirectory(const wxString& directory) : old(wxGetCwd()) {
        EXPECT_TRUE(wxSetWorkingDirectory(directory));
    }
    ~ScopedWorkingDirectory() { wxSetWorkingDirectory(old); }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

  private:
    wxString old;
};

using testsupport::ScopedUmask;

// Takes away root's right to read any file, for this thread only, while it lives.
class ScopedUnprivilegedFiles {
  public:
    // The switch happens only when the effective uid is 0. A non-root process already has its file
    // permissions checked, so there is nothing to change.
    ScopedUnprivilegedFiles() : active(geteuid() == 0) {
        if (active) {
            setfsuid(65534);
        }
    }
    ~ScopedUnprivilegedFiles() {
        if (active) {
            // Going back to 0 is right because active is set only when the effective uid was 0.
            setfsuid(0);
        }
    }
    ScopedUnprivilegedFiles(const ScopedUnprivilegedFiles&) = delete;
    ScopedUnprivilegedFiles& operator=(const ScopedUnprivilegedFiles&) = delete;

  private:
    bool active;
};

bool IsReadable(const wxString& path) {
    return std::ifstream(path.utf8_string()).is_open();
}

// lstat does not follow a symbolic link, so a link makes both IsFile and IsDir false. A missing
// path gives nullopt, so both are false for it too.
std::optional<mode_t> Mode(const wxString& path) {
    struct stat info;
    if (lstat(path.fn_str(), &info) != 0) {
        return std::nullopt;
    }
    return info.st_mode;
}

bool IsFile(const wxString& path) {
    const auto mode = Mode(path);
    return mode && S_ISREG(*mode);
}

bool IsDir(const wxString& path) {
    const auto mode = Mode(path);
    return mode && S_ISDIR(*mode);
}

std::string Contents(const wxString& path) {
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The text in UTF-16, little-endian, with its byte-order mark.
std::string Utf16LeWithBom(const wxString& text) {
    // The text starts with the byte-order mark; every character that follows takes two bytes.
    std::string bytes = "\xff\xfe";
    for (wxUniChar c : text) {
        const auto value = static_cast<unsigned>(c.GetValue());
        // The low byte comes first, then the high byte. For example, 'C' (0x43) gives 0x43 then
        // 0x00.
        bytes += static_cast<char>(value & 0xff);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes;
}

class SystemConfigTest : public testing::Test {
  protected:
    void SetUp() override {
        // The character code tables are set up before any text is read or converted.
        orlCharCode::Get().Init("English");
        // The login differs from the user name: the templates use the user name.
        FixedIdentity::Use("login", "jdoe", "box");
        // The tools directory holds the program path and its orsystem.ini. The program file itself
        // is never made; only its directory matters.
        dir.MakeDir("tools");
    }
    // The fixed identity is cleared so it cannot reach tests that run later.
    void TearDown() override { orlSetIdentity(nullptr); }

    wxString Tools() const { return dir.At("tools"); }
    wxString Program() const { return dir.At("tools/tessarin"); }

    // Replaces "<tmp>" and "<tools>" by the temporary directory and the program directory.
    wxString Expand(const wxString& pattern) const {
        wxString text = pattern;
        text.Replace("<tools>", Tools());
        text.Replace("<tmp>", dir.Root());
        return text;
    }

    void WriteSystemFile(const std::string& bytes) const {
        // The bytes go through Expand, so a system file can name absolute paths inside the
        // temporary tree. They make a UTF-8 round trip, so bytes that are not UTF-8 must be
        // written with dir.WriteFile directly.
        dir.WriteFile("tools/orsystem.ini", Expand(wxString::FromUTF8(bytes)).utf8_string());
    }

    // Writes a value through a store from Create, flushes it, and reads it back through
    // another; the value must land in the expected file, which only its owner may read.
    void ExpectRoundTrip(const orlSystemConfig& locator, const wxString& initialFile,
                         const wxString& expectedFile) const {
        SCOPED_TRACE(expectedFile.utf8_string());
        {
            // A lenient umask would let a new file come out as 0644. The 0600 check below then
            // shows that the store sets its own mode.
            ScopedUmask lenient(022);
            auto store = locator.Create(initialFile);
            ASSERT_TRUE(store);
            ASSERT_TRUE(store->Write("Probe/Value", "written"));
            // Flush happens inside the block, and the store goes at its end, before the file is
            // examined.
            ASSERT_TRUE(store->Flush());
        }
        ASSERT_TRUE(IsFile(expectedFile));
        // Masking with 0777 drops the file-type bits, leaving only the owner read and write bits
        // to compare.
        EXPECT_EQ(*Mode(expectedFile) & 0777, 0600u);
        EXPECT_NE(Contents(expectedFile).find("[Probe]\nValue=written"), std::string::npos);
        // A second, fresh store reading the value proves that both stores name the same file.
        auto store = locator.Create(initialFile);
        wxString value;
        EXPECT_TRUE(store->Read("Probe/Value", &value));
        EXPECT_EQ(value, "written");
    }

    TempDirectory dir;
    // xdg is declared after dir, so it is built after it; dir.At would be used before dir exists
    // if the order were swapped. The xdg directory is never made here, so the round trip also
    // shows the store creating it.
    ScopedEnv xdg{"XDG_CONFIG_HOME", dir.At("xdg").utf8_string()};
};

TEST_F(SystemConfigTest, WithoutInitialOrSystemFileTheUsersDefaultStoreIsUsed) {
    orlSystemConfig locator;
    locator.Init("tessarin", Program());
    // An empty or whitespace-only initial name counts as no initial file.
    for (const char* initial : {"", "   ", " \t "}) {
        SCOPED_TRACE(testing::PrintToString(initial));
        EXPECT_FALSE(locator.IsFileStore(initial));
        EXPECT_EQ(locator.GetConfigFileName(initial), "");
    }
    ExpectRoundTrip(locator, "", dir.At("xdg/tessarin.conf"));
    wxArrayString files;
    // With no system file present, nothing at all is written into the program directory.
    EXPECT_EQ(orl::ListDirectory(Tools(), files, orl::ListWhat::Files), 0u);
}

TEST_F(SystemConfigTest, TheDefaultStoreLivesInTheXdgConfigurationDirectory) {
    struct Case {
        const char* what;
        std::optional<std::string> xdgConfigHome;
        const char* expected;
    };
    // Only an absolute XDG_CONFIG_HOME is used. Unset, empty or relative values all fall back to
    // $HOME/.config.
    const Case cases[] = {
        {"XDG_CONFIG_HOME set", dir.At("xdg").utf8_string(), "<tmp>/xdg/tessarin.conf"},
        {"XDG_CONFIG_HOME unset", std::nullopt, "<tmp>/home/.config/tessarin.conf"},
        {"XDG_CONFIG_HOME empty", "", "<tmp>/home/.config/tessarin.conf"},
        {"XDG_CONFIG_HOME relative", "relative/config", "<tmp>/home/.config/tessarin.conf"},
    };
    dir.MakeDir("home");
    // HOME points into the temporary tree, so the fallback never touches the real home directory.
    ScopedEnv home("HOME", dir.At("home").utf8_string());
    ScopedWorkingDirectory inTools(Tools());  // a relative directory would land here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv xdgConfigHome("XDG_CONFIG_HOME", c.xdgConfigHome);
        orlSystemConfig locator;
        locator.Init("tessarin", Program());
        EXPECT_FALSE(locator.IsFileStore(""));
        ExpectRoundTrip(locator, "", Expand(c.expected));
    }
    // The relative XDG_CONFIG_HOME was ignored, not resolved against the working directory.
    EXPECT_FALSE(wxDirExists(dir.At("tools/relative")));
}

TEST_F(SystemConfigTest, TheTemplateExampleNamesAFileBesideTheProgram) {
    WriteSystemFile("ConfigFileName=settings/@USERNAME@.ini\n");
    orlSystemConfig locator;
    locator.Init("tessarin", Program());
    const wxString expected = dir.At("tools/settings/jdoe.ini");
    EXPECT_TRUE(locator.IsFileStore(""));
    EXPECT_EQ(locator.GetConfigFileName(""), expected);

    ASSERT_FALSE(IsDir(dir.At("tools/settings")));
    {
        auto store = locator.Create("");
        ASSERT_TRUE(store);
        // Create makes the missing directory at once, before anything is saved.
        EXPECT_TRUE(IsDir(dir.At("tools/settings")));
        EXPECT_FALSE(IsFile(expected));  // the file itself only comes with the first save
    }
    ExpectRoundTrip(locator, "", expected);
    // While a redirect is in force, the default store is left alone.
    EXPECT_FALSE(IsFile(dir.At("xdg/tessarin.conf")));
}

TEST_F(SystemConfigTest, TheSystemFileDecidesTheRedirect) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* expected;  // "" for no redirect
    };
    // These cases show several rules. Templates are replaced only in capitals, and environment
    // variables stay as they are. Dots resolve against the program directory. Only an entry
    // outside any group counts. An empty or blank value gives no redirect. A name that leads back
    // to the system file itself, in any letter case or by any path, gives no redirect. The same
    // name in another directory is still a redirect.
    const std::vector<Case> cases = {
        {"all templates", "ConfigFileName=@PACKAGE@-@HOSTNAME@-@USERNAME@.ini\n",
         "<tools>/tessarin-box-jdoe.ini"},
        {"every occurrence", "ConfigFileName=@USERNAME@/@USERNAME@.ini\n", "<tools>/jdoe/jdoe.ini"},
        {"templates in small letters stay", "ConfigFileName=@username@-@Package@-@hostname@\n",
         "<tools>/@username@-@Package@-@hostname@"},
        {"no environment variables", "ConfigFileName=$HOME/${USER}.ini\n",
         "<tools>/$HOME/${USER}.ini"},
        {"surrounding spaces trimmed", "ConfigFileName=\"  padded.ini \t\"\n",
         "<tools>/padded.ini"},
        {"dots resolved", "ConfigFileName=../conf/./sub/../s.ini\n", "<tmp>/conf/s.ini"},
        {"absolute", "ConfigFileName=<tmp>/elsewhere/s.ini\n", "<tmp>/elsewhere/s.ini"},
        {"absolute with dots", "ConfigFileName=<tmp>/a/../b/./s.ini\n", "<tmp>/b/s.ini"},
        {"root entry among others",
         "Other=1\nConfigFileName=x.ini\n[Group]\nConfigFileName=y.ini\n", "<tools>/x.ini"},
        {"entry only in a group", "[Group]\nConfigFileName=y.ini\n", ""},
        {"no entry", "Other=x.ini\n", ""},
        {"empty file", "", ""},
        {"empty value", "ConfigFileName=\n", ""},
        {"spaces only", "ConfigFileName=   \n", ""},
        {"quoted spaces only", "ConfigFileName=\" \t \"\n", ""},
        {"own name", "ConfigFileName=orsystem.ini\n", ""},
        {"own name in capitals", "ConfigFileName=ORSYSTEM.INI\n", ""},
        {"own name in mixed case", "ConfigFileName=OrSystem.Ini\n", ""},
        {"own name with spaces", "ConfigFileName=\" orsystem.ini \"\n", ""},
        {"own file by another path", "ConfigFileName=../tools/./orsystem.ini\n", ""},
        {"own name in another directory", "ConfigFileName=sub/orsystem.ini\n",
         "<tools>/sub/orsystem.ini"},
        {"CR LF line ends", "Other=1\r\nConfigFileName=x.ini\r\n", "<tools>/x.ini"},
        {"UTF-8", "ConfigFileName=r\xc3\xa9glages.ini\n", "<tools>/r\xc3\xa9glages.ini"},
        {"UTF-8 with byte-order mark",
         "\xef\xbb\xbf"
         "ConfigFileName=r\xc3\xa9glages.ini\n",
         "<tools>/r\xc3\xa9glages.ini"},
    };
    // The counter must stay at zero, so no case, however odd its file, may log anything.
    CountingLog log;
    auto check = [&](const char* what, const std::function<void()>& write, const char* expected) {
        SCOPED_TRACE(what);
        write();
        // A fresh locator is used for each case because Init reads the system file that write()
        // has just replaced.
        orlSystemConfig locator;
        locator.Init("tessarin", Program());
        EXPECT_EQ(locator.GetConfigFileName("").utf8_string(),
                  Expand(wxString::FromUTF8(expected)).utf8_string());
        // IsFileStore must be true exactly when a redirect file name is expected.
        EXPECT_EQ(locator.IsFileStore(""), *expected != '\0');
    };
    for (const Case& c : cases) {
        check(
            c.what, [&] { WriteSystemFile(c.bytes); }, c.expected);
    }
    // Bytes that cannot go through the UTF-8 patterns above.
    check(
        "UTF-16 with byte-order mark",
        [&] {
            // The file is written directly because WriteSystemFile would pass the text through
            // UTF-8.
            dir.WriteFile("tools/orsystem.ini", Utf16LeWithBom(L"ConfigFileName=\u00e9t\u00e9\n"));
        },
        "<tools>/\xc3\xa9t\xc3\xa9");
    // These bytes are not valid UTF-8 and carry no byte-order mark. They must still give the same
    // name as the UTF-8 case above.
    check(
        "neither UTF-8 nor marked",
        [&] { dir.WriteFile("tools/orsystem.ini", "ConfigFileName=r\xe9glages.ini\n"); },
        "<tools>/r\xc3\xa9glages.ini");
    EXPECT_EQ(log.Count(), 0);
}

TEST_F(SystemConfigTest, ABrokenSystemFileMeansNoRedirectQuietly) {
    struct Case {
        const char* what;
        std::function<void(const wxString& systemFile)> make;  // relative to the temporary root
    };
    // The byte-order mark is followed by five bytes, so the last UTF-16 unit is cut in half. The
    // length argument keeps the null bytes, which a plain literal would end at.
    const std::string truncatedUtf16 = std::string("\xff\xfe") + std::string("C\0o\0n", 5);
    const Case cases[] = {
        {"damaged lines",
         [&](const wxString& f) {
             // The lines are an unclosed group, a key without "=", a value without a key, an empty
             // group name and control bytes.
             dir.WriteFile(f, "[Unclosed\nConfigFileName\n=x.ini\n[]\n\x01\x02 garbage\n");
         }},
        {"truncated UTF-16", [&](const wxString& f) { dir.WriteFile(f, truncatedUtf16); }},
        {"a directory in its place",
         [&](const wxString& f) {
             dir.MakeDir(f);
             // A directory now stands where orsystem.ini would be, and even holds a file named
             // like the entry.
             dir.WriteFile(f + "/ConfigFileName", "x.ini");
         }},
        {"unreadable",
         [&](const wxString& f) {
             dir.WriteFile(f, "ConfigFileName=x.ini\n");
             // Mode 0 takes away the owner's read right, but root would still read the file, hence
             // ScopedUnprivilegedFiles below.
             ASSERT_EQ(chmod(dir.At(f).fn_str(), 0), 0);
         }},
    };
    // Everyone may look into the directories, so that only the file's own mode keeps it unread.
    ASSERT_EQ(chmod(dir.Root().fn_str(), 0755), 0);
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own program directory, so one case's file never affects another.
        const wxString program = wxString::Format("program%d", ++number);
        dir.MakeDir(program);
        ASSERT_EQ(chmod(dir.At(program).fn_str(), 0755), 0);
        c.make(program + "/orsystem.ini");

        CountingLog log;
        orlSystemConfig locator;
        {
            // Only Init runs without root's file rights. The queries after this scope show the
            // result was fixed during Init.
            ScopedUnprivilegedFiles unprivileged;
            locator.Init("tessarin", dir.At(program + "/tessarin"));
        }
        EXPECT_FALSE(locator.IsFileStore(""));
        EXPECT_EQ(locator.GetConfigFileName(""), "");
        EXPECT_EQ(log.Count(), 0);
    }
    // The unreadable file (the last case) really was unreadable to the locator.
    ScopedUnprivilegedFiles unprivileged;
    EXPECT_FALSE(IsReadable(dir.At(wxString::Format("program%d/orsystem.ini", number))));
}

TEST_F(SystemConfigTest, TheInitialFileWinsAndIsTakenAsGiven) {
    WriteSystemFile("ConfigFileName=redirect.ini\n");
    orlSystemConfig locator;
    locator.Init("tessarin", Program());
    ASSERT_EQ(locator.GetConfigFileName(""), dir.At("tools/redirect.ini"));
    // A blank initial name behaves like an empty one and still follows the redirect.
    EXPECT_EQ(locator.GetConfigFileName("  "), dir.At("tools/redirect.ini"));

    // The templates in an initial name are not replaced; the name is used as it stands.
    const wxString initial = dir.At("given/@USERNAME@-@PACKAGE@.ini");
    EXPECT_TRUE(locator.IsFileStore(initial));
    EXPECT_EQ(locator.GetConfigFileName(initial), initial);
    ExpectRoundTrip(locator, initial, initial);
    // Neither the redirect file nor a template-expanded version of the initial name was written.
    EXPECT_FALSE(IsFile(dir.At("tools/redirect.ini")));
    EXPECT_FALSE(IsFile(dir.At("given/jdoe-tessarin.ini")));
}

TEST_F(SystemConfigTest, ARelativeInitialFileIsTakenAgainstTheWorkingDirectory) {
    dir.MakeDir("home");
    ScopedEnv home("HOME", dir.At("home").utf8_string());  // not the real one, should it go there
    ScopedWorkingDirectory inRoot(dir.Root());
    orlSystemConfig locator;
    locator.Init("tessarin", Program());
    // A relative initial name is returned unchanged. The round trip shows the file still lands
    // under the working directory.
    EXPECT_EQ(locator.GetConfigFileName("rel/sub/s.ini"), "rel/sub/s.ini");
    ExpectRoundTrip(locator, "rel/sub/s.ini", dir.At("rel/sub/s.ini"));
}

TEST_F(SystemConfigTest, TheProgramDirectoryIsThatOfTheProgramPathElseTheWorkingDirectory) {
    ScopedWorkingDirectory inTools(Tools());
    struct Case {
        const char* programPath;
        wxString expected;
    };
    // A program path with no directory part, or a blank one, falls back to the working directory.
    // "/tessarin" gives the root directory.
    const Case cases[] = {
        {"<tools>/tessarin", Tools()},
        {"<tmp>/tessarin", dir.Root()},
        {"/tessarin", "/"},
        {"tessarin", wxGetCwd()},
        {"", wxGetCwd()},
        {"   ", wxGetCwd()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programPath);
        orlSystemConfig locator;
        locator.Init("tessarin", Expand(c.programPath));
        EXPECT_EQ(locator.GetProgramDirectory(), c.expected);
    }

    // A program started by its bare name finds its system file in the working directory.
    WriteSystemFile("ConfigFileName=x.ini\n");
    orlSystemConfig locator;
    // Here the working directory is tools, which is where WriteSystemFile put orsystem.ini.
    locator.Init("tessarin", "tessarin");
    EXPECT_EQ(locator.GetConfigFileName(""), dir.At("tools/x.ini"));
}

TEST_F(SystemConfigTest, StoredTextsComeBackAsWritten) {
    WriteSystemFile("ConfigFileName=settings.ini\n");
    orlSystemConfig locator;
    locator.Init("tessarin", Program());
    // The texts hold variable syntaxes, backslashes, padding, quotes, INI punctuation and a
    // template. Each must come back byte for byte, neither expanded nor trimmed.
    const wxString texts[] = {
        "$HOME",      "${HOME}",    "%HOME%", "\\$HOME",    "a\\b\\",
        "  spaced  ", "\"quoted\"", "=;#[]",  "@USERNAME@",
    };
    {
        auto store = locator.Create("");
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            ASSERT_TRUE(store->Write(wxString::Format("Texts/%zu", i), texts[i]));
        }
        ASSERT_TRUE(store->Flush());
    }
    auto store = locator.Create("");
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i].utf8_string());
        wxString value;
        EXPECT_TRUE(store->Read(wxString::Format("Texts/%zu", i), &value));
        EXPECT_EQ(value.utf8_string(), texts[i].utf8_string());
    }
}

TEST_F(SystemConfigTest, AFailedDirectoryCreationShowsOnlyWhenSaving) {
    WriteSystemFile("ConfigFileName=blocked/settings.ini\n");
    // A plain file named blocked takes the directory's path, so the store cannot create that
    // directory.
    dir.WriteFile("tools/blocked", "a file where the directory should be");
    orlSystemConfig locator;
    locator.Init("tessarin", Program());
    std::unique_ptr<wxConfigBase> store;
    {
        CountingLog log;
        store = locator.Create("");
        // Create must not log, even though making the directory failed.
        EXPECT_EQ(log.Count(), 0);
    }
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Write("Key", "value"));
    // wxLogNull silences whatever the failing Flush reports, so the expected failure does not show
    // up as an error in the test output.
    wxLogNull quiet;
    EXPECT_FALSE(store->Flush());
    store.reset();  // and writes nothing more when it goes
}

}  // namespace
