/*
 * Tests the standard page against the live settings, finding its controls by window name and id.
 * Each test gets a fresh page in the fixture's frame; tests set Config(), fill the controls with
 * TransferDataToWindow, act on them with clicks or scroll events, then read the record back with
 * TransferDataFromWindow or run Validate. The symbol combo box links the page to the stored symbol
 * history: taking the values records the filtered text at the front, while filling the list only
 * shows it there. CreateSymbolCombo and FillSymbolCombo are tested on their own at the end.
 */
#include "ui/main/StandardPage.h"

#include <gtest/gtest.h>
#include <wx/statbox.h>
#include <wx/statline.h>

#include <vector>

#include "engine/SymbolStrings.h"
#include "framework/orlFonts.h"
#include "settings/MainConfig.h"
#include "support/ControlEvents.h"
#include "support/FocusChecks.h"
#include "support/LiveSettingsFixture.h"
#include "support/MessageBoxExpectation.h"
#include "support/Strings.h"
#include "support/WindowFixture.h"
#include "ui/main/SymbolCombo.h"

namespace {

using testsupport::Array;
using testsupport::Texts;

// The combo box's drop-down items in list order, as std::strings so they compare with Texts.
std::vector<std::string> ListOf(const wxComboBox* combo) {
    return testsupport::Strings(combo->GetStrings());
}

// The symbol history as stored, which taking the page's values writes and filling the list leaves
// alone.
std::vector<std::string> History() {
    return testsupport::Strings(MainConfig::Get().SymbolStrings);
}

// The page in the test frame, with its controls found the way a user of the page finds them.
class StandardPageTest : public LiveSettingsFixture {
  protected:
    void SetUp() override {
        LiveSettingsFixture::SetUp();
        page = new StandardPage(Frame());
        // Found in creation order: A-Z, a-z, 0-9, Symbol, Use all. EXPECT rather than ASSERT, so a
        // wrong count leaves the pointers null and the ASSERT on useAll below stops the test.
        auto checks = Children<wxCheckBox>("check");
        EXPECT_EQ(checks.size(), 5u);
        if (checks.size() == 5u) {
            upper = checks[0];
            lower = checks[1];
            digit = checks[2];
            symbol = checks[3];
            useAll = checks[4];
        }
        slider = dynamic_cast<wxSlider*>(page->FindWindow(StandardPage::kLengthSliderId));
        // The first window named staticText under the page, which the tests take as the figure
        // beside the slider.
        label = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("staticText", page));
        combo = dynamic_cast<wxComboBox*>(wxWindow::FindWindowByName("comboBox", page));
        ASSERT_NE(useAll, nullptr);
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(combo, nullptr);
    }

    // The page's children of the type and window name, in creation order.
    template <class T>
    std::vector<T*> Children(const wxString& name) const {
        return testsupport::Children<T>(page, name);
    }

    // Ticks or clears the check box as a click would.
    void Click(wxCheckBox* check, bool value) { testsupport::Tick(check, value); }

    // Validates with no box expected.
    bool ValidateQuietly() { return page->Validate(); }

    StandardPage* page = nullptr;
    wxCheckBox* upper = nullptr;
    wxCheckBox* lower = nullptr;
    wxCheckBox* digit = nullptr;
    wxCheckBox* symbol = nullptr;
    wxCheckBox* useAll = nullptr;
    wxSlider* slider = nullptr;
    wxStaticText* label = nullptr;
    wxComboBox* combo = nullptr;
};

TEST_F(StandardPageTest, ControlsHaveTheirLabelsAndStartingState) {
    EXPECT_TRUE(page->HasFlag(wxTAB_TRAVERSAL));

    EXPECT_EQ(slider->GetMin(), 1);
    EXPECT_EQ(slider->GetMax(), 20);
    EXPECT_EQ(slider->GetValue(), 1);
    EXPECT_EQ(label->GetLabelText(), "");
    // A label that does not resize keeps its first size when the figure changes, so it must
    // already hold "20", the widest of the slider's 1 to 20.
    EXPECT_TRUE(label->HasFlag(wxST_NO_AUTORESIZE));
    const wxSize widest = page->GetTextExtent("20");
    EXPECT_GE(label->GetSize().x, widest.x);
    EXPECT_GE(label->GetSize().y, widest.y);

    struct Check {
        wxCheckBox* box;
        const char* label;
    };
    for (const Check& check : {Check{upper, "A-Z"}, Check{lower, "a-z"}, Check{digit, "0-9"},
                               Check{symbol, "Symbol"}, Check{useAll, "Use all character kind"}}) {
        SCOPED_TRACE(check.label);
        EXPECT_EQ(check.box->GetLabelText(), check.label);
    }

    std::vector<wxString> boxes;
    for (wxStaticBox* box : Children<wxStaticBox>("groupBox")) {
        boxes.push_back(box->GetLabelText());
    }
    // Group box titles in creation order: the length group comes before the character group.
    EXPECT_EQ(boxes, (std::vector<wxString>{"Length", "Use Character"}));
    EXPECT_EQ(Children<wxStaticLine>("staticLine").size(), 1u);
}

