/*
 * Exercises the word dictionary end to end by writing word files into a fresh temporary directory,
 * loading them, and checking what the queries report. Words are lowercased and stored once,
 * grouped by length, and reached by length and by an index that runs across lengths. Several tests
 * fork a child so that a hang, a memory limit or a dropped root right cannot harm the test
 * process. The child's exit code carries the result back. The last tests cover the shipped word
 * list and a dictionary that reads its directory only when first asked.
 */
#include "engine/Dictionary.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/PasswordGenerator.h"
#include "support/BuildFacts.h"
#include "support/ChiSquare.h"
#include "support/ProcessFacts.h"
#include "support/Strings.h"
#include "support/TempDirectory.h"

using testsupport::Strings;

namespace {

// Turns each listed path into one relative to the root by removing the root and its slash, then
// sorts the result so that comparisons do not depend on the order GetFiles lists paths in.
std::vector<std::string> SortedFiles(const Dictionary& dictionary, const TempDirectory& dir) {
    std::vector<std::string> files;
    for (const wxString& path : dictionary.GetFiles()) {
        wxString relative = path;
        relative.Replace(dir.Root() + "/", "");
        files.push_back(relative.utf8_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every word of the dictionary, length by length.
std::vector<std::string> AllWords(const Dictionary& dictionary) {
    std::vector<std::string> all;
    // Lengths start at 1 because there is no slot for zero-length words. An empty length yields an
    // empty array, so the loop needs no check on GetWords' result.
    for (std::uint32_t length = 1; length <= dictionary.GetMaxLength(); ++length) {
        wxArrayString words;
        dictionary.GetWords(length, words);
        for (const wxString& w : words) {
            all.push_back(w.utf8_string());
        }
    }
    return all;
}

// Runs the action in a child process that has given up root's right to read anything, and
// returns its exit code (or -1 when it did not exit normally).
int RunUnprivileged(const std::function<int()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        // The group is set before the user, since once the user id is no longer root the process
        // may not change its group. Exit code 100 tells the parent that root could not be given
        // up.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(100);
        }
        _exit(action());
    }
    int status = 0;
    // A failed fork, a failed wait, or a child ended by a signal all come back as -1.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Each test gets its own empty directory and an unloaded dictionary.
class DictionaryTest : public testing::Test {
  protected:
    TempDirectory dir;
    Dictionary dictionary;
};

}  // namespace

TEST_F(DictionaryTest, LoadsTheSampleFile) {
    // The first line "3" must not become a word. "/S" is cut from "Apple", the blank line is
    // skipped and the trailing carriage return is dropped, so the length 5 and 6 checks below come
    // out as expected.
    dir.WriteFile("a.DIC", "3\nApple/S\nbanana\n\nCherry\r\n");
    ASSERT_TRUE(dictionary.Load(dir.Root()));

    EXPECT_EQ(dictionary.GetDirectory(), dir.Root());
    EXPECT_EQ(SortedFiles(dictionary, dir), std::vector<std::string>{"a.DIC"});
    EXPECT_FALSE(dictionary.IsEmpty());
    EXPECT_EQ(dictionary.GetMinLength(), 5u);
    EXPECT_EQ(dictionary.GetMaxLength(), 6u);
    EXPECT_EQ(dictionary.CountWords(5, 6), 3u);
    // A reversed range counts the same as the ordered one. A range reaching past both ends, as
    // with 0 to 100, is limited to the lengths that exist.
    EXPECT_EQ(dictionary.CountWords(6, 5), 3u);
    EXPECT_EQ(dictionary.CountWords(6, 6), 2u);
    EXPECT_EQ(dictionary.CountWords(0, 100), 3u);
    EXPECT_EQ(dictionary.CountWords(7, 9), 0u);
    EXPECT_EQ(AllWords(dictionary), (std::vector<std::string>{"apple", "banana", "cherry"}));

    for (const char* present : {"apple", "APPLE", "Apple", "bAnAnA", "cherry"}) {
        EXPECT_TRUE(dictionary.Contains(present)) << present;
    }
    // The empty string, the skipped first line, the suffix after the slash and a raw line with its
    // carriage return must all be absent. Words longer or shorter than a stored one are absent
    // too.
    for (const char* absent : {"", "3", "s", "apples", "appl", "cherry\r", "Apple/S"}) {
        EXPECT_FALSE(dictionary.Contains(absent)) << absent;
    }
    EXPECT_FALSE(dictionary.Contains(L"appl\u00e9"));
}

TEST_F(DictionaryTest, StoresAWordOnceWhateverItsCaseOrFile) {
    // "Word", "word" and "WORD" fold to one entry, and "other" appears in both files but is
    // counted once, giving one 4-letter and one 5-letter word.
    dir.WriteFile("one.dic", "Word\nword\nother");
    dir.WriteFile("two.dic", "WORD\nother\n");
    ASSERT_TRUE(dictionary.Load(dir.Root()));
    EXPECT_EQ(dictionary.CountWords(4, 5), 2u);
    EXPECT_EQ(AllWords(dictionary), (std::vector<std::string>{"word", "other"}));
}

TEST_F(DictionaryTest, LoadsWordFilesAtAnyDepthAndNothingElse) {
    // Only names ending in ".dic", in any case, are read. A bare "dic", a ".dic.bak", a hidden
    // file and everything under a hidden directory are left out, while a plain subdirectory two
    // levels deep is searched.
    dir.WriteFile("top.dic", "top");
    dir.WriteFile("mixed.Dic", "mixed");
    dir.WriteFile("notes.txt", "notes");
    dir.WriteFile("dic", "bare");
    dir.WriteFile("words.dic.bak", "backup");
    dir.WriteFile(".hidden.dic", "hidden");
    dir.MakeDir("sub");
    dir.MakeDir("sub/deeper");
    dir.WriteFile("sub/deeper/deep.dic", "deep");
    dir.MakeDir(".secret");
    dir.WriteFile(".secret/inside.dic", "secret");

    ASSERT_TRUE(dictionary.Load(dir.Root()));
    EXPECT_EQ(SortedFiles(dictionary, dir),
              (std::vector<std::string>{"mixed.Dic", "sub/deeper/deep.dic", "top.dic"}));
    std::vector<std::string> words = AllWords(dictionary);
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<std::string>{"deep", "mixed", "top"}));
}

