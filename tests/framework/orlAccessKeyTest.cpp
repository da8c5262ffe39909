#include "framework/orlAccessKey.h"

#include <gtest/gtest.h>

namespace {

// The key marks the label's own letter where it has one; a label without it (a Japanese one)
// takes "(&K)" before its closing colon or ellipsis; an ampersand of the label stays text.
TEST(AccessKeyTest, MarksTheLettersOrAddsTheKeyInBrackets) {
    const struct {
        const char* label;
        char key;
        const char* marked;
    } cases[] = {
        {"Create", 'C', "&Create"},
        {"Copy", 'Y', "Cop&y"},
        {"Don't generate a simple password", 'M', "Don't generate a si&mple password"},
        {"0-9", '0', "&0-9"},
        {"a-z", 'Z', "a-&z"},
        {"Q&A", 'A', "Q&&&A"},
        {"Up", 'K', "Up(&K)"},
        {"\xE4\xBD\x9C\xE6\x88\x90", 'C', "\xE4\xBD\x9C\xE6\x88\x90(&C)"},        // 作成
        {"\xE9\x95\xB7\xE3\x81\x95:", 'G', "\xE9\x95\xB7\xE3\x81\x95(&G):"},      // 長さ:
        {"\xE8\xA1\xA8\xE7\xA4\xBA...", 'W', "\xE8\xA1\xA8\xE7\xA4\xBA(&W)..."},  // 表示...
        {"", 'X', "(&X)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(orlWithAccessKey(wxString::FromUTF8(c.label), c.key).utf8_string(), c.marked);
    }
}

}  // namespace
