// The password and the texts a password is made of are drawn as they must be typed, in a
// Japanese desktop too (this binary runs under ja_JP.UTF-8): every ASCII character is drawn by a
// face not made for Japanese or Korean text, whose faces draw the backslash as their currency
// sign and the tilde as an overline; Japanese characters are still drawn, by a face that has
// them. Pango is asked which face draws each character, in the widget's own context (which
// carries the desktop's language) and in the widget's own font.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/combobox.h>
#include <wx/fontutil.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>

#include <clocale>
#include <string>
#include <vector>

#include "framework/orlFonts.h"
#include "support/WaitForEvents.h"
#include "ui/main/CombinationPage.h"
#include "ui/main/MainWindowFixture.h"
#include "ui/main/PasswordText.h"

namespace {

// The program takes the user's locale at its start, before the toolkit starts and Pango takes
// the desktop's language from it; so does this binary.
const bool kUsersLocale = std::setlocale(LC_ALL, "") != nullptr;

// Whether any installed face of the family is made for Japanese or Korean text.
bool FamilyIsForJapaneseOrKorean(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_LANG, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    bool found = false;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcLangSet* languages = nullptr;
        if (FcPatternGetLangSet(fonts->fonts[i], FC_LANG, 0, &languages) == FcResultMatch) {
            for (const char* language : {"ja", "ko"}) {
                found = found ||
                        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) ==
                            FcLangEqual;
            }
        }
    }
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return found;
}

struct DrawnRun {
    std::string text;
    std::string family;
    bool hasEveryCharacter = true;
};

// The runs Pango lays the text out in, with the family of the face that draws each, as the
// window would draw it.
std::vector<DrawnRun> DrawnRuns(wxWindow* window, const std::string& text) {
    GtkWidget* widget = window->GetHandle();
    PangoLayout* layout = pango_layout_new(gtk_widget_get_pango_context(widget));
    pango_layout_set_font_description(layout, window->GetFont().GetNativeFontInfo()->description);
    pango_layout_set_text(layout, text.c_str(), -1);
    std::vector<DrawnRun> runs;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (run == nullptr) {
            continue;
        }
        DrawnRun drawn;
        drawn.text = text.substr(run->item->offset, run->item->length);
        PangoFontDescription* face = pango_font_describe(run->item->analysis.font);
        drawn.family = pango_font_description_get_family(face);
        pango_font_description_free(face);
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            if ((run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) {
                drawn.hasEveryCharacter = false;
            }
        }
        runs.push_back(drawn);
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    g_object_unref(layout);
    return runs;
}

bool IsAscii(const std::string& text) {
    for (const unsigned char c : text) {
        if (c > 0x7E) {
            return false;
        }
    }
    return true;
}

// Texts as a password may be: signs alone, which take the desktop's language (Pango gives
// letters the language of their script, but not signs and digits); every printable ASCII
// character; and a Japanese fixed text between signs.
std::vector<std::string> Samples() {
    std::string ascii;
    for (char c = 0x20; c <= 0x7E; ++c) {
        ascii += c;
    }
    return {"\\~\"|", "\"\"\\~\"~\\\\\\\"", "0123456789`'", ascii,
            "\\\xE3\x83\x91\xE3\x82\xB9\xE6\x96\x87~"};  // \パス文~
}

void ExpectAsciiShapes(wxWindow* window) {
    ASSERT_NE(window, nullptr);
    bool sawJapanese = false;
    for (const std::string& sample : Samples()) {
        for (const DrawnRun& run : DrawnRuns(window, sample)) {
            SCOPED_TRACE("\"" + run.text + "\" drawn in " + run.family);
            EXPECT_TRUE(run.hasEveryCharacter);
            if (IsAscii(run.text)) {
                EXPECT_FALSE(FamilyIsForJapaneseOrKorean(run.family));
            } else {
                sawJapanese = true;
            }
        }
    }
    EXPECT_TRUE(sawJapanese);
}

class AsciiShapesTest : public MainWindowFixture {
  protected:
    template <typename T>
    T* Find(wxWindowID id) const {
        return dynamic_cast<T*>(wxWindow::FindWindowById(id, frame));
    }

    // Makes the window and shows it, as the desktop draws it.
    void Show() {
        MakeWindow()->Show();
        ASSERT_TRUE(testsupport::WaitUntil([&] { return frame->IsShownOnScreen(); }));
    }
};

TEST_F(AsciiShapesTest, TheDesktopSpeaksJapanese) {
    ASSERT_TRUE(kUsersLocale);
    const char* language = pango_language_to_string(pango_language_get_default());
    ASSERT_EQ(std::string(language).substr(0, 2), "ja") << language;
}

TEST_F(AsciiShapesTest, TheOnePasswordTheSymbolTextAndTheCombinationList) {
    Show();
    {
        SCOPED_TRACE("the password field");
        ExpectAsciiShapes(Find<PasswordText>(PasswordText::kTextId));
    }
    {
        SCOPED_TRACE("the symbol text");
        auto* notebook = Find<wxNotebook>(MainFrame::kNotebookId);
        ASSERT_NE(notebook, nullptr);
        ExpectAsciiShapes(wxWindow::FindWindowByName("comboBox", notebook->GetPage(0)));
    }
    {
        SCOPED_TRACE("the combination list");
        // Its page is made once the window is on the screen.
        ASSERT_TRUE(testsupport::WaitUntil(
            [&] { return Find<wxListCtrl>(CombinationPage::kListId) != nullptr; }));
        ExpectAsciiShapes(Find<wxListCtrl>(CombinationPage::kListId));
    }
}

TEST_F(AsciiShapesTest, TheBatch) {
    Config().PluralCreate = true;
    Show();
    ExpectAsciiShapes(Find<PasswordText>(PasswordText::kTextId));
}

// A font the user chose is drawn as chosen, whatever it draws.
TEST_F(AsciiShapesTest, AChosenFontWins) {
    Config().OnePasswordFont = wxFont(wxFontInfo(12).FaceName("IPAGothic"));
    Show();
    for (const DrawnRun& run : DrawnRuns(Find<PasswordText>(PasswordText::kTextId), "\\~")) {
        EXPECT_TRUE(FamilyIsForJapaneseOrKorean(run.family)) << run.family;
    }
}

}  // namespace