TEST_F(DictionaryTest, CountsPerLengthFromOneToTheLongest) {
    std::vector<std::uint32_t> counts{9, 9, 9, 9, 9};
    // On an unloaded dictionary the vector is cleared rather than left with its nines.
    EXPECT_EQ(dictionary.GetCounts(&counts), 0u);
    EXPECT_TRUE(counts.empty());

    dir.WriteFile("w.dic", "ab\nxyz\n");
    ASSERT_TRUE(dictionary.Load(dir.Root()));
    EXPECT_EQ(dictionary.GetCounts(), 2u);
    EXPECT_EQ(dictionary.GetCounts(&counts), 2u);
    // Slot i holds the count for length i + 1: no 1-letter words, "ab" at length 2 and "xyz" at
    // length 3.
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{0, 1, 1}));
}

TEST_F(DictionaryTest, GetWordsSortsByCharacterCodeAndFailsForAnEmptyLength) {
    dir.WriteFile("w.dic", "zeta\nBeta\n1abc\nalfa\n~xyz\nA-Bc\n");
    ASSERT_TRUE(dictionary.Load(dir.Root()));
    wxArrayString words;
    ASSERT_TRUE(dictionary.GetWords(4, words));
    // Lowercased first, then ordered by character code: '1' sorts before 'a', '-' sorts before 'l'
    // so "a-bc" precedes "alfa", and '~' sorts after every letter.
    EXPECT_EQ(Strings(words),
              (std::vector<std::string>{"1abc", "a-bc", "alfa", "beta", "zeta", "~xyz"}));

    for (std::uint32_t length : {0u, 3u, 5u, 1000u}) {
        // The stale entry shows that a failing call also empties the array it was given.
        words.Add("stale");
        EXPECT_FALSE(dictionary.GetWords(length, words)) << length;
        EXPECT_TRUE(words.empty());
    }
}

