/*
 * Checks how password test input is split into lines and how a list of lines is judged.
 * ReadTestLines cuts text at any mix of line feeds and carriage returns, trims each piece's ends
 * and drops pieces left blank. RunSimplePasswordTest gives each line a verdict in a tab-separated
 * report, counts weak lines against the total, and GetSummary turns those counts into one
 * sentence.
 */
#include "engine/SimplePasswordTest.h"

#include <gtest/gtest.h>

#include "engine/OneWordDictionaryTest.h"
#include "support/Strings.h"

namespace {

using testsupport::Texts;

TEST(ReadTestLinesTest, CutsAtEveryKindOfLineBreakAndDropsBlankPieces) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<wxString> lines;
    };
    const Case cases[] = {
        {"line feeds", "ab1\nxy2\n", {"ab1", "xy2"}},
        {"carriage returns alone", "ab1\rxy2", {"ab1", "xy2"}},
        {"both", "ab1\r\nxy2\r\n", {"ab1", "xy2"}},
        {"mixed, with the last piece unended", "a\r\n\rb\n\nc", {"a", "b", "c"}},
        {"blank lines and spaces only", " \n\t\r\n  \r", {}},
        {"ends trimmed, inner spaces kept", "  pass word \t\n", {"pass word"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's name is traced, so a failing row is reported by name.
        EXPECT_EQ(testsupport::Strings(ReadTestLines(c.text)), Texts(c.lines));
    }
}

// A dictionary of one word and no identity, so that the verdicts are known.
using SimplePasswordListTest = OneWordDictionaryTest;

TEST_F(SimplePasswordListTest, ReportsEachLineWithItsVerdictAndCountsTheWeakOnes) {
    const SimplePasswordReport result = RunSimplePasswordTest(
        generator, testsupport::Array({"Kq7#mZ2p", "abcdef", "ab", "Sunset"}), 1);
    EXPECT_EQ(result.report,
              "Kq7#mZ2p\t : OK\n"
              "abcdef\t : There is a sequential number\n"
              "ab\t : OK (Off the subject)\n"
              "Sunset\t : The dictionary word is used\n");
    // Only "abcdef" and "Sunset" count as weak, so 2 of 4; the short "ab" gets a verdict that
    // begins with OK.
    EXPECT_EQ(result.weak, 2) << "a two-character line is not counted as weak";
    EXPECT_EQ(result.total, 4);
    EXPECT_EQ(result.GetSummary(), "A weak password was found. ( 2 / 4 )");
}

// The third argument is the level: at 1 the line passes and the summary is "All OK.", while at 2
// it is weak and the summary carries the counts 1 / 1.
TEST_F(SimplePasswordListTest, TheLevelDecidesAndAllStrongLinesAreAllOk) {
    // A sequential run behind punctuation, which only the high level takes out.
    const wxArrayString lines = testsupport::Array({"mn'opq"});
    const SimplePasswordReport standard = RunSimplePasswordTest(generator, lines, 1);
    EXPECT_EQ(standard.weak, 0);
    EXPECT_EQ(standard.GetSummary(), "All OK.");
    const SimplePasswordReport high = RunSimplePasswordTest(generator, lines, 2);
    EXPECT_EQ(high.weak, 1);
    EXPECT_EQ(high.GetSummary(), "A weak password was found. ( 1 / 1 )");
}

}  // namespace
