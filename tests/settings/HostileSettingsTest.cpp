// Settings files no program of ours wrote: huge, deeply nested, with endless keys, or not
// files at all. Start-up must neither hang nor crash on them, and the exit save must not
// write over them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/codes/orlCharCode.h"
#include "framework/config/orlSettingsFileStore.h"
#include "framework/config/orlSystemConfig.h"
#include "framework/orlLibrary.h"
#include "framework/window/orlDisplayList.h"
#include "framework/window/orlLibraryConfig.h"
#include "framework/window/orlTopLevelWindowBase.h"
#include "settings/MainConfig.h"
#include "support/FixedIdentity.h"
#include "support/TempDirectory.h"
#include "support/TextFiles.h"
#include "support/orlWindowTestSupport.h"

namespace {

std::string CombinationItems(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) {
        text += wxString::Format("[CombinationUseChar/%03d]\n", n).utf8_string();
        text += "Length=" + std::to_string(n % 20 + 1) + "\n";
        text +=
            "AlphabetUpper=1\nAlphabetLower=1\nNumeric=1\nSymbol=0\nSymbolString=!#\n"
            "UseAllKind=1\nFixed=0\nFixedString=\nDictionary=0\nDictionaryMin=3\n"
            "DictionaryMax=6\n";
    }
    return text;
}

// A group `levels` levels deep, with one entry.
std::string NestedGroup(int levels) {
    std::string name = "[";
    for (int i = 1; i < levels; ++i) {
        name += "a/";
    }
    return name + "b]\nx=1\n";
}

// Type, size and first bytes of whatever is at the path, to see that nothing touched it.
struct Snapshot {
    mode_t type = 0;
    off_t size = 0;
    std::string head;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const wxString& path) {
    Snapshot shot;
    struct stat info {};
    if (lstat(path.fn_str(), &info) != 0) {
        return shot;
    }
    shot.type = info.st_mode & S_IFMT;
    shot.size = info.st_size;
    if (S_ISREG(info.st_mode)) {
        const int fd = open(path.fn_str(), O_RDONLY);
        shot.head.resize(64);
        const ssize_t got = read(fd, shot.head.data(), shot.head.size());
        shot.head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        close(fd);
    }
    return shot;
}

class HostileSettingsTest : public testing::Test {
  protected:
    void SetUp() override {
        FixedIdentity::Use("jdoe", "John Doe", "box");
        orlCharCode::Get().Init("English");
        FixedDisplays::Use(OneDisplay());
        orlTopLevelWindowBase::ClearWindowInfoList();
        dir.MakeDir("tools");
        locator.Init("tessarin", dir.At("tools/tessarin"));
    }
    void TearDown() override {
        orlSetIdentity(nullptr);
        orlSetDisplays(nullptr);
        orlTopLevelWindowBase::ClearWindowInfoList();
    }

    // The window's settings start-up ends with: the defaults, then whatever the store gives,
    // with the geometry of the dialogs.
    MainConfig LoadAtStart(const wxString& file) const {
        MainConfig config;
        config.SetDefaults();
        if (auto store = locator.OpenForReading(file)) {
            config.Load(*store);
            orlReadLibraryConfig(*store, orlLibraryName());
        }
        return config;
    }

    TempDirectory dir;
    orlSystemConfig locator;
};

// Readable settings a damaged file would hide if it were read.
const std::string kReadable = "Standard=0\nPluralCreateCount=7\n";