TEST_F(DictionaryTest, GetWordCountsFromTheFirstLengthUpward) {
    dir.WriteFile("w.dic", "abcde\nfghij\nklmnop\n");
    ASSERT_TRUE(dictionary.Load(dir.Root()));
    EXPECT_EQ(dictionary.GetWord(5, 0).length(), 5u);
    EXPECT_EQ(dictionary.GetWord(5, 1).length(), 5u);
    // The index runs past the two 5-letter words into the next length, so index 2 from length 5 is
    // the only 6-letter word.
    EXPECT_EQ(dictionary.GetWord(5, 2), "klmnop");
    EXPECT_EQ(dictionary.GetWord(6, 0), "klmnop");
    EXPECT_EQ(dictionary.GetWord(1, 2), "klmnop");  // lengths without words are passed over
    // An index past the last word, including the largest unsigned value, yields an empty string
    // rather than wrapping around.
    EXPECT_EQ(dictionary.GetWord(5, 3), "");
    EXPECT_EQ(dictionary.GetWord(7, 0), "");
    EXPECT_EQ(dictionary.GetWord(5, 0xFFFFFFFFu), "");
}

// Indices 0 to count - 1 over a range of two lengths reach every word of the range once, in
// an order that does not change: a uniform index then gives a uniform word.
TEST_F(DictionaryTest, IndicesOverARangeReachEveryWordOnceInAStableOrder) {
    std::string file;
    std::set<std::string> inRange;
    // Ten 4-letter and sixteen 5-letter words fall in the range, 26 in all. The ten 3-letter words
    // lie just outside it and must never be reached.
    for (int i = 0; i < 10; ++i) {
        const std::string four = {'a', 'b', 'c', char('a' + i)};
        const std::string five = {'v', 'w', 'x', 'y', char('a' + i)};
        file += four + "\n" + five + "\nxy" + char('a' + i) + "\n";  // three letters: outside
        inRange.insert(four);
        inRange.insert(five);
    }
    for (int i = 10; i < 16; ++i) {
        const std::string five = {'v', 'w', 'x', 'y', char('a' + i)};
        file += five + "\n";
        inRange.insert(five);
    }
    dir.WriteFile("w.dic", file);
    ASSERT_TRUE(dictionary.Load(dir.Root()));

    const std::uint32_t count = dictionary.CountWords(4, 5);
    ASSERT_EQ(count, 26u);
    std::vector<std::string> byIndex;
    for (std::uint32_t i = 0; i < count; ++i) {
        byIndex.push_back(dictionary.GetWord(4, i).utf8_string());
    }
    EXPECT_EQ(std::set<std::string>(byIndex.begin(), byIndex.end()), inRange);
    // A second pass over the same indices must give the same words in the same places.
    for (std::uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(dictionary.GetWord(4, i).utf8_string(), byIndex[i]);
    }

    // Drawn the way the generator draws, every word comes up equally often.
    PasswordGenerator gen;
    gen.Seed();
    std::map<std::string, double> drawn;
    const int draws = 130000;
    for (int i = 0; i < draws; ++i) {
        // Only an upper bound of count - 1 is passed, yet all 26 words must appear. So GetRandom
        // must be able to return 25, and each index maps onto exactly one word.
        ++drawn[dictionary.GetWord(4, gen.GetRandom(count - 1)).utf8_string()];
    }
    ASSERT_EQ(drawn.size(), 26u);
    std::vector<double> observed;
    for (const auto& [word, n] : drawn) {
        observed.push_back(n);
    }
    // With 130000 draws each word is expected 5000 times. The degrees of freedom are 26 categories
    // less one.
    EXPECT_LT(chisquare::Statistic(observed, std::vector<double>(26, draws / 26.0)),
              chisquare::Critical(25));
}

