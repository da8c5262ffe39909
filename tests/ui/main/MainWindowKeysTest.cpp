// The main window's keys, pressed on a real keyboard: Enter presses "Create" from the text
// fields and check boxes, and Tab leaves the batch area without typing into it.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/html/helpfrm.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Dictionary.h"
#include "framework/config/orlSystemConfig.h"
#include "support/BuildFacts.h"
#include "support/FocusChecks.h"
#include "support/UserInput.h"
#include "ui/main/MainFrame.h"
#include "ui/main/MainWindowInputFixture.h"

namespace {

// Walks every descendant, not just the direct children, parents before their children, and keeps
// searching below a match, so the found windows come in the order of the window tree.
void CollectWindows(wxWindow* window, const wxString& name, std::vector<wxWindow*>& found) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->GetName() == name) {
            found.push_back(child);
        }
        CollectWindows(child, name, found);
    }
}

// The main window over the live settings, shown and active: ten-character passwords of capital
// letters, digits and two symbols (so that the symbol combo box is enabled).
class MainWindowKeysTest : public MainWindowInputFixture {
  protected:
    // Runs before each test body, so every Open below builds the window from these values rather
    // than from whatever the live settings held.
    void SetUp() override {
        MainWindowFixture::SetUp();
        UseChar& use = Config().StandardUseChar;
        use.Length = 10;
        use.AlphabetUpper = true;
        use.AlphabetLower = false;
        use.Numeric = true;
        use.Symbol = true;
        // With lower case off and only these two symbols, every character a password may hold is
        // in the set IsPassword checks.
        use.SymbolString = "#$";
        use.UseAllKind = true;
        Config().PluralCreateCount = 5;
    }

    void Open() { ASSERT_NO_FATAL_FAILURE(OpenForInput()); }

    // Null when the id finds no window or one of another type.
    PasswordText* Text() const {
        return dynamic_cast<PasswordText*>(frame->FindWindow(PasswordText::kTextId));
    }

    std::vector<wxWindow*> Named(const wxString& name) const {
        std::vector<wxWindow*> found;
        CollectWindows(frame, name, found);
        return found;
    }

    // Puts the keyboard focus on the control, as a click or Tab would.
    void Focus(wxWindow* control) {
        control->SetFocus();
        ASSERT_TRUE(testsupport::WaitUntil([&] { return HasFocusWithin(control); }));
    }

    void PressKey(int key, int modifiers = wxMOD_NONE) { input->Press(key, modifiers); }
};

// A single password of the settings.
bool IsPassword(const wxString& text) {
    // Ten characters from capitals, digits, '#' and '$' match the settings of SetUp; an empty
    // field fails on the length, so a press that created nothing fails the check.
    return text.length() == 10 &&
           text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$") == wxString::npos;
}

TEST_F(MainWindowKeysTest, EnterInTheTextFieldsAndCheckBoxesPressesCreate) {
    Open();
    // Password field, symbol combo box and the seven check boxes, the latter two found by the
    // names wxWidgets gives these controls by default.
    std::vector<wxWindow*> controls = {Text()};
    const std::vector<wxWindow*> combos = Named("comboBox");
    ASSERT_EQ(combos.size(), 1u) << "the standard page's symbol combo box";
    controls.push_back(combos[0]);
    const std::vector<wxWindow*> checks = Named("check");
    ASSERT_EQ(checks.size(), 7u) << "five on the standard page, two of the window";
    controls.insert(controls.end(), checks.begin(), checks.end());

    for (wxWindow* control : controls) {
        SCOPED_TRACE(control->GetName() + " " + control->GetLabel());
        auto* check = dynamic_cast<wxCheckBox*>(control);
        // Only a check box has a tick to compare after Enter; for the other controls ticked stays
        // false and is not read.
        const bool ticked = check != nullptr && check->GetValue();
        // Emptied before each press so a password left by the previous control cannot pass for
        // this one; ChangeValue sends no text event.
        Text()->ChangeValue(wxString());
        Focus(control);

        PressKey(WXK_RETURN);
        EXPECT_TRUE(IsPassword(Text()->GetValue())) << "shown: " << Text()->GetValue();
        if (check != nullptr) {
            EXPECT_EQ(check->GetValue(), ticked) << "Enter is not a click on the box";
        }
    }
}

