// The language of a locale set up for the user's default language, as start-up gives it to the
// character-code registry: on a Japanese desktop (this binary runs under ja_JP.UTF-8) it is
// Japanese, and the locale's code is Shift_JIS.
#include <gtest/gtest.h>
#include <wx/intl.h>

#include "framework/codes/orlCharCode.h"
#include "framework/orlLocaleFacts.h"

namespace {

TEST(LocaleLanguageTest, TheDefaultLanguageIsTheUsersAndItsCodeIsShiftJis) {
    wxLocale locale;
    ASSERT_TRUE(locale.Init(wxLANGUAGE_DEFAULT, wxLOCALE_DONT_LOAD_DEFAULT));
    const wxString name = orlLocaleLanguageName(locale);
    EXPECT_TRUE(orlIsJapaneseLanguage(name)) << name;

    orlCharCode::Get().Init(name);
    EXPECT_EQ(orlCharCode::Get().GetLocaleCode(), orlCODE_SHIFT_JIS);
    orlCharCode::Get().Init("English");
}

// A locale set up for a language of its own names that one.
TEST(LocaleLanguageTest, ALanguageChosenIsNamed) {
    wxLocale locale;
    locale.Init(wxLANGUAGE_FRENCH, wxLOCALE_DONT_LOAD_DEFAULT);
    EXPECT_EQ(orlLocaleLanguageName(locale), "French");
}

}  // namespace
