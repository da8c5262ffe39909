/*
 * Tests the settings object MainConfig: its defaults, its save to and load from in-memory and
 * on-disk stores, the checks Load applies to stored values, its two histories, its equality and
 * the values derived from it. The fixture fixes the identity, the character code, the displays and
 * the window list before each test, because the defaults and the saved layout depend on them, and
 * TearDown resets the same globals afterwards. Defaults, LoadedFrom and SavedText are the shared
 * helpers: a load always starts from SetDefaults and layers one store over it. FullyPopulated
 * moves every field off its default, so a field that Save, Load or operator== misses shows up.
 */
#include "settings/MainConfig.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/fileconf.h>
#include <wx/log.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/SymbolStrings.h"
#include "framework/codes/orlCharCode.h"
#include "framework/config/orlSystemConfig.h"
#include "framework/orlFonts.h"
#include "framework/window/orlDisplayList.h"
#include "framework/window/orlLibraryConfig.h"
#include "framework/window/orlTopLevelWindowBase.h"
#include "support/BuildFacts.h"
#include "support/CountingLog.h"
#include "support/FixedIdentity.h"
#include "support/MemoryStore.h"
#include "support/TempDirectory.h"
#include "support/orlWindowTestSupport.h"

namespace {

// The stored fonts, by their keys.
const std::pair<const char*, wxFont MainConfig::*> kStoredFonts[] = {
    {"OnePasswordFont", &MainConfig::OnePasswordFont},
    {"PluralPasswordFont", &MainConfig::PluralPasswordFont},
    {"CombinationListFont", &MainConfig::CombinationListFont},
};

class MainConfigTest : public testing::Test {
  protected:
    void SetUp() override {
        // The first and third values given here appear as the last two lines of the default
        // strength-check sample list, so tests that compare with those defaults depend on this
        // call.
        FixedIdentity::Use("jdoe", "John Doe", "box");
        orlCharCode::Get().Init("English");
        FixedDisplays::Use(OneDisplay());
        // Clearing the window list keeps dialog geometry that one test reads out of the layout
        // that another test saves.
        orlTopLevelWindowBase::ClearWindowInfoList();
    }
    // Resets the same globals that SetUp set, so that no test inherits another test's identity,
    // displays or windows.
    void TearDown() override {
        orlSetIdentity(nullptr);
        orlSetDisplays(nullptr);
        orlTopLevelWindowBase::ClearWindowInfoList();
    }

    // Every comparison with "the defaults" uses a config built this way. Load changes only the
    // keys a store holds, so loads must start from this object.
    static MainConfig Defaults() {
        MainConfig config;
        config.SetDefaults();
        return config;
    }

    // The settings read from the bytes of a settings file over the defaults.
    static MainConfig LoadedFrom(const std::string& bytes) {
        wxLogNull quiet;  // a damaged file is read without complaint
        auto store = memorystore::FromBytes(bytes);
        // Starting from the defaults means that keys which are absent or rejected leave default
        // values, and the test cases compare against those.
        MainConfig config = Defaults();
        config.Load(*store);
        return config;
    }