TEST_F(StandardPageTest, ControlsStandInTheirRowsTopToBottom) {
    // A fixed client size of 400 by 300 gives the rows a known width, so the slider and combo box
    // can be checked against 200 below.
    Frame()->SetClientSize(400, 300);
    ShowFrame();
    Frame()->Layout();
    auto rect = [](wxWindow* w) { return w->GetScreenRect(); };
    auto line = Children<wxStaticLine>("staticLine").at(0);

    // GetRight and GetBottom are the last pixel inside, so strictly less means the two controls do
    // not overlap.
    EXPECT_LT(rect(label).GetRight(), rect(slider).GetLeft());
    EXPECT_LT(rect(slider).GetBottom(), rect(upper).GetTop());
    EXPECT_LT(rect(upper).GetRight(), rect(lower).GetLeft());
    EXPECT_LT(rect(lower).GetRight(), rect(digit).GetLeft());
    EXPECT_LT(rect(upper).GetBottom(), rect(symbol).GetTop());
    EXPECT_LT(rect(symbol).GetRight(), rect(combo).GetLeft());
    EXPECT_LT(rect(combo).GetBottom(), rect(line).GetTop());
    EXPECT_LT(rect(line).GetBottom(), rect(useAll).GetTop());
    // The slider and the combo box take the width left in their rows.
    EXPECT_GT(rect(slider).width, 200);
    EXPECT_GT(rect(combo).width, 200);
}

