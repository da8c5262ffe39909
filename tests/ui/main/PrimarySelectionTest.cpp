// The primary selection, which a middle click pastes, read from the display as another program
// reads it. Every process of this binary has an X server of its own: any program's selection
// takes the primary selection from another's, and the other tests select text all the time.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <chrono>

#include "framework/window/orlClipboard.h"
#include "support/ClipboardText.h"
#include "support/ControlEvents.h"
#include "support/DisplayClipboard.h"
#include "support/WaitForEvents.h"
#include "ui/main/MainWindowFixture.h"
#include "ui/main/PasswordText.h"

namespace {

using testsupport::ClipboardText;

class PrimarySelectionTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        UseChar& use = Config().StandardUseChar;
        use.Length = 10;
        use.Symbol = false;
        Config().PluralCreateCount = 5;
    }

    // Makes the window from the settings as they are now and shows it.
    void Open() { MakeShownWindow(); }

    PasswordText* Text() const {
        return testsupport::Find<PasswordText>(frame, PasswordText::kTextId);
    }
    void Click(wxWindowID id) { testsupport::Press(testsupport::Find<wxButton>(frame, id)); }
};

// The desktop offers a text control's selection as the primary selection, which a middle click
// pastes and the clipboard clearing would not reach: neither Create nor Copy leaves a password
// there, nor a mask, in any mode. (Read from the display, as another program reads it.)
TEST_F(PrimarySelectionTest, NoCopyLeavesAPasswordInThePrimarySelection) {
    struct Case {
        const char* name;
        bool masked;
        bool batch;
    };
    const Case cases[] = {{"shown", false, false}, {"masked", true, false}, {"batch", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config().NonShow = c.masked;
        Config().PluralCreate = c.batch;
        Open();
        for (const wxWindowID button : {MainFrame::kCreateId, MainFrame::kCopyId}) {
            SCOPED_TRACE(button == MainFrame::kCreateId ? "Create" : "Copy");
            Click(button);
            wxYield();
            EXPECT_EQ(testsupport::SelectionOwner("PRIMARY"), None);
            EXPECT_EQ(testsupport::PrimaryText(), "<no text>");
            EXPECT_TRUE(Text()->GetStringSelection().empty());
        }
        EXPECT_FALSE(ClipboardText().empty());
        delete frame;
        frame = nullptr;
    }
}

// A password the user selected by hand stays in the primary selection as on every desktop,
// until the clearing takes the copied password off the clipboard: then it goes from the primary
// selection too, while the window stays.
TEST_F(PrimarySelectionTest, TheClearingTakesAHandSelectionOfThePasswordOffThePrimarySelection) {
    Config().ClearClipboard = true;
    Config().ClearClipboardSeconds = 1;
    Open();
    Click(MainFrame::kCreateId);
    Click(MainFrame::kCopyId);
    const wxString shown = Text()->GetValue();
    ASSERT_EQ(ClipboardText(), shown);
    Text()->SetSelection(-1, -1);  // as the user's mouse does
    ASSERT_EQ(testsupport::PrimaryText(), shown);
    // The display hears of the selection once the toolkit has sent it.
    ASSERT_TRUE(testsupport::WaitUntil(
        [] { return testsupport::SelectionOwner("PRIMARY") != None; }, std::chrono::seconds(5)));

    EXPECT_TRUE(testsupport::WaitUntil(
        [] { return testsupport::SelectionOwner("PRIMARY") == None; }, std::chrono::seconds(5)));
    EXPECT_EQ(ClipboardText(), "<no text>");
    EXPECT_EQ(testsupport::PrimaryText(), "<no text>");
    EXPECT_EQ(Text()->GetValue(), shown) << "the password stays on screen";
}

// A selection the user made in a control of the program is offered as the primary selection
// (a middle click pastes it); when it holds the text, the clearing takes it off with the
// clipboard, in the time as at the end. Another selected text is left.
TEST_F(PrimarySelectionTest, TheClearingTakesASelectionThatHoldsTheTextOffIt) {
    struct Case {
        const char* shown;
        bool takenOff;
    };
    const Case cases[] = {
        {"Xq7#kP2m", true},
        {"one\nXq7#kP2m\nthree", true},  // in a batch
        {"Xq7#", false},                 // part of it only
        {"something else", false},
    };
    auto* window = new wxFrame(nullptr, wxID_ANY, "selections");
    auto* field =
        new wxTextCtrl(window, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    window->Show();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return field->IsShownOnScreen(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        field->ChangeValue(c.shown);
        field->SelectAll();  // as the user's mouse does
        ASSERT_EQ(testsupport::PrimaryText(), c.shown);
        ASSERT_NE(testsupport::SelectionOwner("PRIMARY"), None);

        orlSecretClipboard clipboard;
        ASSERT_TRUE(clipboard.Put("Xq7#kP2m", 30));
        clipboard.Clear();
        if (c.takenOff) {
            EXPECT_EQ(testsupport::SelectionOwner("PRIMARY"), None);
            EXPECT_EQ(testsupport::PrimaryText(), "<no text>");
            EXPECT_TRUE(field->GetStringSelection().empty());
        } else {
            EXPECT_EQ(testsupport::PrimaryText(), c.shown);
        }
    }
    window->Destroy();
    wxYield();
}

}  // namespace