    // Saves into an empty memory store and returns its text. EXPECT_TRUE records a failed save but
    // still returns the text, so the failure can be inspected.
    static wxString SavedText(const MainConfig& config) {
        auto store = memorystore::FromText("");
        EXPECT_TRUE(config.Save(*store));
        return memorystore::ToText(*store);
    }
};

// Settings with every field away from its default.
MainConfig FullyPopulated() {
    // The values exercise the text format: an embedded newline and leading space in the sample
    // list, a backslash and quote in a symbol string, and spaces at both ends of a fixed string.
    MainConfig c;
    c.SetDefaults();
    c.MainPosition = wxPoint(120, 80);
    c.Standard = false;
    c.NonShow = true;
    c.OnePasswordFont = wxFont(wxFontInfo(18).Family(wxFONTFAMILY_MODERN).FaceName("Monospace"));
    c.PluralPasswordFont = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_MODERN).FaceName("Monospace"));
    c.CombinationListFont =
        wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS).FaceName("Sans").Bold());
    c.PreferencePage = 3;
    c.DeterSimplePassword = false;
    c.StrengthCheckLevel = 1;
    c.StrengthCheckTestValue = "abc\n 123\n";
    c.PluralCreate = true;
    c.PluralCreateCount = 250;
    c.PermitDuplication = true;
    c.Pools.CapitalLetter = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    c.Pools.SmallLetter = "abcdefghijkmnopqrstuvwxyz";
    c.Pools.Numeric = "23456789";
    // Histories keep the newest entry first, so after these two calls SymbolStrings[0] is the
    // backslash-quote string. The round-trip test checks this.
    c.AddSymbolHistory("#$%");
    c.AddSymbolHistory("\\\"=");
    // In the same way, " two words " ends up as FixedStrings[0].
    c.AddFixedHistory("-");
    c.AddFixedHistory(" two words ");
    c.StandardUseChar.Length = 16;
    c.StandardUseChar.Symbol = false;
    c.StandardUseChar.SymbolString = "!?";
    // Three combination records of different kinds: a dictionary word of 4 to 6 letters, the fixed
    // text "-", and three characters with upper case, lower case and symbols turned off.
    UseChar word;
    word.Dictionary = true;
    word.DictionaryMin = 4;
    word.DictionaryMax = 6;
    UseChar dash;
    dash.Fixed = true;
    dash.FixedString = "-";
    UseChar digits;
    digits.Length = 3;
    digits.AlphabetUpper = digits.AlphabetLower = digits.Symbol = false;
    // Three entries make the list long enough that the equality test can change the record at
    // index 1.
    c.CombinationUseChar.Add(word);
    c.CombinationUseChar.Add(dash);
    c.CombinationUseChar.Add(digits);
    c.BeepOnCreate = false;
    c.BeepOnCopy = false;
    c.SaveFileName = "/home/jdoe/passwords.txt";
    c.ClearClipboard = true;
    c.ClearClipboardSeconds = 45;
    return c;
}

// Reads the bytes in binary mode, so line endings stay as stored, then decodes them as UTF-8. A
// file that cannot be opened gives an empty string.
wxString ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return wxString::FromUTF8(text.str());
}

}  // namespace

