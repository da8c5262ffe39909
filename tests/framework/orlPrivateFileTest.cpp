/*
 * Tests orlWritePrivateFile, which saves bytes to a path through a temporary file named with the
 * given prefix and leaves the result readable and writable by its owner only. The tests cover
 * plain saves and replacements, links, failures that must leave the directory as it was, a process
 * killed at each watched step, removal of abandoned temporary files, targets that are not plain
 * files, the link rule for shared sticky directories, and names of the longest allowed length.
 * Small helpers read a file's exact bytes, its permission bits, whether it is a link, and a sorted
 * listing of a directory. Checks that change the user, the limits or the steps run in a forked
 * child and report back through its exit code.
 */
#include "framework/orlPrivateFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/OtherUser.h"
#include "support/ScopedUmask.h"
#include "support/TempDirectory.h"
#include "support/WatchedFileSteps.h"

namespace {

// Opens the file in binary mode so the bytes are compared exactly, with no newline translation; a
// file that cannot be opened yields an empty string.
std::string ReadBytes(const wxString& path) {
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file type, so
// a regular file saved as 0600 compares equal to 0600u. stat follows links, so a link reports its
// target's bits. On failure the zeroed struct gives 0.
mode_t PermissionsOf(const wxString& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.fn_str(), &info), 0) << path.utf8_string();
    return info.st_mode & 07777;
}