TEST_F(HostileSettingsTest, FilesTakenAsDamagedAreNeitherReadNorWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const TempDirectory&, const wxString&)> make;
    };
    const std::vector<Case> cases = {
        {"50 MB",
         [](const TempDirectory& d, const wxString& path) {
             d.WriteFile(path.AfterLast('/'), kReadable);
             ASSERT_EQ(truncate(path.fn_str(), 50 * 1024 * 1024), 0);
         }},
        {"100,000 combination items",
         [](const TempDirectory& d, const wxString& path) {
             d.WriteFile(path.AfterLast('/'), kReadable + CombinationItems(100000));
         }},
        {"groups nested 10,000 deep",
         [](const TempDirectory& d, const wxString& path) {
             d.WriteFile(path.AfterLast('/'), kReadable + NestedGroup(10000));
         }},
        {"groups nested 500,000 deep",
         [](const TempDirectory& d, const wxString& path) {
             d.WriteFile(path.AfterLast('/'), kReadable + NestedGroup(500000));
         }},
        {"one group level too deep",
         [](const TempDirectory& d, const wxString& path) {
             d.WriteFile(path.AfterLast('/'),
                         kReadable + NestedGroup(orlSystemConfig::kMaxGroupDepth + 1));
         }},
        {"one line a byte too long",
         [](const TempDirectory& d, const wxString& path) {
             d.WriteFile(path.AfterLast('/'),
                         kReadable + "Other=" +
                             std::string(orlSystemConfig::kMaxLineLength - 5, 'v') + "\n");
         }},
        {"one line too many",
         [](const TempDirectory& d, const wxString& path) {
             std::string text = kReadable;
             for (int n = 0; n <= orlSystemConfig::kMaxLines; ++n) {
                 text += "K" + std::to_string(n) + "=1\n";
             }
             d.WriteFile(path.AfterLast('/'), text);
         }},
        {"a picture",
         [](const TempDirectory& d, const wxString& path) {
             d.WriteFile(path.AfterLast('/'),
                         std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20));
         }},
        {"a letter",
         [](const TempDirectory& d, const wxString& path) {
             d.WriteFile(path.AfterLast('/'), kReadable + "Dear John,\nsee you soon.\n");
         }},
        {"text in another encoding than UTF-8",
         [](const TempDirectory& d, const wxString& path) {
             d.WriteFile(path.AfterLast('/'), kReadable + "Name=caf\xe9\n");
         }},
        {"a zero byte",
         [](const TempDirectory& d, const wxString& path) {
             d.WriteFile(path.AfterLast('/'), kReadable + std::string("Name=a\0b\n", 9));
         }},
        {"a pipe", [](const TempDirectory&,
                      const wxString& path) { ASSERT_EQ(mkfifo(path.fn_str(), 0600), 0); }},
        {"a link to an endless device",
         [](const TempDirectory& d, const wxString& path) {
             d.MakeLink("/dev/zero", path.AfterLast('/'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = dir.At(wxString::Format("hostile-%zu.ini", &c - cases.data()));
        c.make(dir, path);
        const Snapshot before = Take(path);

        EXPECT_EQ(orlCheckSettingsFile(path), orlSettingsFileState::Refused);
        EXPECT_FALSE(locator.OpenForReading(path));
        MainConfig defaults;
        defaults.SetDefaults();
        EXPECT_TRUE(LoadAtStart(path).IsEqual(defaults));
        // The exit save gets no store, so it reports instead of replacing the file.
        EXPECT_FALSE(locator.Create(path));
        EXPECT_TRUE(Take(path) == before);
    }
}

TEST_F(HostileSettingsTest, EveryLineOfASettingsFileIsAGroupAnEntryACommentOrBlank) {
    const std::vector<std::string> texts = {
        "",
        "\n\n",
        kReadable,
        "# a comment\n; another\n\n[Main]\n  Key = value with = inside\n\t[Other/Deeper]\n",
        "\xef\xbb\xbf" + kReadable,
        "Name=caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac\r\nOther=1\r\n",
        "Last=1",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        dir.WriteFile("usable.ini", text);
        EXPECT_EQ(orlCheckSettingsFile(dir.At("usable.ini")), orlSettingsFileState::Usable);
    }
}

TEST_F(HostileSettingsTest, TheDepthOfAGroupIsItsLevelsNotItsSlashes) {
    const int most = orlSystemConfig::kMaxGroupDepth;
    const std::string slashes(most + 1, '/');
    std::string levels;  // most levels with room for one more, each named "a"
    for (int i = 1; i < most; ++i) {
        levels += "a/";
    }
    struct Case {
        const char* name;
        std::string header;
        orlSettingsFileState state;
    };
    const Case cases[] = {
        {"many slashes between two levels", "[a" + slashes + "b]", orlSettingsFileState::Usable},
        {"slashes before and after", "[" + slashes + "a" + slashes + "]",
         orlSettingsFileState::Usable},
        {"the most levels", "[" + levels + "b]", orlSettingsFileState::Usable},
        {"the most levels, doubled slashes", "[" + levels + "/b//]", orlSettingsFileState::Usable},
        {"one level more", "[" + levels + "b/c]", orlSettingsFileState::Refused},
        {"an escaped bracket does not end the name", "[" + levels + "b\\]/c]",
         orlSettingsFileState::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.WriteFile("deep.ini", kReadable + c.header + "\nx=1\n");
        EXPECT_EQ(orlCheckSettingsFile(dir.At("deep.ini")), c.state);
    }
}

TEST_F(HostileSettingsTest, LongNamesAndValuesWithinTheLimitsAreReadAndSavedAgain) {
    const std::string longValue(300 * 1024, 'v');
    const std::string text = kReadable + std::string(400 * 1024, 'k') + "=1\n" +
                             "StrengthCheckTestValue=" + longValue + "\n" + "[" +
                             std::string(200 * 1024, 'g') + "]\nx=1\n" +
                             NestedGroup(orlSystemConfig::kMaxGroupDepth);
    ASSERT_LE(text.size(), orlSystemConfig::kMaxFileSize);
    dir.WriteFile("long.ini", text);
    const wxString path = dir.At("long.ini");

    EXPECT_EQ(orlCheckSettingsFile(path), orlSettingsFileState::Usable);
    MainConfig loaded = LoadAtStart(path);
    EXPECT_FALSE(loaded.Standard);
    EXPECT_EQ(loaded.PluralCreateCount, 7);
    // The strength test's page keeps the start of a longer text, and so does the reading.
    const wxString kept = wxString(longValue).Left(MainConfig::kMaxStoredTestValueLength);
    EXPECT_EQ(loaded.StrengthCheckTestValue, kept);

    // The exit save writes over the file and keeps what it did not know.
    loaded.PluralCreateCount = 8;
    {
        auto store = locator.Create(path);
        ASSERT_TRUE(store);
        ASSERT_TRUE(loaded.Save(*store));
        ASSERT_TRUE(store->Flush());
    }
    const MainConfig again = LoadAtStart(path);
    EXPECT_EQ(again.PluralCreateCount, 8);
    EXPECT_EQ(again.StrengthCheckTestValue, kept);
}

// Every value at the longest the windows let it be, in the characters that take the most room
// in the file: whatever the program saves, it reads back as it was.
TEST_F(HostileSettingsTest, TheLargestSettingsTheWindowsAllowAreSavedAndReadBack) {
    const auto wide = [](std::size_t length) {
        return wxString(wxUniChar(0x1F511), length);  // four bytes in UTF-8
    };
    // The printable ASCII characters from the given one on, then the rest: every symbol
    // string takes all of them, in an order of its own.
    const auto printable = [](int first) {
        wxString text;
        for (int n = 0; n < 95; ++n) {
            text += wxUniChar(32 + (first + n) % 95);
        }
        return text;
    };
    MainConfig largest;
    largest.SetDefaults();
    largest.Pools.CapitalLetter = printable(1);
    largest.Pools.SmallLetter = printable(2);
    largest.Pools.Numeric = printable(3);
    largest.StandardUseChar.SymbolString = printable(4);
    UseChar item;
    item.Length = 20;
    item.SymbolString = printable(60);  // backslashes and quotes, which the file escapes
    item.Fixed = true;
    item.FixedString = wide(MainConfig::kMaxFixedStringLength);
    item.Dictionary = true;
    item.DictionaryMin = item.DictionaryMax = MainConfig::kMaxDictionaryLength;
    largest.CombinationUseChar.Add(item, MainConfig::kMaxCombinationItems);
    largest.StrengthCheckTestValue = wide(MainConfig::kMaxStoredTestValueLength);
    for (std::size_t n = 0; n < MainConfig::kMaxSymbolStrings; ++n) {
        largest.SymbolStrings.Add(printable(static_cast<int>(n) + 5));
    }
    for (std::size_t n = 0; n < MainConfig::kMaxFixedStrings; ++n) {
        largest.FixedStrings.Add(wide(MainConfig::kMaxFixedStringLength - n));
    }
    largest.SaveFileName = "/" + wide(MainConfig::kMaxPathLength - 2);
    for (std::size_t n = 0; n < orlTopLevelWindowBase::kMaxWindowInfos; ++n) {
        orlWindowInfo info(wide(orlTopLevelWindowBase::kMaxKeywordLength - n));
        info.Size = wxSize(800, 600);
        orlTopLevelWindowBase::AppendWindowInfo(info);
    }

    const wxString path = dir.At("largest.ini");
    {
        auto store = locator.Create(path);
        ASSERT_TRUE(store);
        ASSERT_TRUE(largest.Save(*store));
        ASSERT_TRUE(orlWriteLibraryConfig(*store, orlLibraryName()));
        ASSERT_TRUE(store->Flush());
    }
    orlTopLevelWindowBase::ClearWindowInfoList();
    EXPECT_EQ(orlCheckSettingsFile(path), orlSettingsFileState::Usable);
    EXPECT_TRUE(LoadAtStart(path).IsEqual(largest));
    ASSERT_EQ(orlTopLevelWindowBase::GetWindowInfoCount(), orlTopLevelWindowBase::kMaxWindowInfos);
    EXPECT_EQ(orlTopLevelWindowBase::GetWindowInfo(0).Keyword,
              wide(orlTopLevelWindowBase::kMaxKeywordLength));
}

// A file that is read but holds much that the program does not use: the settings added to it
// would make a file that is not read again, so the save writes nothing and says why. (The size
// is judged the same way as the lines, below.)
TEST_F(HostileSettingsTest, ASaveThatWouldNotBeReadAgainWritesNothing) {
    // In groups of a thousand: the toolkit's parser slows down with the square of the entries
    // of a group.
    std::string mostLines;
    for (int n = 0; n < orlSystemConfig::kMaxLines; ++n) {
        mostLines +=
            n % 1000 == 0 ? "[Other" + std::to_string(n) + "]\n" : "K" + std::to_string(n) + "=1\n";
    }
    dir.WriteFile("full.ini", mostLines);
    const wxString path = dir.At("full.ini");
    ASSERT_EQ(orlCheckSettingsFile(path), orlSettingsFileState::Usable);
    MainConfig settings;
    settings.SetDefaults();

    auto store = locator.Create(path);
    ASSERT_TRUE(store);
    ASSERT_TRUE(settings.Save(*store));
    EXPECT_FALSE(store->Flush());
    const auto* file = dynamic_cast<const orlSettingsFileStore*>(store.get());
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->WasBeyondLimits());
    EXPECT_TRUE(testsupport::ReadFile(path.utf8_string()) == mostLines) << "left as it was";
}

// What is read, and so what may be written: the most bytes, lines, line length and depth, and
// not one more.
TEST_F(HostileSettingsTest, TheTextReadIsJudgedAtEachLimit) {
    std::string mostBytes;  // in lines of the most bytes
    for (int n = 0; mostBytes.size() < orlSystemConfig::kMaxFileSize; ++n) {
        const std::string key = "K" + std::to_string(n) + "=";
        const std::size_t room = orlSystemConfig::kMaxFileSize - mostBytes.size() - 1;
        const std::size_t line = std::min(room, orlSystemConfig::kMaxLineLength);
        mostBytes += key + std::string(line - key.size(), 'v') + "\n";
    }
    std::string mostLines;
    for (int n = 0; n < orlSystemConfig::kMaxLines; ++n) {
        mostLines += "K=1\n";
    }
    const std::string longestLine = "K=" + std::string(orlSystemConfig::kMaxLineLength - 2, 'v');
    const std::string deepest = NestedGroup(orlSystemConfig::kMaxGroupDepth);
    struct Case {
        const char* name;
        std::string text;
        bool readable;
    };
    const Case cases[] = {
        {"the most bytes", mostBytes, true},
        {"a byte more", "\n" + mostBytes, false},
        {"the most lines", mostLines, true},
        {"a line more", mostLines + "K=1\n", false},
        {"the longest line", longestLine + "\n", true},
        {"the longest line, unended", longestLine, true},
        {"a line a byte longer", longestLine + "v\n", false},
        {"the deepest group", deepest, true},
        {"a level deeper", NestedGroup(orlSystemConfig::kMaxGroupDepth + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orlIsReadableSettingsText(c.text), c.readable);
    }
}

// What the windows keep besides the combination list is held to what they can make as well: a
// longer value is taken as damaged, or, for the strength test's text, kept to its start.
TEST_F(HostileSettingsTest, HistoriesNamesAndWindowRecordsBeyondWhatTheWindowsMakeAreLeftOut) {
    const std::string longestFixed(MainConfig::kMaxFixedStringLength, 'f');
    const std::string longestPath = "/" + std::string(MainConfig::kMaxPathLength - 2, 'p');
    std::string text = "SaveFileName=" + longestPath + "q\n";
    text += "[FixedStrings]\n001=" + longestFixed + "g\n002=" + longestFixed + "\n";
    const std::string longKeyword(orlTopLevelWindowBase::kMaxKeywordLength + 1, 'k');
    const std::size_t stored = orlTopLevelWindowBase::kMaxWindowInfos + 10;
    for (std::size_t n = 1; n <= stored; ++n) {
        text += wxString::Format("[liborl/orlTopLevelWindow/%03zu]\n", n).utf8_string();
        text += "Keyword=" + (n == 1 ? longKeyword : "window " + std::to_string(n)) + "\n";
    }
    dir.WriteFile("long.ini", text);
    const MainConfig loaded = LoadAtStart(dir.At("long.ini"));
    ASSERT_EQ(loaded.FixedStrings.size(), 1u);
    EXPECT_EQ(loaded.FixedStrings[0], wxString(longestFixed));
    EXPECT_EQ(loaded.SaveFileName, MainConfig().SaveFileName);
    ASSERT_EQ(orlTopLevelWindowBase::GetWindowInfoCount(), orlTopLevelWindowBase::kMaxWindowInfos);
    EXPECT_EQ(orlTopLevelWindowBase::GetWindowInfo(0).Keyword, "window 2");

    dir.WriteFile("path.ini", "SaveFileName=" + longestPath + "\n");
    EXPECT_EQ(LoadAtStart(dir.At("path.ini")).SaveFileName, wxString(longestPath));
}

TEST_F(HostileSettingsTest, CombinationItemsBeyondTheMaximumAreLeftOut) {
    const int stored = static_cast<int>(MainConfig::kMaxCombinationItems) + 500;
    dir.WriteFile("many.ini", CombinationItems(stored));
    const MainConfig loaded = LoadAtStart(dir.At("many.ini"));
    ASSERT_EQ(loaded.CombinationUseChar.GetCount(), MainConfig::kMaxCombinationItems);
    // The first ones, in their order.
    for (const std::size_t i : {std::size_t{0}, MainConfig::kMaxCombinationItems - 1}) {
        EXPECT_EQ(loaded.CombinationUseChar[i].Length, (i + 1) % 20 + 1) << i;
    }
}

// An item's values are held to what the item dialog can make; a value beyond is taken as
// damaged and the item keeps its default for it.
TEST_F(HostileSettingsTest, ItemValuesBeyondWhatTheDialogMakesAreTakenAsDamaged) {
    struct Case {
        const char* name;
        std::string fields;
        std::size_t fixedLength;
        int minimum;
        int maximum;
    };
    const UseChar defaults;
    const std::string longest(MainConfig::kMaxFixedStringLength, 'f');
    const Case cases[] = {
        {"the longest fixed text", "FixedString=" + longest + "\n", longest.size(),
         defaults.DictionaryMin, defaults.DictionaryMax},
        {"a fixed text one longer", "FixedString=" + longest + "g\n", 0, defaults.DictionaryMin,
         defaults.DictionaryMax},
        {"a fixed text of sixteen thousand", "FixedString=" + std::string(16000, 'f') + "\n", 0,
         defaults.DictionaryMin, defaults.DictionaryMax},
        {"the longest words", "DictionaryMin=100\nDictionaryMax=100\n", 0, 100, 100},
        {"words one longer", "DictionaryMin=3\nDictionaryMax=101\n", 0, 3,
         std::max(3, defaults.DictionaryMax)},
        {"words of a billion letters", "DictionaryMin=1000000000\nDictionaryMax=1000000000\n", 0,
         defaults.DictionaryMin, defaults.DictionaryMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.WriteFile("item.ini",
                      std::string(kReadable) + "[CombinationUseChar/001]\nFixed=1\n" + c.fields);
        const MainConfig loaded = LoadAtStart(dir.At("item.ini"));
        ASSERT_EQ(loaded.CombinationUseChar.GetCount(), 1u);
        const UseChar& item = loaded.CombinationUseChar[0];
        EXPECT_EQ(item.FixedString.length(), c.fixedLength);
        EXPECT_EQ(item.DictionaryMin, c.minimum);
        EXPECT_EQ(item.DictionaryMax, c.maximum);
    }
}

TEST_F(HostileSettingsTest, ASystemFileThatIsNotAPlainFileGivesNoRedirectWithoutWaiting) {
    ASSERT_EQ(mkfifo(dir.At("tools/orsystem.ini").fn_str(), 0600), 0);
    locator.Init("tessarin", dir.At("tools/tessarin"));
    EXPECT_FALSE(locator.IsFileStore(""));
}

}  // namespace
