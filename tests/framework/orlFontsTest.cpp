#include "framework/orlFonts.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/settings.h>

#include <memory>

#include "framework/orlFontFaces.h"
#include "framework/orlLocaleFacts.h"
#include "support/FixedLocaleFacts.h"

namespace {

wxFont DefaultGuiFont() {
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

// A face that is installed and not made for Japanese or Korean text, whose faces draw the
// backslash as their currency sign.
void ExpectAsciiFace(const wxFont& font) {
    const wxString face = font.GetFaceName();
    EXPECT_TRUE(orlFaceInstalled(face)) << face;
    for (const char* japanese : {"IPAGothic", "IPAPGothic", "MS UI Gothic"}) {
        EXPECT_NE(face, japanese);
    }
}

class FontsTest : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { FixedLocaleFacts::Use(GetParam(), "."); }
    void TearDown() override { orlSetLocaleFacts(nullptr); }
};

class JapaneseFontsTest : public FontsTest {};
class OtherLanguageFontsTest : public FontsTest {};

// The faces another platform names for Japanese text are not a Linux desktop's: the text font
// is the desktop's fixed-pitch face, the list font the desktop's own, each at the default GUI
// font's size, in a face that draws ASCII as ASCII.
TEST_P(JapaneseFontsTest, TheTextFontIsFixedPitchAndBothDrawAsciiAsAscii) {
    const wxFont base = DefaultGuiFont();
    ASSERT_TRUE(base.IsOk());
    const struct {
        const char* name;
        wxFont font;
        bool fixedPitch;
    } fonts[] = {{"text font", orlGetTextFont(), true}, {"list font", orlGetGuiFont(), false}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(f.font.IsOk());
        ExpectAsciiFace(f.font);
        EXPECT_EQ(f.font.IsFixedWidth(), f.fixedPitch);
        EXPECT_DOUBLE_EQ(f.font.GetFractionalPointSize(), base.GetFractionalPointSize());
        EXPECT_EQ(f.font.GetStyle(), wxFONTSTYLE_NORMAL);
        EXPECT_EQ(f.font.GetWeight(), wxFONTWEIGHT_NORMAL);
        EXPECT_FALSE(f.font.GetUnderlined());
    }
}

// Letter case is ignored, and so is the region the toolkit adds for a locale such as ja_JP.
INSTANTIATE_TEST_SUITE_P(JapaneseNames, JapaneseFontsTest,
                         testing::Values("Japanese", "japanese", "JAPANESE", "Japanese (Japan)"));

TEST_P(OtherLanguageFontsTest, BothFontsAreTheDefaultGuiFontInItsFaceForAscii) {
    const wxFont base = DefaultGuiFont();
    for (const wxFont& font : {orlGetTextFont(), orlGetGuiFont()}) {
        ASSERT_TRUE(font.IsOk());
        ExpectAsciiFace(font);
        EXPECT_EQ(font.GetFaceName(), orlAsciiFace(base.GetFaceName()));
        EXPECT_DOUBLE_EQ(font.GetFractionalPointSize(), base.GetFractionalPointSize());
        EXPECT_EQ(font.GetWeight(), base.GetWeight());
        EXPECT_FALSE(font.IsFixedWidth());
    }
}

// Only the language name itself counts, not a name that contains or shortens it.
INSTANTIATE_TEST_SUITE_P(NotJapanese, OtherLanguageFontsTest,
                         testing::Values("English", "English (United States)",
                                         "Chinese (Simplified)", "Korean (Japan)", "Japanes",
                                         "Not Japanese", ""));

// The monospaced face of the passwords too, in every language.
TEST(MonospaceFontTest, IsFixedPitchAndDrawsAsciiAsAscii) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        FixedLocaleFacts::Use(language, ".");
        const wxFont font = orlGetMonospaceFont();
        ExpectAsciiFace(font);
        EXPECT_TRUE(font.IsFixedWidth());
        EXPECT_DOUBLE_EQ(font.GetFractionalPointSize(), DefaultGuiFont().GetFractionalPointSize());
    }
    orlSetLocaleFacts(nullptr);
}

// An alias resolves to a face; a name fontconfig knows nothing of stands for itself only where
// no installed face draws ASCII, which on a desktop never happens.
TEST(AsciiFaceTest, AliasesResolveToInstalledFacesThatDrawAscii) {
    for (const char* family : {"monospace", "Monospace", "Sans", "sans-serif", "IPAGothic"}) {
        SCOPED_TRACE(family);
        const wxString face = orlAsciiFace(family);
        EXPECT_TRUE(orlFaceInstalled(face)) << face;
        EXPECT_NE(face, "IPAGothic");
    }
    EXPECT_FALSE(orlFaceInstalled("Some Face Not Installed"));
    EXPECT_TRUE(orlFaceInstalled("IPAGothic"));
}

class FontsFollowTheLanguageTest : public testing::Test {
  protected:
    void TearDown() override { orlSetLocaleFacts(nullptr); }
};

TEST_F(FontsFollowTheLanguageTest, ALanguageChangeIsSeenByTheNextCall) {
    FixedLocaleFacts::Use("Japanese (Japan)", ".");
    EXPECT_TRUE(orlGetTextFont().IsFixedWidth());
    FixedLocaleFacts::Use("English", ".");
    EXPECT_FALSE(orlGetTextFont().IsFixedWidth());
}

// The program run from a terminal has a console application only: the fonts are then a plain
// font of the usual size, and the application is never taken for a windowed one.
TEST(FontsWithoutWindowsTest, AConsoleApplicationGetsThePlainFont) {
    FixedLocaleFacts::Use("English", ".");
    wxAppConsole* const windowed = wxAppConsole::GetInstance();
    // A console application belongs to the process once made: it is never destroyed here.
    static wxAppConsole* const console = new wxAppConsole;
    wxAppConsole::SetInstance(console);
    const wxFont fonts[] = {orlGetTextFont(), orlGetGuiFont()};
    wxAppConsole::SetInstance(windowed);
    for (const wxFont& font : fonts) {
        EXPECT_TRUE(font.IsOk());
        EXPECT_EQ(font.GetFractionalPointSize(), 10);
        EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_SWISS);
    }
    orlSetLocaleFacts(nullptr);
}

}  // namespace