// lstat does not follow the link, so this answers for the name itself; a missing path gives false.
bool IsLink(const wxString& path) {
    struct stat info {};
    return lstat(path.fn_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The names are sorted so they can be compared with literal vectors regardless of readdir order,
// and every expected vector must be written in sorted byte order. "." and ".." are skipped, and a
// directory that cannot be opened gives an empty list.
std::vector<std::string> NamesIn(const wxString& directory) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(directory.fn_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

using testsupport::ScopedUmask;

// The program's temporary files start with this.
const std::string kPrefix = orlTemporaryPrefix("tessarin");

// With the umask at 0, a 0600 result comes from the save itself and not from the process umask.
TEST(orlWritePrivateFileTest, NewAndReplacedFilesHoldExactlyTheBytesForTheirOwnerOnly) {
    ScopedUmask permissive(0);
    TempDirectory dir;
    const std::string bytes = "Ab3$xyz\nq\xc3\xa9Z9\n";

    ASSERT_TRUE(orlWritePrivateFile(dir.At("new.txt"), bytes, kPrefix));
    EXPECT_EQ(ReadBytes(dir.At("new.txt")), bytes);
    EXPECT_EQ(PermissionsOf(dir.At("new.txt")), 0600u);

    // Replacing 10000 bytes with 6 checks that no tail of the longer old content survives, and the
    // 0644 mode checks that the old permissions are not carried over.
    dir.WriteFile("old.txt", std::string(10000, 'x'));
    chmod(dir.At("old.txt").fn_str(), 0644);
    ASSERT_TRUE(orlWritePrivateFile(dir.At("old.txt"), "short\n", kPrefix));
    EXPECT_EQ(ReadBytes(dir.At("old.txt")), "short\n");
    EXPECT_EQ(PermissionsOf(dir.At("old.txt")), 0600u);

    EXPECT_EQ(NamesIn(dir.Root()), (std::vector<std::string>{"new.txt", "old.txt"}))
        << "no temporary file is left behind";
}

// The link itself must stay a link while the file it points to gets the new bytes and mode 0600.
TEST(orlWritePrivateFileTest, ALinkKeepsPointingAtTheReplacedFile) {
    TempDirectory dir;
    dir.MakeDir("real");
    dir.WriteFile("real/list.txt", "old\n");
    dir.MakeLink("real/list.txt", "link.txt");

    ASSERT_TRUE(orlWritePrivateFile(dir.At("link.txt"), "new\n", kPrefix));
    EXPECT_TRUE(IsLink(dir.At("link.txt")));
    EXPECT_EQ(ReadBytes(dir.At("real/list.txt")), "new\n");
    EXPECT_EQ(PermissionsOf(dir.At("real/list.txt")), 0600u);
}

TEST(orlWritePrivateFileTest, AFailedWriteLeavesWhatWasThereAndNoPartialFile) {
    TempDirectory dir;
    dir.MakeDir("taken");
    dir.WriteFile("taken/inside.txt", "kept\n");
    dir.WriteFile("plain", "a file, not a directory\n");

    struct Case {
        const char* path;
        const char* why;
    };
    const Case cases[] = {
        {"missing/list.txt", "the directory does not exist"},
        {"plain/list.txt", "the directory is a file"},
        {"taken", "a directory stands at the path"},
        {"", "no name at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // An empty case path stands for an empty wxString, not the temporary directory's root.
        const wxString path = *c.path != '\0' ? dir.At(c.path) : wxString();
        EXPECT_FALSE(orlWritePrivateFile(path, "secret\n", kPrefix));
    }
    // Afterwards the root holds only the two prepared entries, so no failed save left a temporary
    // file behind.
    EXPECT_EQ(NamesIn(dir.Root()), (std::vector<std::string>{"plain", "taken"}));
    EXPECT_EQ(NamesIn(dir.At("taken")), (std::vector<std::string>{"inside.txt"}));
    EXPECT_EQ(ReadBytes(dir.At("taken/inside.txt")), "kept\n");
    EXPECT_EQ(ReadBytes(dir.At("plain")), "a file, not a directory\n");
}

// Runs the writes in a child process after the setup there, so that what the setup changes
// (the user, the limits) stays there; the child's exit code is the number of writes that
// claimed success, or 100 when the setup failed.
int WritesThatSucceeded(const std::function<bool()>& setup, const std::vector<wxString>& paths,
                        const std::string& bytes) {
    // The child ends with _exit, so no stack object it copied from the caller, such as a
    // TempDirectory, is destroyed in the child. Exit codes run from 0 to 255, which is enough for
    // the short path lists passed here.
    const pid_t child = fork();
    if (child == 0) {
        if (!setup()) {
            _exit(100);
        }
        int succeeded = 0;
        for (const wxString& path : paths) {
            succeeded += orlWritePrivateFile(path, bytes, kPrefix) ? 1 : 0;
        }
        _exit(succeeded);
    }
    int status = 0;
    // -1 cannot be an exit status, so it marks a failed fork, a failed wait, or a child ended by a
    // signal.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Tests run as root, whom permissions do not stop: the write runs as the unprivileged user
// "nobody", for whom a directory of mode 0555 is as closed as it is for any user.
bool BecomeNobody() {
    // When the process is not root, nothing is changed and the setup succeeds. The group is set
    // before the user, because once root has been given up setgid would fail.
    return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
}

// The disk fills up in the middle of the write: the system refuses bytes beyond the limit.
bool AcceptOnlyAFewBytes() {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. The 4096-byte limit is far below the 1 MiB written below, so the save must hit it.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

TEST(orlWritePrivateFileTest, ADirectoryThatRefusesTheFileKeepsTheOldFileAndGetsNoPartOfTheNew) {
    struct Case {
        const char* why;
        mode_t directoryMode;
        std::function<bool()> setup;
    };
    const Case cases[] = {
        {"the directory is not writable", 0555, BecomeNobody},
        {"the disk takes only part of the bytes", 0777, AcceptOnlyAFewBytes},
    };
    const std::string bytes(1024 * 1024, 'p');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDirectory dir;
        ASSERT_EQ(chmod(dir.Root().fn_str(), 0755), 0);  // the unprivileged user may look in
        dir.MakeDir("out");
        dir.WriteFile("out/batch.txt", "old\n");
        // The mode is set only after batch.txt exists, so the case's directory mode applies to the
        // save alone.
        ASSERT_EQ(chmod(dir.At("out").fn_str(), c.directoryMode), 0);

        // Neither replacing batch.txt nor creating new.txt may claim success; a failed setup would
        // show up as 100 here, not 0.
        EXPECT_EQ(
            WritesThatSucceeded(c.setup, {dir.At("out/batch.txt"), dir.At("out/new.txt")}, bytes),
            0);
        EXPECT_EQ(NamesIn(dir.At("out")), std::vector<std::string>{"batch.txt"});
        EXPECT_EQ(ReadBytes(dir.At("out/batch.txt")), "old\n");
    }
}

using testsupport::kOtherGroup;
using testsupport::kOtherUser;

// Runs the write in a child process with the steps watched, ended just before the step.
// The child's exit code: WatchedFileSteps::kKilled when it was ended there.
int WriteEndedAt(orlFileStep step, const wxString& path, const std::string& bytes) {
    // With killAt set, the watched steps end the child just before that step. If the step is never
    // reached, the child exits with 0, which the caller's assertion rejects.
    const pid_t child = fork();
    if (child == 0) {
        WatchedFileSteps steps;
        steps.killAt = step;
        orlWritePrivateFile(path, bytes, kPrefix);
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

TEST(orlWritePrivateFileTest, AKillAtAnyStepLeavesTheOldOrTheNewFileWholeAndTheNextSaveTidiesUp) {
    const std::string old = "old 1\nold 2\n";
    const std::string bytes(256 * 1024, 'n');
    const orlFileStep steps[] = {orlFileStep::CreateTemporary, orlFileStep::Write,
                                 orlFileStep::SyncFile, orlFileStep::Rename,
                                 orlFileStep::SyncDirectory};
    for (const orlFileStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        TempDirectory dir;
        dir.WriteFile("notes.txt", "not ours\n");
        dir.WriteFile("batch.txt", old);

        ASSERT_EQ(WriteEndedAt(step, dir.At("batch.txt"), bytes), WatchedFileSteps::kKilled)
            << "the save goes through the step";
        const std::string left = ReadBytes(dir.At("batch.txt"));
        // A partial file of any size fails this check, and the size in the message tells the two
        // whole results apart.
        EXPECT_TRUE(left == old || left == bytes) << left.size() << " bytes";
        if (step == orlFileStep::SyncDirectory) {
            EXPECT_EQ(left, bytes) << "the directory is synced after the rename";
        }

        // The next save into the directory removes what the killed one left behind.
        ASSERT_TRUE(orlWritePrivateFile(dir.At("other.txt"), "again\n", kPrefix));
        EXPECT_EQ(NamesIn(dir.Root()),
                  (std::vector<std::string>{"batch.txt", "notes.txt", "other.txt"}));
    }
}

// Of the five planted files, only the unlocked one with the program's prefix that the test user
// owns is expected to go. The file owned by another user, the locked one, the one with a suffix
// and the one with another program's prefix must all stay.
TEST(orlWritePrivateFileTest, OnlyOurOwnAbandonedTemporaryFilesAreRemoved) {
    TempDirectory dir;
    const char* abandoned = ".tessarin-save-Ab12Cd";
    const char* others = ".tessarin-save-Ef34Gh";
    const char* inUse = ".tessarin-save-Ij56Kl";
    const char* lookalike = ".tessarin-save-Mn78Op.txt";
    const char* anotherProgram = ".other-save-Qr90St";  // another program's own
    for (const char* name : {abandoned, others, inUse, lookalike, anotherProgram}) {
        dir.WriteFile(name, "secret\n");
    }
    ASSERT_EQ(chown(dir.At(others).fn_str(), kOtherUser, kOtherGroup), 0);
    // A save of another process still writing: it holds its file locked.
    const int held = open(dir.At(inUse).fn_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    // The save runs in a child process, a different process from the one that took the lock.
    const int child = fork();
    if (child == 0) {
        _exit(orlWritePrivateFile(dir.At("batch.txt"), "new\n", kPrefix) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Closing the descriptor releases the lock, once the child has finished.
    close(held);

    // The expected names are in sorted order, and the abandoned file is missing from them.
    EXPECT_EQ(NamesIn(dir.Root()),
              (std::vector<std::string>{anotherProgram, others, inUse, lookalike, "batch.txt"}));
}

// Each case builds "target" as a pipe or a character device, either directly or through a link.
// Because stat follows links, the check after the refused save sees that the object at the end is
// still of the same type, and the listing shows nothing was added.
TEST(orlWritePrivateFileTest, SomethingOtherThanAPlainFileIsNeverReplaced) {
    struct Case {
        const char* why;
        std::function<void(const TempDirectory&)> make;
        mode_t type;
    };
    const Case cases[] = {
        {"a pipe",
         [](const TempDirectory& d) { ASSERT_EQ(mkfifo(d.At("target").fn_str(), 0600), 0); },
         S_IFIFO},
        {"a link to a pipe",
         [](const TempDirectory& d) {
             ASSERT_EQ(mkfifo(d.At("pipe").fn_str(), 0600), 0);
             d.MakeLink("pipe", "target");
         },
         S_IFIFO},
        {"a device",
         [](const TempDirectory& d) {
             // mknod of a character device needs the root privilege these tests run with.
             ASSERT_EQ(mknod(d.At("target").fn_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
         },
         S_IFCHR},
        {"a link to a device",
         [](const TempDirectory& d) {
             ASSERT_EQ(mknod(d.At("device").fn_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
             d.MakeLink("device", "target");
         },
         S_IFCHR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDirectory dir;
        c.make(dir);
        const std::vector<std::string> before = NamesIn(dir.Root());

        EXPECT_FALSE(orlWritePrivateFile(dir.At("target"), "secret\n", kPrefix));
        struct stat info {};
        ASSERT_EQ(stat(dir.At("target").fn_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.type);
        EXPECT_EQ(NamesIn(dir.Root()), before);
    }
}

// The kernel's rule for links in shared directories such as /tmp: a link in a sticky
// directory that everyone may write is followed only when it belongs to the directory's owner
// or to the user who follows it, whether it names the file or a directory on its path.
TEST(orlWritePrivateFileTest, ALinkInASharedDirectoryIsFollowedOnlyWhenItsOwnerIsTrusted) {
    // An empty directoryOwner leaves the shared directory with the test user, and an empty
    // linkOwner leaves the link as the test user's own. followed is the expected result of the
    // save.
    struct Case {
        const char* why;
        mode_t directoryMode;
        std::optional<uid_t> directoryOwner;
        std::optional<uid_t> linkOwner;
        bool followed;
    };
    const Case cases[] = {
        {"another user's link in a sticky shared directory", 01777, {}, kOtherUser, false},
        {"the user's own link there", 01777, {}, {}, true},
        {"a link of the directory's owner", 01777, kOtherUser, kOtherUser, true},
        {"another user's link in a shared directory without the sticky bit",
         0777,
         {},
         kOtherUser,
         true},
        {"another user's link in a sticky directory only its owner writes",
         01755,
         {},
         kOtherUser,
         true},
    };
    struct Place {
        const char* link;    // in the shared directory
        const char* target;  // of the link, from there
        const char* saved;   // the name the save is given
    };
    // The link stands either for the file itself or for a directory on the path to it.
    const Place places[] = {
        {"list.txt", "../real/list.txt", "shared/list.txt"},
        {"dir", "../real", "shared/dir/list.txt"},
    };
    for (const Case& c : cases) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(c.why) + ", saved as " + place.saved);
            TempDirectory dir;
            dir.MakeDir("real");
            dir.WriteFile("real/list.txt", "old\n");
            dir.MakeDir("shared");
            const wxString link = wxString("shared/") + place.link;
            dir.MakeLink(place.target, link);
            if (c.linkOwner) {
                ASSERT_EQ(lchown(dir.At(link).fn_str(), *c.linkOwner, kOtherGroup), 0);
            }
            if (c.directoryOwner) {
                ASSERT_EQ(chown(dir.At("shared").fn_str(), *c.directoryOwner, kOtherGroup), 0);
            }
            // The mode is applied last, after any change of ownership.
            ASSERT_EQ(chmod(dir.At("shared").fn_str(), c.directoryMode), 0);

            // When the link is not followed the save must fail, the link must stay a link,
            // real/list.txt must keep its old bytes, and no temporary file may appear in real.
            EXPECT_EQ(orlWritePrivateFile(dir.At(place.saved), "new\n", kPrefix), c.followed);
            EXPECT_TRUE(IsLink(dir.At(link)));
            EXPECT_EQ(ReadBytes(dir.At("real/list.txt")), c.followed ? "new\n" : "old\n");
            EXPECT_EQ(NamesIn(dir.At("real")), std::vector<std::string>{"list.txt"});
        }
    }
}

// The user who follows the link is the process's user, as the system reports it.
TEST(orlWritePrivateFileTest, TheFollowerIsTheUserTheStepsReport) {
    TempDirectory dir;
    dir.MakeDir("real");
    dir.WriteFile("real/list.txt", "old\n");
    dir.MakeDir("shared");
    dir.MakeLink("../real/list.txt", "shared/list.txt");
    ASSERT_EQ(lchown(dir.At("shared/list.txt").fn_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(chmod(dir.At("shared").fn_str(), 01777), 0);

    // The steps report kOtherUser as the process's user, so a link owned by kOtherUser in a sticky
    // 01777 directory counts as the follower's own and is followed.
    WatchedFileSteps steps;
    steps.user = kOtherUser;
    EXPECT_TRUE(orlWritePrivateFile(dir.At("shared/list.txt"), "new\n", kPrefix));
    EXPECT_EQ(ReadBytes(dir.At("real/list.txt")), "new\n");
}

TEST(orlWritePrivateFileTest, ANameAsLongAsTheSystemAllowsCanBeSaved) {
    // For 255, the name is 251 'p' characters followed by ".txt". The listing afterwards shows
    // that only the saved name remains, with no temporary file left beside it.
    for (const std::size_t length : {std::size_t{250}, std::size_t{255}}) {
        SCOPED_TRACE(length);
        TempDirectory dir;
        const wxString name = wxString(length - 4, 'p') + ".txt";
        ASSERT_TRUE(orlWritePrivateFile(dir.At(name), "new\n", kPrefix));
        EXPECT_EQ(ReadBytes(dir.At(name)), "new\n");
        EXPECT_EQ(NamesIn(dir.Root()), std::vector<std::string>{name.utf8_string()});
    }
}

}  // namespace