TEST_F(MainConfigTest, DefaultsAreTheDocumentedValues) {
    const MainConfig c = Defaults();
    EXPECT_EQ(c.MainPosition, wxDefaultPosition);
    EXPECT_TRUE(c.Standard);
    EXPECT_FALSE(c.NonShow);
    EXPECT_EQ(c.PreferencePage, 0);
    EXPECT_TRUE(c.DeterSimplePassword);
    EXPECT_EQ(c.StrengthCheckLevel, 2);
    EXPECT_FALSE(c.PluralCreate);
    EXPECT_EQ(c.PluralCreateCount, 100);
    EXPECT_FALSE(c.PermitDuplication);
    EXPECT_EQ(c.Pools.CapitalLetter, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(c.Pools.SmallLetter, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(c.Pools.Numeric, "0123456789");
    EXPECT_TRUE(c.SymbolStrings.empty());
    EXPECT_TRUE(c.FixedStrings.empty());
    EXPECT_EQ(c.StandardUseChar, UseChar());
    EXPECT_EQ(c.CombinationUseChar.GetCount(), 0u);
    EXPECT_TRUE(c.BeepOnCreate);
    EXPECT_TRUE(c.BeepOnCopy);
    EXPECT_EQ(c.DictionaryDirectoryName, "dict");
    EXPECT_TRUE(c.SaveFileName.empty());
    EXPECT_FALSE(c.ClearClipboard);
    EXPECT_EQ(c.ClearClipboardSeconds, 30);
    // Passwords are shown in the monospaced face at the desktop's size, the one password half
    // as large again; the combination list keeps the list font.
    ASSERT_TRUE(c.PluralPasswordFont.IsOk());
    EXPECT_TRUE(c.PluralPasswordFont.IsFixedWidth());
    EXPECT_TRUE(c.OnePasswordFont.IsFixedWidth());
    EXPECT_EQ(c.PluralPasswordFont.GetPointSize(), orlGetGuiFont().GetPointSize());
    EXPECT_EQ(c.OnePasswordFont.GetPointSize(), c.PluralPasswordFont.GetPointSize() * 3 / 2);
    EXPECT_EQ(c.CombinationListFont, orlGetGuiFont());

    EXPECT_EQ(c.StrengthCheckTestValue,
              "12\n123\n135\n134\n7890123\n7891234\n7612345\nabcbb\nabcbc\nabcbcd\nabcde\n"
              "ab'cde\nxyzabc\nvqoldf\ntolmar\nramlot\nq,ZELT\ntessarin\nPassword\n#Password\n"
              "PasswordT\n-Password-\nPass--word\nPa$$w0rd\njdoe\nbox\n");
    // Without names from the platform the sample list simply ends earlier.
    FixedIdentity::Use("", "", "");
    // With empty identity values those two trailing lines are left out, so the list ends at the
    // last fixed sample.
    EXPECT_TRUE(MainConfig::GetDefaultStrengthCheckTestValue().EndsWith("Pa$$w0rd\n"));
}

TEST_F(MainConfigTest, StoredLayoutMatchesTheGoldenFile) {
    // FullyPopulated makes sure every key appears in the golden text, not just the keys whose
    // values differ from the defaults.
    MainConfig c = FullyPopulated();
    // The golden file also holds the geometry of one dialog.
    orlTopLevelWindowBase::ClearWindowInfoList();
    auto withWindow = memorystore::FromText(
        "[liborl/orlTopLevelWindow/001]\nKeyword=Preferences\nMaximized=0\nIconized=0\n"
        "[liborl/orlTopLevelWindow/001/PosMargin]\nX=40\nY=70\n"
        "[liborl/orlTopLevelWindow/001/Size]\nWidth=520\nHeight=400\n");
    // Reading under the "liborl" prefix registers the dialog, and orlWriteLibraryConfig writes it
    // back later.
    ASSERT_TRUE(orlReadLibraryConfig(*withWindow, "liborl"));
    // As the program saves: the settings, then the framework's own.
    auto store = memorystore::FromText("");
    ASSERT_TRUE(c.Save(*store));
    ASSERT_TRUE(orlWriteLibraryConfig(*store, "liborl"));
    const wxString saved = memorystore::ToText(*store);
    // When the variable is set, the current output becomes the golden file and the test is
    // skipped. That run therefore cannot fail, and the next run compares against the new file.
    if (getenv("TESSARIN_WRITE_GOLDEN")) {  // to renew the file after a deliberate change
        std::ofstream(buildfacts::kSettingsGolden, std::ios::binary) << saved.utf8_string();
        GTEST_SKIP() << "golden file written";
    }
    const wxString golden = ReadTextFile(buildfacts::kSettingsGolden);
    // Fails with a clear message when the golden file is missing or empty, instead of printing the
    // whole saved text as a mismatch.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(saved, golden);
}

TEST_F(MainConfigTest, SavedSettingsLoadBackEqual) {
    const MainConfig saved = FullyPopulated();
    auto store = memorystore::FromText("");
    ASSERT_TRUE(saved.Save(*store));
    // Parsing the written text into a fresh store shows that the text itself carries every value,
    // not only the entries held in the first store.
    auto reread = memorystore::FromText(memorystore::ToText(*store));
    MainConfig loaded = Defaults();
    loaded.Load(*reread);
    // All three comparison forms are checked, so IsEqual, == and != must agree.
    EXPECT_TRUE(loaded.IsEqual(saved));
    EXPECT_TRUE(loaded == saved);
    EXPECT_FALSE(loaded != saved);
    EXPECT_EQ(loaded.StrengthCheckTestValue, "abc\n 123\n");
    EXPECT_EQ(loaded.SymbolStrings[0], "\\\"=");
    EXPECT_EQ(loaded.FixedStrings[0], " two words ");

    // The default sample lines hold dollar signs and quotes.
    const MainConfig defaults = Defaults();
    auto again = memorystore::FromText(SavedText(defaults));
    MainConfig reloaded;
    reloaded.SetDefaults();
    // Clearing the list before Load means equality can only hold if Load restores the whole
    // default sample text, dollar signs and quotes included, from the saved file.
    reloaded.StrengthCheckTestValue.clear();
    reloaded.Load(*again);
    EXPECT_TRUE(reloaded == defaults);
}

TEST_F(MainConfigTest, AStoreWithOneKeyChangesOnlyThatSetting) {
    MainConfig expected = Defaults();
    expected.Standard = false;
    // A single key at the top level changes Standard and nothing else. The empty store below
    // leaves the defaults untouched.
    EXPECT_TRUE(LoadedFrom("Standard=0\n") == expected);
    EXPECT_TRUE(LoadedFrom("") == Defaults());
}

TEST_F(MainConfigTest, UnusableValuesLeaveTheDefaults) {
    struct Case {
        const char* what;
        const char* text;
        std::function<void(const MainConfig&)> check;
    };
    // Each case is loaded over the defaults, and SCOPED_TRACE puts its name on any failure. Values
    // are checked key by key: a rejected key keeps its default while other keys in the same text
    // still load. A check level of 3 and a batch size of 1001 or one past 32 bits are rejected.
    // Garbage lines, a header of brackets and a repeated key do not stop the load. An invalid
    // UTF-8 value does not stop the BeepOnCopy line after it. The main window position is not
    // clamped to the displays.
    const Case cases[] = {
        {"pool filtered", "CapitalLetter=AABC\tD\n",
         [](const MainConfig& c) { EXPECT_EQ(c.Pools.CapitalLetter, "ABCD"); }},
        {"pool of tabs only", "CapitalLetter=\t\t\n",
         [](const MainConfig& c) {
             // Filtering removes the tabs and leaves nothing, so the default pool stays. In the
             // case before this one, the repeated A and the tab are dropped from "AABC\tD", giving
             // "ABCD".
             EXPECT_EQ(c.Pools.CapitalLetter, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
         }},
        {"check level out of range", "StrengthCheckLevel=3\n",
         [](const MainConfig& c) { EXPECT_EQ(c.StrengthCheckLevel, 2); }},
        {"batch size out of range", "PluralCreateCount=1001\n",
         [](const MainConfig& c) { EXPECT_EQ(c.PluralCreateCount, 100); }},
        {"batch size beyond 32 bits", "PluralCreateCount=4294967396\n",
         [](const MainConfig& c) { EXPECT_EQ(c.PluralCreateCount, 100); }},
        {"clearing time below five seconds", "ClearClipboard=1\nClearClipboardSeconds=4\n",
         [](const MainConfig& c) {
             // ClearClipboard=1 from the same text applies even though 4 seconds is rejected. The
             // case after this one shows the upper bound: 301 is rejected too.
             EXPECT_TRUE(c.ClearClipboard);
             EXPECT_EQ(c.ClearClipboardSeconds, 30);
         }},
        {"clearing time above five minutes", "ClearClipboardSeconds=301\n",
         [](const MainConfig& c) { EXPECT_EQ(c.ClearClipboardSeconds, 30); }},
        {"length not a number", "[StandardUseChar]\nLength=abc\nNumeric=0\n",
         [](const MainConfig& c) {
             // Length=abc is rejected and keeps 10, while Numeric=0 in the same group is still
             // read.
             EXPECT_EQ(c.StandardUseChar.Length, 10u);
             EXPECT_FALSE(c.StandardUseChar.Numeric);
         }},
        {"length 25", "[StandardUseChar]\nLength=25\n",
         [](const MainConfig& c) { EXPECT_EQ(c.StandardUseChar.Length, 10u); }},
        {"dictionary range swapped", "[StandardUseChar]\nDictionaryMin=9\nDictionaryMax=4\n",
         [](const MainConfig& c) {
             // A minimum above the maximum is swapped, not discarded: 9 and 4 are stored as 4 and
             // 9.
             EXPECT_EQ(c.StandardUseChar.DictionaryMin, 4);
             EXPECT_EQ(c.StandardUseChar.DictionaryMax, 9);
         }},
        {"dictionary minimum 0", "[StandardUseChar]\nDictionaryMin=0\nDictionaryMax=12\n",
         [](const MainConfig& c) {
             // A minimum of 0 discards both values, even the usable maximum of 12, and the
             // defaults 5 and 8 remain.
             EXPECT_EQ(c.StandardUseChar.DictionaryMin, 5);
             EXPECT_EQ(c.StandardUseChar.DictionaryMax, 8);
         }},
        {"symbol string filtered", "[StandardUseChar]\nSymbolString=#\t#\xc3\xa9$\n",
         [](const MainConfig& c) { EXPECT_EQ(c.StandardUseChar.SymbolString, "#$"); }},
        {"symbol string of nothing usable", "[StandardUseChar]\nSymbolString=\t\n",
         [](const MainConfig& c) {
             // The tab is the only character, and it is filtered out. An empty result falls back
             // to GetDefaultSymbolString(). In the case before this one, the tab, the second # and
             // the two-byte sequence are dropped, leaving "#$".
             EXPECT_EQ(c.StandardUseChar.SymbolString, GetDefaultSymbolString());
         }},
        {"a record starts from the defaults", "[StandardUseChar]\nFixed=1\n",
         [](const MainConfig& c) {
             // A group that sets only Fixed keeps the UseChar defaults for every other field, such
             // as Length 10.
             EXPECT_TRUE(c.StandardUseChar.Fixed);
             EXPECT_EQ(c.StandardUseChar.Length, 10u);
         }},
        {"garbage lines and duplicate keys", "this is not a setting\n[[[\nNonShow=1\nNonShow=0\n",
         [](const MainConfig& c) { EXPECT_EQ(c.PluralCreateCount, 100); }},
        {"invalid UTF-8", "SaveFileName=caf\xe9\xff.txt\nBeepOnCopy=0\n",
         [](const MainConfig& c) { EXPECT_FALSE(c.BeepOnCopy); }},
        {"a position off the desktop is kept as stored", "[MainPosition]\nX=5000\nY=-40\n",
         [](const MainConfig& c) { EXPECT_EQ(c.MainPosition, wxPoint(5000, -40)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(LoadedFrom(c.text));
    }
}

// Every stored font takes point sizes from 1 to 500 only; any other size leaves the default
// font, as other unusable font values do. (A size in the millions once made the toolkit stop
// the program with an assertion.)
TEST_F(MainConfigTest, StoredFontSizesOutsideOneToFiveHundredLeaveTheDefaultFont) {
    struct Case {
        const char* size;
        bool kept;
    };
    // Bad sizes are 0, a negative size, 501 and a size in the millions. Both bounds, 1 and 500,
    // are accepted.
    const Case cases[] = {
        {"0", false}, {"-5", false}, {"501", false}, {"3000000", false}, {"1", true}, {"500", true},
    };
    const MainConfig defaults = Defaults();
    // Each entry pairs a group name with a pointer to a member, so one loop checks all three fonts
    // through loaded.*font.
    for (const auto& [name, font] : kStoredFonts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " at " + c.size);
            // Only PointSize changes from case to case. The other keys keep the same values, so a
            // rejection can come only from the size.
            const MainConfig loaded =
                LoadedFrom(std::string("[") + name + "]\nPointSize=" + c.size +
                           "\nFamily=74\nStyle=90\nWeight=90\nUnderlined=0\nFaceName=Sans\n"
                           "Encoding=0\n");
            if (c.kept) {
                ASSERT_TRUE((loaded.*font).IsOk());
                EXPECT_EQ((loaded.*font).GetPointSize(), std::stoi(c.size));
                EXPECT_EQ((loaded.*font).GetFaceName(), "Sans");
            } else {
                // A rejected size gives back the whole default font, not the stored font with a
                // default size.
                EXPECT_EQ(loaded.*font, defaults.*font);
            }
        }
    }
}

// Earlier versions stored another platform's Japanese faces as the defaults of a Japanese
// desktop; a desktop that has no such face shows its default font instead, and saves that. A
// face the desktop has, or any other face the user chose, is kept.
TEST_F(MainConfigTest, AStoredJapaneseFaceOfAnotherPlatformGivesWayWhereTheDesktopLacksIt) {
    struct Case {
        const char* face;
        bool kept;
    };
    const Case cases[] = {
        {"MS UI Gothic", false},
        {"\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
         false},  // the fixed-pitch Japanese Gothic face, in full-width letters
        {"IPAGothic", true},
        {"Some Face Not Installed", true},
    };
    const MainConfig defaults = Defaults();
    for (const auto& [name, font] : kStoredFonts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " in " + c.face);
            const MainConfig loaded = LoadedFrom(
                std::string("[") + name +
                "]\nPointSize=11\nFamily=74\nStyle=90\nWeight=90\nUnderlined=0\nFaceName=" +
                c.face + "\nEncoding=0\n");
            if (c.kept) {
                // A kept face is compared byte for byte in UTF-8 with the face name that was
                // stored.
                EXPECT_EQ((loaded.*font).GetFaceName().utf8_string(), c.face);
            } else {
                EXPECT_EQ(loaded.*font, defaults.*font);
                // Saving the loaded config writes no face containing "Gothic", so the replaced
                // face is not written back to the file.
                EXPECT_EQ(SavedText(loaded).find("Gothic"), wxString::npos);
            }
        }
    }
}

TEST_F(MainConfigTest, CombinationListsAreReadUpToTheFirstGapAndSavedRenumbered) {
    // Groups 001 and 002 are present but 003 is missing. Reading stops at the gap, so group 004
    // with Length 7 is never read.
    const MainConfig loaded = LoadedFrom(
        "[CombinationUseChar/001]\nLength=4\n[CombinationUseChar/002]\nFixed=1\nFixedString=-\n"
        "[CombinationUseChar/004]\nLength=7\n");
    ASSERT_EQ(loaded.CombinationUseChar.GetCount(), 2u);
    EXPECT_EQ(loaded.CombinationUseChar[0].Length, 4u);
    EXPECT_EQ(loaded.CombinationUseChar[1].FixedString, "-");

    // Save numbers the records from 001 up to the count, so two records give only 001 and 002.
    const wxString saved = SavedText(loaded);
    EXPECT_NE(saved.find("[CombinationUseChar/002]"), wxString::npos);
    EXPECT_EQ(saved.find("[CombinationUseChar/003]"), wxString::npos);
    EXPECT_EQ(saved.find("[CombinationUseChar/004]"), wxString::npos);
}

TEST_F(MainConfigTest, HistoriesLoadWithinTheirLimits) {
    wxString text = "[SymbolStrings]\n";
    const char* symbols[] = {"s1", "s2", "s1", "s4",  "s5",  "s6",
                             "s7", "s8", "s9", "s10", "s11", "s12"};
    // Keys are three-digit numbers starting at 001. Twelve symbol entries come first, with s1 at
    // 001 and 003, and the default symbol string is written as the thirteenth.
    int n = 1;
    for (const char* s : symbols) {
        text << wxString::Format("%03d=", n++) << s << "\n";
    }
    text << wxString::Format("%03d=", n) << GetDefaultSymbolString() << "\n[FixedStrings]\n";
    for (int i = 1; i <= 12; ++i) {
        // The third fixed entry repeats f1, giving f1, f2, f1, f4 ... f12.
        text << wxString::Format("%03d=f%d\n", i, i == 3 ? 1 : i);  // f1 twice; repeats are kept
    }
    const MainConfig loaded = LoadedFrom(text.utf8_string());
    // Removing duplicates leaves s2, s1, s4 ... s12, which is 11 entries. The limit keeps the
    // first nine, s2 through s10, and the default symbol string is never kept.
    ASSERT_EQ(loaded.SymbolStrings.size(), 9u);
    EXPECT_EQ(loaded.SymbolStrings[0], "s2");  // s1 was stored again later: it moves there
    EXPECT_EQ(loaded.SymbolStrings.Index("s1"), 1);
    EXPECT_EQ(loaded.SymbolStrings.Index(GetDefaultSymbolString()), wxNOT_FOUND);
    // Fixed entries keep their repeats, so the first ten are f1, f2, f1, f4 ... f10, and index 2
    // is "f1".
    ASSERT_EQ(loaded.FixedStrings.size(), 10u);
    EXPECT_EQ(loaded.FixedStrings[2], "f1");
}

TEST_F(MainConfigTest, FixedHistoryKeepsTenNewestFirst) {
    MainConfig c = Defaults();
    for (int i = 1; i <= 10; ++i) {
        c.AddFixedHistory(wxString::Format("f%d", i));
    }
    c.AddFixedHistory("");
    ASSERT_EQ(c.FixedStrings.size(), 10u);
    // With the list full at ten, adding f11 puts it first and drops the oldest entry, f1.
    c.AddFixedHistory("f11");
    ASSERT_EQ(c.FixedStrings.size(), 10u);
    EXPECT_EQ(c.FixedStrings[0], "f11");
    EXPECT_EQ(c.FixedStrings.Index("f1"), wxNOT_FOUND);  // the oldest went
    // Adding f5 again brings it to the front, and the size stays at ten.
    c.AddFixedHistory("f5");
    EXPECT_EQ(c.FixedStrings[0], "f5");
    EXPECT_EQ(c.FixedStrings.size(), 10u);
    c.AddFixedHistory("F5");  // another text: case matters
    EXPECT_EQ(c.FixedStrings[0], "F5");
    EXPECT_EQ(c.FixedStrings[1], "f5");
}

TEST_F(MainConfigTest, EqualityLooksAtEverySettingAndComparesFileNamesIgnoringCase) {
    const MainConfig base = FullyPopulated();
    MainConfig other = base;
    // Both path names differ from base only in case, and equality still holds, so they are
    // compared without regard to case.
    other.SaveFileName = "/HOME/JDOE/Passwords.TXT";
    other.DictionaryDirectoryName = "DICT";
    EXPECT_TRUE(base == other);

    // Each lambda changes one field. Indexing SymbolStrings[0] and CombinationUseChar[1] depends
    // on the lists that FullyPopulated fills.
    const std::function<void(MainConfig&)> changes[] = {
        [](MainConfig& c) { c.MainPosition.y += 1; },
        [](MainConfig& c) { c.Standard = !c.Standard; },
        [](MainConfig& c) { c.NonShow = !c.NonShow; },
        [](MainConfig& c) { c.OnePasswordFont.SetPointSize(30); },
        [](MainConfig& c) { c.PluralPasswordFont.SetPointSize(30); },
        [](MainConfig& c) { c.CombinationListFont.SetPointSize(30); },
        [](MainConfig& c) { c.PreferencePage = 0; },
        [](MainConfig& c) { c.DeterSimplePassword = !c.DeterSimplePassword; },
        [](MainConfig& c) { c.StrengthCheckLevel = 2; },
        [](MainConfig& c) { c.StrengthCheckTestValue += "x"; },
        [](MainConfig& c) { c.PluralCreate = !c.PluralCreate; },
        [](MainConfig& c) { c.PluralCreateCount = 1; },
        [](MainConfig& c) { c.PermitDuplication = !c.PermitDuplication; },
        [](MainConfig& c) { c.Pools.CapitalLetter = "A"; },
        [](MainConfig& c) { c.Pools.SmallLetter = "a"; },
        [](MainConfig& c) { c.Pools.Numeric = "1"; },
        [](MainConfig& c) { c.SymbolStrings[0] = "x"; },
        [](MainConfig& c) { c.FixedStrings.Add("x"); },
        [](MainConfig& c) { c.StandardUseChar.Length = 5; },
        [](MainConfig& c) { c.CombinationUseChar[1].FixedString = "+"; },
        [](MainConfig& c) { c.BeepOnCreate = !c.BeepOnCreate; },
        [](MainConfig& c) { c.BeepOnCopy = !c.BeepOnCopy; },
        [](MainConfig& c) { c.DictionaryDirectoryName = "words"; },
        [](MainConfig& c) { c.SaveFileName = "/tmp/other.txt"; },
        [](MainConfig& c) { c.ClearClipboard = !c.ClearClipboard; },
        [](MainConfig& c) { c.ClearClipboardSeconds = 5; },
    };
    int index = 0;
    for (const auto& change : changes) {
        // A fresh copy of base for each change means every field is tested alone, and the printed
        // index names the change that went unnoticed.
        MainConfig changed = base;
        change(changed);
        EXPECT_TRUE(changed != base) << "change " << index++;
    }
}

TEST_F(MainConfigTest, TheGeneratorGetsTheGenerationSettings) {
    const MainConfig c = FullyPopulated();
    // Checks field by field that the generator settings are copied from the same-named settings.
    const GenerationSettings g = c.GetGenerationSettings();
    EXPECT_EQ(g.Standard, c.Standard);
    EXPECT_EQ(g.StandardUseChar, c.StandardUseChar);
    EXPECT_EQ(g.CombinationUseChar, c.CombinationUseChar);
    EXPECT_EQ(g.Pools.CapitalLetter, c.Pools.CapitalLetter);
    EXPECT_EQ(g.Pools.SmallLetter, c.Pools.SmallLetter);
    EXPECT_EQ(g.Pools.Numeric, c.Pools.Numeric);
    EXPECT_EQ(g.DeterSimplePassword, c.DeterSimplePassword);
    EXPECT_EQ(g.StrengthCheckLevel, c.StrengthCheckLevel);
    EXPECT_EQ(g.PermitDuplication, c.PermitDuplication);
}

TEST_F(MainConfigTest, TheDictionaryLiesInTheProgramDirectory) {
    orlSystemConfig::Get().Init("tessarin", "/opt/tools/tessarin");
    // With the program at /opt/tools/tessarin, the default name "dict" resolves against the
    // program's directory, /opt/tools.
    EXPECT_EQ(Defaults().GetDictionaryDirectory(), "/opt/tools/dict");
    MainConfig c = Defaults();
    c.DictionaryDirectoryName = "../share/words";
    // A relative name with ".." is resolved to a normalised path: /opt/tools/../share/words
    // becomes /opt/share/words.
    EXPECT_EQ(c.GetDictionaryDirectory(), "/opt/share/words");
    // Resets the program path so later tests do not see /opt/tools.
    orlSystemConfig::Get().Init("tessarin", "");
}

// A settings file edited by hand into a mess loads through the program's own store what can
// be used, without a word and without tripping the toolkit's own checks.
TEST_F(MainConfigTest, ADamagedSettingsFileLoadsWhatIsUsable) {
    TempDirectory dir;
    const wxString path = dir.At("settings.ini");
    // The text has a line without a key, the same group twice, an unknown group, a header with a
    // doubled bracket, a repeated key and a count too large for 32 bits. The store must still read
    // it.
    const std::string entries =
        "=no key\n[StandardUseChar]\nLength=abc\nNumeric=0\n[Other]\nx=1\n"
        "[StandardUseChar]\nSymbol=0\n[[broken]\nNonShow=1\nNonShow=1\n"
        "PluralCreateCount=99999999999\n";
    dir.WriteFile("settings.ini", entries);
    // A local instance, so the test's program path does not change the shared orlSystemConfig.
    orlSystemConfig locator;
    locator.Init("tessarin", dir.At("tessarin"));
    // Counts the log messages issued while it exists. The check for zero messages shows that Load
    // reads this file silently.
    const CountingLog log;
    std::unique_ptr<wxConfigBase> store = locator.Create(path);
    ASSERT_TRUE(store);
    MainConfig loaded = Defaults();
    loaded.Load(*store);
    EXPECT_EQ(log.Count(), 0);
    EXPECT_FALSE(loaded.StandardUseChar.Numeric);
    // Length=abc is rejected in the first StandardUseChar group, while Numeric=0 from that group
    // is kept.
    EXPECT_EQ(loaded.StandardUseChar.Length, 10u);
    EXPECT_EQ(loaded.PluralCreateCount, 100);

    // Lines that are neither entries, group headers nor comments, or bytes that are not UTF-8,
    // make it something other than a settings file: nothing of it is read.
    for (const char* odd : {"garbage\n", "[[broken\n", "\xff\xfe\n"}) {
        SCOPED_TRACE(odd);
        dir.WriteFile("settings.ini", entries + odd);
        // With any of these lines added, the file is no longer accepted: neither opening for
        // reading nor creating a store gives a result.
        EXPECT_FALSE(locator.OpenForReading(path));
        EXPECT_FALSE(locator.Create(path));
    }

    for (const char* odd : {"", "\xef\xbb\xbf"}) {  // empty, and a byte-order mark alone
        dir.WriteFile("odd.ini", odd);
        MainConfig c = Defaults();
        // An empty file, or one holding only a byte-order mark, still gives a store, and loading
        // it leaves the defaults.
        c.Load(*locator.Create(dir.At("odd.ini")));
        EXPECT_TRUE(c == Defaults());
    }
    dir.MakeDir("folder.ini");
    MainConfig c = Defaults();
    // A directory at the file's path still gives a store. Load finds nothing in it and Save into
    // it succeeds, so the failure shows up only at Flush.
    std::unique_ptr<wxConfigBase> folder = locator.Create(dir.At("folder.ini"));
    c.Load(*folder);
    EXPECT_TRUE(c == Defaults());
    EXPECT_TRUE(c.Save(*folder));
    EXPECT_FALSE(folder->Flush());  // a directory cannot be replaced by a settings file
}

// The settings file is replaced only by a complete new one: a save that cannot be written
// fails and leaves the old file as it was.
TEST_F(MainConfigTest, AFailedSaveLeavesThePreviousFileWhole) {
    TempDirectory dir;
    // Mode 0755 lets only the directory's owner create entries in it, so the child below cannot
    // make a new file next to the settings.
    ASSERT_EQ(chmod(dir.Root().fn_str(), 0755), 0);
    const wxString path = dir.At("settings.ini");
    {
        // The same path is given as both the local and the global file name, so this store reads
        // and writes exactly this one file.
        wxFileConfig store("tessarin", "", path, path, wxCONFIG_USE_LOCAL_FILE);
        ASSERT_TRUE(Defaults().Save(store));
        ASSERT_TRUE(store.Flush());
    }
    // The first save's exact text. The check after the failed save compares the file against it.
    const wxString before = ReadTextFile(path.utf8_string());
    ASSERT_NE(before.find("Version=0.9.3"), wxString::npos);
    // The file itself may be written by the saving user, but its directory may not: a writer
    // that truncated the file in place would succeed half-way and lose it.
    ASSERT_EQ(chown(path.fn_str(), 65534, 65534), 0);

    const MainConfig changed = FullyPopulated();
    // Forking confines the change of identity to the child, while the parent keeps its rights to
    // check the file afterwards.
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            // Exit code 100 marks a failed change of identity, which is different from both save
            // outcomes.
            _exit(100);
        }
        wxLogNull quiet;
        wxFileConfig store("tessarin", "", path, path, wxCONFIG_USE_LOCAL_FILE);
        const bool saved = changed.Save(store) && store.Flush();
        // The exit code is inverted on purpose: 1 means the save claimed success, and the parent
        // counts that as a failure.
        _exit(saved ? 1 : 0);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must report its failure";
    // The file must be byte for byte what the first save wrote.
    EXPECT_EQ(ReadTextFile(path.utf8_string()), before);
}