TEST_F(MainWindowKeysTest, SpaceStillTicksACheckBoxWithoutCreating) {
    Open();
    for (wxWindow* control : Named("check")) {
        SCOPED_TRACE(control->GetLabel());
        auto* check = dynamic_cast<wxCheckBox*>(control);
        ASSERT_NE(check, nullptr);
        const bool ticked = check->GetValue();
        Focus(check);
        PressKey(WXK_SPACE);
        EXPECT_EQ(check->GetValue(), !ticked);
        PressKey(WXK_SPACE);
        EXPECT_EQ(check->GetValue(), ticked);
        // The field was empty since Open, so any password in it means a press reached Create.
        EXPECT_TRUE(Text()->IsEmpty()) << "nothing was created";
    }
}

TEST_F(MainWindowKeysTest, EnterInTheBatchStillBreaksTheLine) {
    Config().PluralCreate = true;
    Open();
    Focus(Text());
    PressKey('A');
    // The key codes 'A' and 'B' pressed without Shift type lower-case letters, so the line break
    // between them shows Enter went into the field.
    PressKey(WXK_RETURN);
    PressKey('B');
    EXPECT_EQ(Text()->GetValue(), "a\nb") << "no batch was made";
}

TEST_F(MainWindowKeysTest, TabLeavesTheBatchAndNeverTypesIntoIt) {
    Config().PluralCreate = true;
    Open();
    wxWindow* copyButton = frame->FindWindow(MainFrame::kCopyId);
    ASSERT_NE(copyButton, nullptr);
    // Only the forward cases name the control the focus reaches; backward ones just check it left
    // the field.
    const struct {
        const char* name;
        int modifiers;
        bool forward;
    } cases[] = {
        {"Tab", wxMOD_NONE, true},
        {"Ctrl+Tab", wxMOD_CONTROL, true},
        {"Shift+Tab", wxMOD_SHIFT, false},
        {"Ctrl+Shift+Tab", wxMOD_CONTROL | wxMOD_SHIFT, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew each round, so the value compared below is the same whatever an earlier round
        // did.
        Text()->ChangeValue("ABC123\nDEF456\n");
        // Copy takes the focus once the window has seen that there is something to copy.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return copyButton->IsEnabled(); }));
        Focus(Text());
        // Inside the first line, between ABC and 123, so a tab typed in would change the value.
        Text()->SetInsertionPoint(3);
        PressKey(WXK_TAB, c.modifiers);
        EXPECT_EQ(Text()->GetValue(), "ABC123\nDEF456\n");
        EXPECT_FALSE(HasFocusWithin(Text())) << "the focus moved on";
        if (c.forward) {
            EXPECT_TRUE(HasWindowFocus(copyButton)) << "to the next control, Copy";
        }
    }
}

// F1 opens the help from whatever control has the focus, and Escape closes the help window
// again.
TEST_F(MainWindowKeysTest, F1OpensTheHelpAndEscapeClosesIt) {
    // The help books lie beside the built program.
    orlSystemConfig& system = orlSystemConfig::Get();
    // Saved so that the last line can put them back.
    const wxString package = system.GetPackage();
    const wxString program = system.GetProgramPath();
    system.Init("tessarin", buildfacts::kWindowExecutable);
    Open();
    // The first shown help frame not yet waiting in wxPendingDelete; a closed top-level window
    // stays in wxTopLevelWindows until idle time deletes it, so without that check a closed help
    // would still be found.
    const auto helpFrame = [] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window);
            if (frame != nullptr && frame->IsShown() && !wxPendingDelete.Member(frame)) {
                return frame;
            }
        }
        // Cast so that both returns give the lambda the same type.
        return static_cast<wxHtmlHelpFrame*>(nullptr);
    };
    for (wxWindow* control : {static_cast<wxWindow*>(Text()), Named("comboBox").front()}) {
        SCOPED_TRACE(control->GetName().utf8_string());
        // Activated again each round, since the help window of the round before took the
        // activation.
        ASSERT_TRUE(testsupport::ShowAndActivate(frame));
        Focus(control);
        PressKey(WXK_F1);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return helpFrame() != nullptr; }))
            << "F1 opened no help";

        wxHtmlHelpFrame* help = helpFrame();
        // Escape must reach the help window, so it is activated before the key is pressed.
        ASSERT_TRUE(testsupport::ShowAndActivate(help));
        PressKey(WXK_ESCAPE);
        EXPECT_TRUE(testsupport::WaitUntil([&] { return helpFrame() == nullptr; }))
            << "Escape left the help open";
    }
    system.Init(package, program);
}

}  // namespace