TEST_F(DictionaryTest, ReloadingForgetsWordsAndFilesThatAreGone) {
    dir.WriteFile("keep.dic", "keeper");
    dir.WriteFile("gone.dic", "goner\nlongest-word");
    ASSERT_TRUE(dictionary.Load(dir.Root()));
    ASSERT_TRUE(dictionary.Contains("goner"));
    // "longest-word" has 12 characters.
    ASSERT_EQ(dictionary.GetMaxLength(), 12u);

    ASSERT_EQ(unlink(dir.At("gone.dic").fn_str()), 0);
    // After the file is removed, a second Load on the same dictionary must drop its words and its
    // entry in the file list. The lengths shrink to those of "keeper" alone.
    ASSERT_TRUE(dictionary.Load(dir.Root()));
    EXPECT_FALSE(dictionary.Contains("goner"));
    EXPECT_TRUE(dictionary.Contains("keeper"));
    EXPECT_EQ(dictionary.GetMaxLength(), 6u);
    EXPECT_EQ(dictionary.GetMinLength(), 6u);
    EXPECT_EQ(SortedFiles(dictionary, dir), std::vector<std::string>{"keep.dic"});
}

TEST_F(DictionaryTest, AMissingDirectoryGivesAnEmptyDictionary) {
    dir.WriteFile("w.dic", "word");
    ASSERT_TRUE(dictionary.Load(dir.Root()));
    // A failed load still clears the earlier words and files but remembers the directory it was
    // given. Only Clear forgets the directory.
    EXPECT_FALSE(dictionary.Load(dir.At("missing")));
    EXPECT_TRUE(dictionary.IsEmpty());
    EXPECT_EQ(dictionary.GetMinLength(), 0u);
    EXPECT_EQ(dictionary.GetMaxLength(), 0u);
    EXPECT_EQ(dictionary.CountWords(1, 64), 0u);
    EXPECT_FALSE(dictionary.Contains("word"));
    EXPECT_TRUE(dictionary.GetFiles().empty());
    EXPECT_EQ(dictionary.GetDirectory(), dir.At("missing"));

    dictionary.Clear();
    EXPECT_TRUE(dictionary.GetDirectory().empty());
}

// Files that cannot be read are listed and make the load fail; every good file still loads.
TEST_F(DictionaryTest, UnusableFilesAreListedAndFailTheLoadButTheRestLoads) {
    dir.WriteFile("good.dic", "good\n");
    dir.WriteFile("empty.dic", "");
    std::string binary;
    // A fixed stream of byte values that is not text, used to check that whatever the loader keeps
    // from it is printable ASCII or a tab.
    for (int i = 0; i < 4096; ++i) {
        binary += static_cast<char>((i * 7919) % 256);
    }
    dir.WriteFile("binary.dic", binary);
    // A 5,000,000-character line must not yield a word longer than 64 characters, and it must not
    // swallow the "fine" line that follows it.
    dir.WriteFile("huge-line.dic", std::string(5'000'000, 'q') + "\nfine\n");
    ASSERT_TRUE(dictionary.Load(dir.Root()));  // all of these are readable
    EXPECT_TRUE(dictionary.Contains("good"));
    EXPECT_TRUE(dictionary.Contains("fine"));
    EXPECT_LE(dictionary.GetMaxLength(), 64u);
    for (const std::string& word : AllWords(dictionary)) {
        for (const char c : word) {
            EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == '\t') << int(c);
        }
    }

    // A pipe where a word file was expected must not stall the load.
    ASSERT_EQ(mkfifo(dir.At("pipe.dic").fn_str(), 0600), 0);
    // Each of these calls fails, yet the path is still added to the file list, and the words
    // loaded before stay loaded.
    EXPECT_FALSE(dictionary.LoadFile(dir.At("pipe.dic")));
    // Gone between listing and reading, or a directory under a word file's name.
    EXPECT_FALSE(dictionary.LoadFile(dir.At("vanished.dic")));
    dir.MakeDir("folder.dic");
    EXPECT_FALSE(dictionary.LoadFile(dir.At("folder.dic")));
    const wxArrayString& files = dictionary.GetFiles();
    for (const char* tried : {"pipe.dic", "vanished.dic", "folder.dic"}) {
        EXPECT_NE(files.Index(dir.At(tried)), wxNOT_FOUND) << tried;
    }
    EXPECT_TRUE(dictionary.Contains("good"));
}

