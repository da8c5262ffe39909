// Links followed in every part of a path, and another user's link in a shared directory such
// as /tmp followed nowhere in it, whatever the system's own protection says.
#include "framework/orlLinkRule.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/orlPlainFile.h"
#include "support/OtherUser.h"
#include "support/TempDirectory.h"

namespace {

using testsupport::kOtherGroup;
using testsupport::kOtherUser;

// A directory with a real tree ("real/sub/file", "real/other") and links into it.
class orlLinkRuleTest : public testing::Test {
  protected:
    void SetUp() override {
        dir.MakeDir("real");
        dir.MakeDir("real/sub");
        dir.WriteFile("real/sub/file", "words\n");
        dir.WriteFile("real/other", "other\n");
        dir.MakeLink("real/sub", "relative");
        dir.MakeLink(dir.At("real"), "absolute");
        dir.MakeLink("relative", "chain");
        dir.MakeLink("sub/file", "real/to-file");
        dir.MakeLink("loop-b", "loop-a");
        dir.MakeLink("loop-a", "loop-b");
    }

    std::string At(const std::string& relative) const { return dir.At(relative).utf8_string(); }

    // A directory everyone may write, with the sticky bit, and in it a link of another user.
    void MakeSharedWithOthersLink(const wxString& target) {
        dir.MakeDir("shared");
        dir.MakeLink(target, "shared/link");
        ASSERT_EQ(lchown(At("shared/link").c_str(), kOtherUser, kOtherGroup), 0);
        ASSERT_EQ(chmod(At("shared").c_str(), 01777), 0);
    }

    TempDirectory dir;
};

TEST_F(orlLinkRuleTest, LinksAreFollowedInEveryPartOfThePathAsTheSystemFollowsThem) {
    struct Case {
        const char* path;      // under the directory
        const char* resolved;  // under the directory's real path
    };
    const Case cases[] = {
        {"real/sub/file", "real/sub/file"},
        {"relative/file", "real/sub/file"},
        {"absolute/sub/file", "real/sub/file"},
        {"chain/file", "real/sub/file"},
        {"real/to-file", "real/sub/file"},
        // ".." after a link leaves the directory the link leads to, as the system does.
        {"relative/../other", "real/other"},
        {"chain/./../sub//file", "real/sub/file"},
        // What does not exist yet is kept as written, for a file or directories to be made.
        {"relative/new/../name", "real/sub/new/../name"},
        {"absolute/new", "real/new"},
    };
    char real[PATH_MAX];
    ASSERT_NE(realpath(dir.Root().fn_str(), real), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string resolved;
        ASSERT_TRUE(orlResolveLinks(At(c.path), geteuid(), resolved));
        EXPECT_EQ(resolved, std::string(real) + "/" + c.resolved);
    }

    // A relative path is taken against the working directory.
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(At("real"));
    std::string resolved;
    EXPECT_TRUE(orlResolveLinks("to-file", geteuid(), resolved));
    std::filesystem::current_path(working);
    EXPECT_EQ(resolved, std::string(real) + "/real/sub/file");

    for (const char* endless : {"loop-a", "loop-b/file"}) {
        SCOPED_TRACE(endless);
        EXPECT_FALSE(orlResolveLinks(At(endless), geteuid(), resolved));
    }
    EXPECT_FALSE(orlResolveLinks("", geteuid(), resolved));
}

// Another user's link in a shared directory is followed nowhere in a path: as its last part,
// as a directory within it, or reached through a link of the user's own. The directory's owner
// or the link's own owner may follow it.
TEST_F(orlLinkRuleTest, AnotherUsersLinkInASharedDirectoryIsFollowedNowhereInThePath) {
    MakeSharedWithOthersLink(dir.At("real"));
    dir.MakeLink("shared/link/sub", "through");
    for (const char* path : {"shared/link", "shared/link/sub/file", "shared/link/new/name",
                             "through/file", "shared/link/../real/other"}) {
        SCOPED_TRACE(path);
        std::string resolved;
        EXPECT_FALSE(orlResolveLinks(At(path), geteuid(), resolved));
        EXPECT_TRUE(orlResolveLinks(At(path), kOtherUser, resolved));

        std::vector<char> bytes;
        EXPECT_EQ(orlReadPlainFile(dir.At(path), 1024, bytes), orlPlainFileRead::Unopened);
    }

    ASSERT_EQ(chown(At("shared").c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(chmod(At("shared").c_str(), 01777), 0);
    std::vector<char> bytes;
    EXPECT_EQ(orlReadPlainFile(dir.At("shared/link/sub/file"), 1024, bytes),
              orlPlainFileRead::Complete);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "words\n");
}

}  // namespace