TEST_F(StandardPageTest, SettingsMoveIntoTheControlsAndBack) {
    struct Case {
        const char* name;
        unsigned length;
        bool upper, lower, digit, symbol, useAll;
        wxString symbols;  // as stored
        wxString shown;    // the combo box's text
    };
    const Case cases[] = {
        {"all kinds", 20, true, true, true, true, true, "!#$", "!#$"},
        {"shortest, symbols only", 1, false, false, false, true, false, "@", "@"},
        {"no symbols, disabled box", 8, true, false, true, false, false, "%&", "%&"},
        {"stored text filtered when shown", 12, false, true, false, true, true, "$$\t#", "$#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseChar& use = Config().StandardUseChar;
        // Reset first, so no field keeps a value from the case before.
        use.Reset();
        use.Length = c.length;
        use.AlphabetUpper = c.upper;
        use.AlphabetLower = c.lower;
        use.Numeric = c.digit;
        use.Symbol = c.symbol;
        use.UseAllKind = c.useAll;
        use.SymbolString = c.symbols;
        // Fields the page has no control for are set here, to see that neither transfer touches
        // them.
        use.Fixed = true;
        use.FixedString = "fixed";
        use.Dictionary = true;
        use.DictionaryMin = 3;
        use.DictionaryMax = 7;
        const UseChar before = use;

        EXPECT_TRUE(page->TransferDataToWindow());
        EXPECT_EQ(slider->GetValue(), static_cast<int>(c.length));
        // The figure beside the slider is the length as an unsigned number, e.g. "12" for the last
        // case.
        EXPECT_EQ(label->GetLabelText(), wxString::Format("%u", c.length));
        EXPECT_EQ(upper->GetValue(), c.upper);
        EXPECT_EQ(lower->GetValue(), c.lower);
        EXPECT_EQ(digit->GetValue(), c.digit);
        EXPECT_EQ(symbol->GetValue(), c.symbol);
        EXPECT_EQ(useAll->GetValue(), c.useAll);
        EXPECT_EQ(combo->GetValue(), c.shown);
        // The combo box is enabled only when the Symbol kind is ticked, as the third case shows
        // with its text still there.
        EXPECT_EQ(combo->IsEnabled(), c.symbol);

        // Untouched controls give the record back, the filtered symbol text included; the
        // fixed-text and dictionary fields the page does not show survive.
        use.Length = 21 - c.length;
        use.AlphabetUpper = !c.upper;
        use.AlphabetLower = !c.lower;
        use.Numeric = !c.digit;
        use.Symbol = !c.symbol;
        use.UseAllKind = !c.useAll;
        use.SymbolString = "?";
        EXPECT_TRUE(page->TransferDataFromWindow());
        UseChar expected = before;
        // The one change from before: the last case's "$$\t#" comes back as "$#", the repeated '$'
        // kept once and the tab dropped.
        expected.SymbolString = c.shown;
        EXPECT_EQ(use, expected);
    }
}

TEST_F(StandardPageTest, ChangedControlsMoveIntoTheSettings) {
    Config().StandardUseChar.Fixed = true;
    Config().StandardUseChar.FixedString = "keep";
    page->TransferDataToWindow();
    slider->SetValue(17);
    Click(upper, false);
    Click(lower, true);
    Click(digit, false);
    Click(symbol, true);
    Click(useAll, true);
    // Typed with '*' twice; taken as "*+", the repeat dropped.
    combo->SetValue("*+*");

    EXPECT_TRUE(page->TransferDataFromWindow());
    const UseChar& use = Config().StandardUseChar;
    EXPECT_EQ(use.Length, 17u);
    EXPECT_FALSE(use.AlphabetUpper);
    EXPECT_TRUE(use.AlphabetLower);
    EXPECT_FALSE(use.Numeric);
    EXPECT_TRUE(use.Symbol);
    EXPECT_TRUE(use.UseAllKind);
    EXPECT_EQ(use.SymbolString, "*+");
    EXPECT_TRUE(use.Fixed);
    EXPECT_EQ(use.FixedString, "keep");
    EXPECT_EQ(History(), Texts({"*+"}));
    EXPECT_EQ(combo->GetValue(), "*+");
    // The list is filled again after taking: the text just recorded first, the default string
    // last.
    EXPECT_EQ(ListOf(combo), Texts({"*+", GetDefaultSymbolString()}));
}

TEST_F(StandardPageTest, TakingTheValuesRecordsTheSymbolTextAtTheFrontOfTheHistory) {
    struct Case {
        const char* name;
        wxString typed;
        wxString stored;  // SymbolString afterwards
        std::vector<wxString> history;
    };
    // Stored before each case: SymbolString "!" and the history "#$", "%&".
    const Case cases[] = {
        {"new text goes first", "()", "()", {"()", "#$", "%&"}},
        {"known text moves first", "%&", "%&", {"%&", "#$"}},
        {"filtered before it is recorded", "a\t(a", "a(", {"a(", "#$", "%&"}},
        {"the default string is used but not recorded",
         GetDefaultSymbolString(),
         GetDefaultSymbolString(),
         {"#$", "%&"}},
        {"an erased text changes nothing", "", "!", {"#$", "%&"}},
        {"a text of nothing usable changes nothing", L"\t\u00e4", "!", {"#$", "%&"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored afresh each case, since the case before recorded into both.
        Config().StandardUseChar.SymbolString = "!";
        Config().SymbolStrings = Array({"#$", "%&"});
        page->TransferDataToWindow();
        // Symbol kind off: the text is still taken and recorded, so the history does not depend on
        // the box.
        Click(symbol, false);
        combo->SetValue(c.typed);

        page->TransferDataFromWindow();
        EXPECT_EQ(Config().StandardUseChar.SymbolString, c.stored);
        // The last two cases keep SymbolString "!" and the history as it was: an empty text, or
        // one of only a tab and a non-ASCII letter, gives nothing to record.
        EXPECT_EQ(History(), Texts(c.history));
    }
}

TEST_F(StandardPageTest, TheSymbolListOffersTheHistoryWithTheCurrentTextFirstAndTheDefaultLast) {
    Config().SymbolStrings = Array({"#$", "%&", "()"});
    Config().StandardUseChar.SymbolString = "%&";
    page->TransferDataToWindow();
    // The current text "%&" is taken out of its place and shown first, the default string last.
    EXPECT_EQ(ListOf(combo), Texts({"%&", "#$", "()", GetDefaultSymbolString()}));
    EXPECT_EQ(History(), Texts({"#$", "%&", "()"})) << "the history is kept";

    // A string recorded elsewhere appears once the list is refreshed; the typed text stays.
    combo->SetValue("<>");
    Config().AddSymbolHistory("[]");
    // Refreshing rebuilds the list from the stored history, with the typed text put first and not
    // recorded.
    page->RefreshSymbolList();
    EXPECT_EQ(combo->GetValue(), "<>");
    EXPECT_EQ(ListOf(combo), Texts({"<>", "[]", "#$", "%&", "()", GetDefaultSymbolString()}));
    EXPECT_EQ(History(), Texts({"[]", "#$", "%&", "()"}));
}

TEST_F(StandardPageTest, EveryMoveOfTheSliderShowsItsPositionBesideIt) {
    const wxEventType types[] = {
        wxEVT_SCROLL_TOP,        wxEVT_SCROLL_BOTTOM,       wxEVT_SCROLL_LINEUP,
        wxEVT_SCROLL_LINEDOWN,   wxEVT_SCROLL_PAGEUP,       wxEVT_SCROLL_PAGEDOWN,
        wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED,
    };
    // Each event type gets its own position, 2 to 10 for the nine types, so a figure left by the
    // event before cannot match.
    int position = 2;
    for (wxEventType type : types) {
        SCOPED_TRACE(position);
        wxScrollEvent event(type, slider->GetId(), position, wxHORIZONTAL);
        event.SetEventObject(slider);
        // Sent straight to the slider's handlers, so the page must update the figure for every
        // scroll event type, not just the final change.
        slider->HandleWindowEvent(event);
        EXPECT_EQ(label->GetLabelText(), wxString::Format("%d", position));
        ++position;
    }
}

TEST_F(StandardPageTest, TheSymbolBoxEnablesTheSymbolTextAtOnce) {
    Config().StandardUseChar.Symbol = true;
    page->TransferDataToWindow();
    ASSERT_TRUE(combo->IsEnabled());
    // The click alone changes the enabling; no transfer runs in between.
    Click(symbol, false);
    EXPECT_FALSE(combo->IsEnabled());
    Click(symbol, true);
    EXPECT_TRUE(combo->IsEnabled());
}

TEST_F(StandardPageTest, ValidationReportsTheFirstFaultAndFocusesTheControlToCorrect) {
    struct Case {
        const char* name;
        bool upper, lower, digit, symbol;
        wxString typed;
        wxString message;
        wxString textAfter;
    };
    const Case cases[] = {
        {"no kind, symbol cleared last", false, false, false, false, "!",
         "The use character is not specified", "!"},
        {"no kind, symbol text empty too", false, false, false, false, "",
         "The use character is not specified", ""},
        {"symbol text of tabs", true, false, false, true, "\t\t", "The symbol string is not input",
         ""},
        {"symbol text outside printable ASCII", false, false, false, true, L"\u00e4\u00f6\u3042",
         "The symbol string is not input", ""},
        {"symbol text erased", false, true, true, true, "", "The symbol string is not input", ""},
    };
    // Shown so the focus can move between controls.
    ShowFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->TransferDataToWindow();
        Click(upper, c.upper);
        Click(lower, c.lower);
        Click(digit, c.digit);
        // Symbol ticked before the text is set and only then put to the case's value, so the text
        // is in the box whether or not the kind is used.
        Click(symbol, true);
        combo->SetValue(c.typed);
        Click(symbol, c.symbol);
        // The focus starts on a-z, a control none of the cases expects, so the check below shows
        // Validate moved it.
        lower->SetFocus();
        const UseChar before = Config().StandardUseChar;

        wxString message;
        wxWindow* parent = nullptr;
        bool valid = true;
        // One message box is expected during Validate; the callback records its text and parent
        // and closes it with OK.
        wxTEST_DIALOG(valid = page->Validate(),
                      wxExpectModal<orlMessageCommonDialog>([&](orlMessageCommonDialog* dialog) {
                          message = MessageOf(dialog);
                          parent = dialog->GetParent();
                          return wxID_OK;
                      }));
        // Handles pending events, so the focus is checked after they have run.
        wxYield();

        EXPECT_FALSE(valid);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(parent, Frame());
        EXPECT_TRUE(HasFocusWithin(c.symbol ? static_cast<wxWindow*>(combo) : upper))
            << "the focus is on the control to correct";
        // The filtered text is written back even when validation fails: two tabs leave an empty
        // box, while an unused symbol text, as in the first case, stays "!".
        EXPECT_EQ(combo->GetValue(), c.textAfter);
        EXPECT_EQ(Config().StandardUseChar, before) << "validation leaves the settings alone";
    }
}

TEST_F(StandardPageTest, ValidationPassesQuietlyAndFiltersTheSymbolTextInUse) {
    struct Case {
        const char* name;
        bool upper, symbol;
        wxString typed;
        wxString textAfter;
    };
    const Case cases[] = {
        {"repeated symbols kept once", false, true, "%%$$", "%$"},
        {"space and tilde are usable", false, true, " ~\t", " ~"},
        {"symbol text unused is not looked at", true, false, "\t\t", "\t\t"},
        {"symbol text unused may be empty", true, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->TransferDataToWindow();
        Click(upper, c.upper);
        Click(symbol, c.symbol);
        combo->SetValue(c.typed);

        EXPECT_TRUE(ValidateQuietly());
        // The text is filtered in the box only when the Symbol kind is used; an unused text stays
        // as typed, tabs and all.
        EXPECT_EQ(combo->GetValue(), c.textAfter);
    }

    // The filtered text is what is taken and recorded.
    Config().SymbolStrings = Array({"#"});
    page->TransferDataToWindow();
    Click(symbol, true);
    combo->SetValue("%%$$");
    ASSERT_TRUE(ValidateQuietly());
    page->TransferDataFromWindow();
    EXPECT_EQ(Config().StandardUseChar.SymbolString, "%$");
    // Taking after validation records "%$" in front of the one stored entry.
    EXPECT_EQ(History(), Texts({"%$", "#"}));
}

class SymbolComboTest : public LiveSettingsFixture {};

TEST_F(SymbolComboTest, StartsEditableAndEmptyWithTheDefaultStringInTheTextFont) {
    // Any id would do; a fixed one shows the id is passed on to the combo box.
    wxComboBox* combo = CreateSymbolCombo(Frame(), 2123);
    EXPECT_EQ(combo->GetParent(), Frame());
    EXPECT_EQ(combo->GetId(), 2123);
    EXPECT_EQ(combo->GetValue(), "");
    EXPECT_FALSE(combo->HasFlag(wxCB_READONLY));
    // A new combo box lists only the default string, before any history is filled in.
    EXPECT_EQ(ListOf(combo), Texts({GetDefaultSymbolString()}));
    EXPECT_EQ(combo->GetFont(), orlGetTextFont());
}

TEST_F(SymbolComboTest, FillingListsTheHistoryAsIfTheTextWereRecordedAndFiltersTheText) {
    struct Case {
        const char* name;
        std::vector<wxString> history;
        wxString text;
        std::vector<wxString> list;  // without the default string, which always ends it
        wxString value;
    };
    const Case cases[] = {
        {"empty history, empty text", {}, "", {}, ""},
        {"new text first", {"#$", "%&"}, "!", {"!", "#$", "%&"}, "!"},
        {"known text moved first", {"#$", "%&"}, "%&", {"%&", "#$"}, "%&"},
        {"text filtered", {"#$"}, "ab\tba", {"ab", "#$"}, "ab"},
        {"default text only at the end",
         {"#$"},
         GetDefaultSymbolString(),
         {"#$"},
         GetDefaultSymbolString()},
        {"at most nine recorded",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
         "0",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8"},
         "0"},
    };
    // One combo box serves every case; each fill replaces the whole list, so no case sees the one
    // before.
    wxComboBox* combo = CreateSymbolCombo(Frame(), wxID_ANY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config().SymbolStrings = Array(c.history);
        FillSymbolCombo(combo, c.text);
        std::vector<wxString> list = c.list;
        list.push_back(GetDefaultSymbolString());
        EXPECT_EQ(ListOf(combo), Texts(list));
        EXPECT_EQ(combo->GetValue(), c.value);
        EXPECT_EQ(History(), Texts(c.history)) << "the stored history is kept";
    }
}

}  // namespace
