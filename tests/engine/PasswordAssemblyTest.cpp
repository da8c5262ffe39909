/*
 * Tests how the generator builds elements, whole passwords and batches of different passwords from
 * the shared settings and dictionary. The generator is handed the fixture's settings and
 * dictionary, and the tests change the settings between calls; the later results show that each
 * call reads them as they stand then. Randomness is swapped for a counting source, and the clock
 * for a fake one, so the tests can prove how often each is used. Batches are checked for four
 * things: whether enough different passwords can exist at all, clearing the output, telling letter
 * case apart, and giving up once the time limit has passed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>

#include "engine/Dictionary.h"
#include "engine/PasswordGenerator.h"
#include "engine/SystemRandomSource.h"
#include "support/FixedIdentity.h"
#include "support/TempDirectory.h"
#include "support/UseCharItems.h"

namespace {

// The system's randomness, counted.
class CountingRandomSource : public RandomSource {
  public:
    // Each call is counted before it is passed on, so Draws() is the number of words the generator
    // took: zero when a batch gives up early, attempts times length in the retry test.
    std::uint32_t NextWord() override {
        ++draws;
        return source.NextWord();
    }
    int Draws() const { return draws; }

  private:
    SystemRandomSource source;
    int draws = 0;
};

// A steady clock that moves on by a step each time it is read, and counts the readings.
class SteppingClock {
  public:
    explicit SteppingClock(std::chrono::nanoseconds interval) : step(interval) {}
    // The lambda captures this, so the generator's readings move this object's counter; readings++
    // is a post-increment, so the nth reading returns Start() plus step times n-1, and the first
    // is exactly Start().
    PasswordGenerator::Clock Get() {
        return [this] { return Start() + step * readings++; };
    }
    // A fixed point one hour past the steady clock's epoch, so no reading depends on the real
    // time.
    static std::chrono::steady_clock::time_point Start() {
        return std::chrono::steady_clock::time_point(std::chrono::hours(1));
    }
    int Readings() const { return readings; }

  private:
    std::chrono::nanoseconds step;
    int readings = 0;
};

using testsupport::Fixed;
using testsupport::Word;

// Turns off the other three classes and leaves Numeric as the default sets it; the tests rely on
// Digits(1) giving the ten digits 0 to 9.
UseChar Digits(std::uint32_t length) {
    UseChar r;
    r.Length = length;
    r.AlphabetUpper = r.AlphabetLower = r.Symbol = false;
    return r;
}

// Leaves only AlphabetLower set, so the characters come from Pools.SmallLetter alone.
UseChar Letters(std::uint32_t length) {
    UseChar r;
    r.Length = length;
    r.AlphabetUpper = r.Numeric = r.Symbol = false;
    return r;
}

class PasswordAssemblyTest : public testing::Test {
  protected:
    // An empty identity means no name check can match; the words have five or six letters (river
    // 5, castle and bridge 6), which the Word ranges below depend on.
    void SetUp() override {
        FixedIdentity::Use("", "", "");
        dir.WriteFile("words.dic", "castle\nriver\nbridge\n");
        ASSERT_TRUE(dictionary.Load(dir.Root()));
        settings.DeterSimplePassword = true;
        settings.StrengthCheckLevel = 2;
        gen.Seed();
    }
    void TearDown() override { orlSetIdentity(nullptr); }

    // Clears the list first, so each call replaces the combination; an empty list leaves no
    // element and MakePassword returns "".
    void UseCombination(std::initializer_list<UseChar> records) {
        settings.Standard = false;
        settings.CombinationUseChar.Clear();
        for (const UseChar& r : records) {
            settings.CombinationUseChar.Add(r);
        }
    }

    void UseRepeated(const UseChar& record, int times) {
        settings.Standard = false;
        settings.CombinationUseChar.Clear();
        for (int i = 0; i < times; ++i) {
            settings.CombinationUseChar.Add(record);
        }
    }

    TempDirectory dir;
    Dictionary dictionary;
    GenerationSettings settings;
    // Declared after settings and dictionary, so it is constructed after both of them.
    PasswordGenerator gen{settings, dictionary};
};

}  // namespace

TEST_F(PasswordAssemblyTest, AFixedTextWinsOverTheDictionaryAndIsNeverChecked) {
    UseChar record = Fixed("castle");  // a dictionary word, which the check would refuse
    record.Dictionary = true;
    EXPECT_EQ(gen.MakeElement(record), "castle");
    EXPECT_EQ(gen.MakeElement(Fixed("")), "");
}

TEST_F(PasswordAssemblyTest, ADictionaryElementIsAWordOfItsLengthRange) {
    std::set<wxString> seen;
    for (int i = 0; i < 200; ++i) {
        // river is the only five-letter word, so a 5..5 range must always pick it.
        const wxString word = gen.MakeElement(Word(5, 5));
        ASSERT_EQ(word, "river");
        // Over 200 draws all three words appear, so a minimum above the maximum acts as the range
        // 5..6.
        seen.insert(gen.MakeElement(Word(6, 5)));  // a range given the wrong way round
    }
    EXPECT_EQ(seen, (std::set<wxString>{"castle", "river", "bridge"}));
    EXPECT_EQ(gen.MakeElement(Word(7, 9)), "");
}

TEST_F(PasswordAssemblyTest, ARandomElementThatStaysSimpleFailsAfterExactlyOneHundredAttempts) {
    settings.Pools.Numeric = "77";  // two draws of one bit for every character: 777 each time
    CountingRandomSource source;
    ScopedRandomSource scope(source);
    EXPECT_EQ(gen.MakeElement(Digits(3)), "");
    // Each of the 100 attempts draws once for each of the 3 characters, which gives 300; 777 is
    // sequential with step 0, so no attempt passes.
    EXPECT_EQ(source.Draws(), 100 * 3);

    settings.DeterSimplePassword = false;
    EXPECT_EQ(gen.MakeElement(Digits(3)), "777");
}

TEST_F(PasswordAssemblyTest, RandomElementsThatPassTheCheckAreKept) {
    UseChar record;
    record.Length = 12;
    for (int i = 0; i < 200; ++i) {
        const wxString element = gen.MakeElement(record);
        ASSERT_EQ(element.length(), 12u);
        // Preset to a value the check never gives, so the test sees that the check writes kPassed
        // (0) itself.
        int code = 99;
        EXPECT_FALSE(gen.IsSimplePassword(element, &code, 2)) << element.utf8_string();
        EXPECT_EQ(code, 0);
    }
}

TEST_F(PasswordAssemblyTest, APasswordIsTheStandardElementOrTheWholeCombination) {
    settings.Standard = true;
    settings.StandardUseChar = Fixed("standard");
    EXPECT_EQ(gen.MakePassword(), "standard");

    UseCombination({Fixed("id-"), Digits(4)});
    for (int i = 0; i < 50; ++i) {
        const wxString password = gen.MakePassword();
        // The three characters of id- plus four digits make 7.
        ASSERT_EQ(password.length(), 7u);
        EXPECT_TRUE(password.StartsWith("id-")) << password.utf8_string();
    }

    // A single element that cannot be made empties the whole password, even after a fixed text
    // that succeeded.
    UseCombination({Fixed("a"), Word(7, 9), Digits(4)});  // no word of 7 to 9 letters
    EXPECT_EQ(gen.MakePassword(), "");
    UseCombination({});
    EXPECT_EQ(gen.MakePassword(), "");
}

TEST_F(PasswordAssemblyTest, BatchesHoldDifferentPasswordsUnlessDuplicatesArePermitted) {
    settings.StandardUseChar = Digits(1);
    wxArrayString batch;
    ASSERT_TRUE(gen.MakePasswords(batch, 5));
    EXPECT_EQ(std::set<wxString>(batch.begin(), batch.end()).size(), 5u);

    // Ten digits cannot make eleven different passwords: the batch gives up before it
    // makes any.
    EXPECT_FALSE(gen.MakePasswords(batch, 11));
    EXPECT_TRUE(batch.empty());

    settings.PermitDuplication = true;
    EXPECT_TRUE(gen.MakePasswords(batch, 11));
    EXPECT_EQ(batch.size(), 11u);

    settings.PermitDuplication = false;
    settings.StandardUseChar = Fixed("same");
    // A fixed text can make only one password, so two different ones are impossible; a count of
    // zero always succeeds and leaves the batch empty.
    EXPECT_FALSE(gen.MakePasswords(batch, 2));
    EXPECT_TRUE(batch.empty());
    EXPECT_TRUE(gen.MakePasswords(batch, 0));
    EXPECT_TRUE(batch.empty());

    settings.StandardUseChar = Fixed("");  // a failing password ends the batch at once
    EXPECT_FALSE(gen.MakePasswords(batch, 3));
    EXPECT_TRUE(batch.empty());
}

TEST_F(PasswordAssemblyTest, ABatchTellsPasswordsApartByLetterCase) {
    wxArrayString batch;
    batch.Add("Ab1");
    EXPECT_TRUE(PasswordGenerator::ContainsPassword(batch, "Ab1"));
    // The match is exact: letter case counts, and a prefix is not enough.
    EXPECT_FALSE(PasswordGenerator::ContainsPassword(batch, "aB1"));
    EXPECT_FALSE(PasswordGenerator::ContainsPassword(batch, "Ab"));

    // One small letter and one capital, with digits off, can make only a and A, so a batch of two
    // is possible only because case tells them apart.
    settings.StandardUseChar = Digits(1);
    settings.StandardUseChar.AlphabetLower = true;
    settings.Pools.SmallLetter = "a";
    settings.Pools.Numeric = "";
    settings.StandardUseChar.Numeric = false;
    settings.StandardUseChar.AlphabetUpper = true;
    settings.Pools.CapitalLetter = "A";
    EXPECT_TRUE(gen.MakePasswords(batch, 2));  // "a" and "A"
    EXPECT_EQ(std::set<wxString>(batch.begin(), batch.end()), (std::set<wxString>{"a", "A"}));
}

// A batch that needs more different passwords than the settings can make gives up at once:
// it makes no password, draws no random number and does not even look at the clock.
TEST_F(PasswordAssemblyTest, ABatchThatCannotBeMadeGivesUpBeforeMakingAPassword) {
    // what labels the trace, use sets up the case on fresh settings, and count is the batch size
    // that is one more than the settings can make.
    struct Case {
        const char* what;
        std::function<void()> use;
        std::uint32_t count;
    };
    const Case cases[] = {
        {"399 fixed texts of 2000 characters, two passwords",
         [&] { UseRepeated(Fixed(wxString('f', 2000)), 399); }, 2},
        {"1000 one-letter elements from a pool of one letter, two passwords",
         [&] {
             settings.Pools.SmallLetter = "q";
             UseRepeated(Letters(1), 1000);
         },
         2},
        {"one digit, eleven passwords", [&] { settings.StandardUseChar = Digits(1); }, 11},
        {"three dictionary words, four passwords", [&] { UseCombination({Word(5, 6)}); }, 4},
        {"three words and ten digits, 31 passwords",
         [&] {
             // Three words times ten digits make 30 passwords, one short of 31.
             UseCombination({Word(5, 6), Digits(1)});
         },
         31},
        {"pools that share their letters count each letter once",
         [&] {
             // The two pools share a and b, so there are only 2 letters; length 2 gives 4
             // passwords, fewer than 5.
             settings.Pools.CapitalLetter = "ab";
             settings.Pools.SmallLetter = "ba";
             UseChar record = Letters(2);
             record.AlphabetUpper = true;
             settings.StandardUseChar = record;
         },
         5},
        {"no dictionary word of the length", [&] { UseCombination({Word(9, 12)}); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning into settings keeps the generator's reference to them; with the check off,
        // only the count of possible passwords decides.
        settings = GenerationSettings();
        settings.DeterSimplePassword = false;
        c.use();
        CountingRandomSource source;
        ScopedRandomSource scope(source);
        // Any reading would already stand at the limit, so zero readings proves the batch never
        // looked at the time.
        SteppingClock clock(PasswordGenerator::kBatchTimeLimit);
        gen.SetClock(clock.Get());
        wxArrayString batch;
        // A leftover entry shows that a failed batch clears its output.
        batch.Add("old");
        EXPECT_FALSE(gen.MakePasswords(batch, c.count));
        EXPECT_TRUE(batch.empty());
        EXPECT_EQ(source.Draws(), 0);
        EXPECT_EQ(clock.Readings(), 0);
    }
}

// Settings that can make exactly as many different passwords as the batch needs make it,
// however many duplicates come on the way (the clock stands still here).
TEST_F(PasswordAssemblyTest, ABatchOfExactlyAsManyPasswordsAsTheSettingsCanMakeIsMade) {
    struct Case {
        const char* what;
        std::function<void()> use;
        std::uint32_t count;
    };
    const Case cases[] = {
        {"one digit, ten passwords", [&] { settings.StandardUseChar = Digits(1); }, 10},
        {"two letters, length 10, 1000 of the 1024",
         [&] {
             // Two letters at length 10 give 2^10 = 1024 possible passwords, so 1000 of them
             // forces many duplicates along the way.
             settings.Pools.SmallLetter = "xy";
             settings.StandardUseChar = Letters(10);
         },
         1000},
        {"three words and ten digits, 30 passwords",
         [&] {
             // The fixed dash adds no choices: 3 words times 1 times 10 digits make exactly 30.
             UseCombination({Word(5, 6), Fixed("-"), Digits(1)});
         },
         30},
        {"a fixed text, one password", [&] { settings.StandardUseChar = Fixed("same"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings = GenerationSettings();
        settings.DeterSimplePassword = false;
        c.use();
        // A zero step keeps every reading at Start(), so the time limit never passes.
        SteppingClock clock(std::chrono::nanoseconds(0));
        gen.SetClock(clock.Get());
        wxArrayString batch;
        ASSERT_TRUE(gen.MakePasswords(batch, c.count));
        EXPECT_EQ(std::set<wxString>(batch.begin(), batch.end()).size(), c.count);
    }
}

// A batch that still meets duplicates when the time limit has passed gives up; one that
// meets none, or permits them, never asks the time.
TEST_F(PasswordAssemblyTest, ABatchGivesUpAtADuplicateOnceTheTimeLimitHasPassed) {
    // 100 passwords requested out of 100 possible means every one of them must come, so duplicates
    // are all but certain.
    settings.StandardUseChar = Digits(2);  // 100 passwords: duplicates are all but certain
    settings.DeterSimplePassword = false;
    struct Case {
        const char* what;
        std::chrono::nanoseconds step;
        bool made;
    };
    const Case cases[] = {
        {"just within the limit at every reading",
         PasswordGenerator::kBatchTimeLimit - std::chrono::nanoseconds(1), true},
        {"the limit reached at the first duplicate", PasswordGenerator::kBatchTimeLimit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first reading starts the batch; every later one is at the step after it.
        int readings = 0;
        gen.SetClock([&] {
            return SteppingClock::Start() +
                   (readings++ == 0 ? std::chrono::nanoseconds(0) : c.step);
        });
        wxArrayString batch;
        EXPECT_EQ(gen.MakePasswords(batch, 100), c.made);
        // The clock is read only at the start and at duplicates, so a second reading means a
        // duplicate came.
        EXPECT_GT(readings, 1) << "no duplicate was met";
        if (!c.made) {
            // The start reading and the first duplicate make 2; a duplicate seen at the limit ends
            // the batch then and there.
            EXPECT_EQ(readings, 2) << "it gives up at the first duplicate";
        }
    }

    SteppingClock clock(PasswordGenerator::kBatchTimeLimit);
    gen.SetClock(clock.Get());
    // With duplicates permitted the clock is never read, not even at the start.
    settings.PermitDuplication = true;
    wxArrayString batch;
    EXPECT_TRUE(gen.MakePasswords(batch, 1000));
    EXPECT_EQ(clock.Readings(), 0);
}