// Pipes and devices under a word file's name are no word files: they are passed over, and
// neither waits for a writer nor reads forever.
TEST_F(DictionaryTest, PipesAndDevicesNamedLikeWordFilesArePassedOverWithoutWaiting) {
    dir.WriteFile("good.dic", "good\n");
    ASSERT_EQ(mkfifo(dir.At("pipe.dic").fn_str(), 0600), 0);
    dir.MakeDir("sub");
    ASSERT_EQ(mkfifo(dir.At("sub/deeper.dic").fn_str(), 0600), 0);
    // The links point at devices that never reach end of file. Reading them would not end.
    dir.MakeLink("/dev/zero", "zero.dic");
    dir.MakeLink("/dev/urandom", "sub/random.dic");

    // First in a child that an alarm ends, so that a load that hangs fails instead.
    const pid_t child = fork();
    if (child == 0) {
        // If the load hangs, the alarm kills the child, so WIFEXITED is false and the test fails
        // instead of waiting.
        alarm(30);
        Dictionary probe;
        _exit(probe.Load(dir.Root()) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the load did not end";

    // Pipes and devices found while walking the directory are skipped without failing the load and
    // are not listed. This differs from LoadFile on a pipe above.
    EXPECT_TRUE(dictionary.Load(dir.Root()));
    EXPECT_EQ(SortedFiles(dictionary, dir), std::vector<std::string>{"good.dic"});
    EXPECT_EQ(AllWords(dictionary), std::vector<std::string>{"good"});
}

TEST_F(DictionaryTest, AFileOfMoreThanFourGibibytesIsRefusedWithoutReadingIt) {
    dir.WriteFile("good.dic", "good\n");
    {
        const int fd = open(dir.At("big.dic").fn_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // The length is one byte over 2^32, so only the size is past the limit. The refusal comes
        // before any content is read.
        ASSERT_EQ(ftruncate(fd, (off_t{1} << 32) + 1), 0);  // sparse: takes no space
        close(fd);
    }
    EXPECT_FALSE(dictionary.Load(dir.Root()));
    EXPECT_TRUE(dictionary.Contains("good"));
    EXPECT_NE(dictionary.GetFiles().Index(dir.At("big.dic")), wxNOT_FOUND);
}

// A word file is read a piece at a time: one far larger than the memory the load may take
// (here 256 MiB, most of it one line of NUL bytes) loads the words around it.
TEST_F(DictionaryTest, AWordFileLargerThanTheMemoryALoadMayTakeStillLoads) {
    if (testsupport::UnderAddressChecker()) {
        GTEST_SKIP() << "the address checker reserves more memory than the limit allows";
    }
    // 2^28 bytes, which is 256 MiB.
    constexpr off_t kSize = off_t{1} << 28;
    {
        const int fd = open(dir.At("large.dic").fn_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const std::string first = "First\n";
        const std::string last = "\nlast\n";
        // Only the first and last lines are written. The unwritten middle reads back as NUL bytes,
        // forming one line between "First" and "last".
        ASSERT_EQ(pwrite(fd, first.data(), first.size(), 0), off_t(first.size()));
        ASSERT_EQ(pwrite(fd, last.data(), last.size(), kSize - off_t(last.size())),
                  off_t(last.size()));
        close(fd);
    }
    const wxString path = dir.At("large.dic");
    const pid_t child = fork();
    if (child == 0) {
        // The address space the process has now and a quarter of that file more.
        long pages = 0;
        // The first field of statm is the process's total size in pages. Adding a quarter of the
        // file, 64 MiB, sets an address-space limit that the whole file cannot fit into.
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(kSize) / 4);
        const rlimit bound{limit, limit};
        if (setrlimit(RLIMIT_AS, &bound) != 0) {
            _exit(100);
        }
        try {
            Dictionary probe;
            const bool loaded = probe.LoadFile(path);
            // Exit 0 needs both words, lowercased, and nothing else. The NUL line must not add a
            // third word. Exit 2 marks an allocation failure and 1 any other wrong result.
            _exit(loaded && probe.Contains("first") && probe.Contains("last") &&
                          probe.GetCounts() == 2
                      ? 0
                      : 1);
        } catch (const std::bad_alloc&) {
            _exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the load did not end normally";
    ASSERT_NE(WEXITSTATUS(status), 100) << "cannot limit the memory";
    EXPECT_NE(WEXITSTATUS(status), 2) << "the load ran out of memory";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the words around the large line are missing";
}

TEST_F(DictionaryTest, ALinkBackToAParentIsFollowedOnlyOnce) {
    dir.WriteFile("top.dic", "top");
    dir.MakeDir("sub");
    dir.WriteFile("sub/inner.dic", "inner");
    // Each of the three links leads back to a directory already being walked: "up" and "root" to
    // the root, "self" to "sub". The walk must visit each real directory once, so every file is
    // listed once.
    dir.MakeLink("..", "sub/up");
    dir.MakeLink(".", "sub/self");
    dir.MakeLink(dir.Root(), "sub/root");

    ASSERT_TRUE(dictionary.Load(dir.Root()));
    EXPECT_EQ(SortedFiles(dictionary, dir), (std::vector<std::string>{"sub/inner.dic", "top.dic"}));
    EXPECT_TRUE(dictionary.Contains("inner"));
    EXPECT_TRUE(dictionary.Contains("top"));
}

TEST_F(DictionaryTest, UnreadableFilesAndDirectoriesFailTheLoadButTheRestLoads) {
    // The root is opened to everyone so that the unprivileged child can enter it. The chmod calls
    // set access on each path the child will try.
    ASSERT_EQ(chmod(dir.Root().fn_str(), 0755), 0);
    dir.WriteFile("good.dic", "good\n");
    dir.WriteFile("locked.dic", "locked\n");
    ASSERT_EQ(chmod(dir.At("locked.dic").fn_str(), 0), 0);
    dir.MakeDir("closed");
    dir.WriteFile("closed/inside.dic", "inside\n");
    ASSERT_EQ(chmod(dir.At("closed").fn_str(), 0), 0);
    dir.MakeDir("open");
    dir.WriteFile("open/fine.dic", "fine\n");
    ASSERT_EQ(chmod(dir.At("open").fn_str(), 0755), 0);
    for (const char* f : {"good.dic", "open/fine.dic"}) {
        ASSERT_EQ(chmod(dir.At(f).fn_str(), 0644), 0);
    }

    const wxString root = dir.Root();
    const wxString locked = dir.At("locked.dic");
    const wxString closed = dir.At("closed");
    const int result = RunUnprivileged([&] {
        Dictionary d;
        const bool loaded = d.Load(root);
        // Each check sets its own bit so that one exit code carries all seven results back.
        return (loaded ? 1 : 0) | (d.Contains("good") ? 2 : 0) | (d.Contains("fine") ? 4 : 0) |
               (d.Contains("locked") || d.Contains("inside") ? 8 : 0) |
               (d.GetFiles().Index(locked) != wxNOT_FOUND ? 16 : 0) |
               (d.LoadDirectory(closed) ? 32 : 0) | (d.LoadFile(locked) ? 64 : 0);
    });
    // 100 also comes back when root could not be given up, and -1 when the child did not exit
    // normally.
    ASSERT_NE(result, 100) << "cannot give up root";
    EXPECT_EQ(result & 1, 0) << "the load must fail";
    EXPECT_EQ(result & 2, 2) << "good.dic must load";
    EXPECT_EQ(result & 4, 4) << "open/fine.dic must load";
    EXPECT_EQ(result & 8, 0) << "nothing unreadable can load";
    EXPECT_EQ(result & 16, 16) << "the unreadable file is listed";
    EXPECT_EQ(result & 32, 0) << "an unreadable directory fails on its own";
    EXPECT_EQ(result & 64, 0) << "an unreadable file fails on its own";
}

// The word list the program ships: plain ASCII lines, possessives included.
TEST(DefaultDictionary, LoadsIntoASensibleWordSet) {
    Dictionary dictionary;
    ASSERT_TRUE(dictionary.Load(buildfacts::kDefaultDictionaryDir));
    const std::uint32_t total = dictionary.GetCounts();
    // The shipped list must hold between 90000 and 110000 distinct words, at least one of them a
    // single letter, and none longer than 30.
    EXPECT_GT(total, 90000u);
    EXPECT_LT(total, 110000u);
    EXPECT_EQ(dictionary.GetMinLength(), 1u);
    EXPECT_LE(dictionary.GetMaxLength(), 30u);
    for (const char* word : {"apple", "Password", "aaron's", "zebra"}) {
        EXPECT_TRUE(dictionary.Contains(word)) << word;
    }
    // A string of letters that is not a word must be absent, so the list cannot simply accept
    // everything.
    EXPECT_FALSE(dictionary.Contains("xqzvt"));
}

// A dictionary left to load when used reads its directory at the first question, not before:
// a word file put there in between is in it, whichever question comes first.
TEST(DictionaryLoadWhenUsedTest, ReadsTheDirectoryAtTheFirstQuestion) {
    // Each entry is a different first question. Every one of them must trigger the read and must
    // see both words written after LoadWhenUsed was called.
    const std::vector<std::pair<const char*, std::function<void(const Dictionary&)>>> questions = {
        {"Contains", [](const Dictionary& d) { EXPECT_TRUE(d.Contains("Lamp")); }},
        {"CountWords", [](const Dictionary& d) { EXPECT_EQ(d.CountWords(4, 4), 2u); }},
        {"GetWord", [](const Dictionary& d) { EXPECT_EQ(d.GetWord(4, 1), "desk"); }},
        {"GetCounts", [](const Dictionary& d) { EXPECT_EQ(d.GetCounts(), 2u); }},
        {"GetFiles", [](const Dictionary& d) { EXPECT_EQ(d.GetFiles().size(), 1u); }},
        {"IsEmpty", [](const Dictionary& d) { EXPECT_FALSE(d.IsEmpty()); }},
        {"GetMinLength", [](const Dictionary& d) { EXPECT_EQ(d.GetMinLength(), 4u); }},
    };
    for (const auto& [name, ask] : questions) {
        SCOPED_TRACE(name);
        // A fresh directory and dictionary per question, so that a read set off by one question
        // cannot hide a missing read in the next.
        TempDirectory dir;
        Dictionary dictionary;
        dictionary.LoadWhenUsed(dir.Root());
        // LoadWhenUsed records the directory at once, though the files are not read yet.
        EXPECT_EQ(dictionary.GetDirectory(), dir.Root());
        dir.WriteFile("words.dic", "lamp\ndesk\n");
        ask(dictionary);
        dir.WriteFile("more.dic", "moon\n");
        // "more.dic" was written after the first question, so only "lamp" and "desk" are counted.
        // The directory was read once, not before each question.
        EXPECT_EQ(dictionary.CountWords(1, 64), 2u) << "read once, at the first question";
        EXPECT_TRUE(dictionary.Load(dir.Root()));
        EXPECT_EQ(dictionary.CountWords(1, 64), 3u) << "a load reads again";
    }
}
