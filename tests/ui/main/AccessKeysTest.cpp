// Access keys: every button, check box and radio button of the main window, the item dialog and
// the preference pages has one, no two alike in what shows at once; and Alt with the key does
// what a click does, or takes the keyboard to the field a label names, pressed through the X
// server as a user presses it.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ControlEvents.h"
#include "support/FocusChecks.h"
#include "support/UserInput.h"
#include "support/WaitForEvents.h"
#include "ui/main/CombinationDialog.h"
#include "ui/main/CombinationPage.h"
#include "ui/main/MainWindowInputFixture.h"
#include "ui/main/PasswordText.h"
#include "ui/preferences/PreferenceDialog.h"
#include "ui/preferences/PreferencePage.h"

namespace {

// The access key of a label (the letter after a single ampersand), upper case; 0 for none.
char KeyOf(const wxString& label) {
    for (size_t i = 0; i + 1 < label.length(); ++i) {
        if (label[i] == '&') {
            if (label[i + 1] == '&') {
                ++i;
                continue;
            }
            return static_cast<char>(std::toupper(static_cast<int>(label[i + 1].GetValue())));
        }
    }
    return 0;
}

// The labelled controls under the window, leaving out whatever lies in a window `skip` says.
void Collect(wxWindow* window, const std::function<bool(wxWindow*)>& skip,
             std::vector<wxWindow*>& found) {
    for (wxWindow* child : window->GetChildren()) {
        if (skip(child)) {
            continue;
        }
        if (dynamic_cast<wxButton*>(child) != nullptr ||
            dynamic_cast<wxCheckBox*>(child) != nullptr ||
            dynamic_cast<wxRadioButton*>(child) != nullptr ||
            dynamic_cast<wxStaticText*>(child) != nullptr ||
            dynamic_cast<wxStaticBox*>(child) != nullptr) {
            found.push_back(child);
        }
        Collect(child, skip, found);
    }
}

// Every button, check box and radio button has a key; no key serves two controls.
void ExpectKeysOfTheirOwn(const std::vector<wxWindow*>& controls) {
    std::map<char, wxString> taken;
    for (wxWindow* control : controls) {
        const wxString label = control->GetLabel();
        SCOPED_TRACE(label.utf8_string());
        const char key = KeyOf(label);
        const bool pressable = dynamic_cast<wxStaticText*>(control) == nullptr &&
                               dynamic_cast<wxStaticBox*>(control) == nullptr;
        if (pressable) {
            EXPECT_NE(key, 0) << "no access key";
        }
        if (key == 0) {
            continue;
        }
        const auto [other, fresh] = taken.emplace(key, label);
        EXPECT_TRUE(fresh) << "the key " << key << " also serves " << other->second;
    }
}

const auto kSkipNothing = [](wxWindow*) { return false; };

class AccessKeysTest : public MainWindowInputFixture {
  protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(OpenForInput());
        // The combination page is made once the window is on the screen.
        ASSERT_TRUE(testsupport::WaitUntil(
            [&] { return frame->FindWindow(CombinationPage::kAddId) != nullptr; }));
    }

    void PressAlt(char key) { input->Press(key, wxMOD_ALT); }

    template <class T>
    T* Find(wxWindowID id) const {
        return dynamic_cast<T*>(frame->FindWindow(id));
    }
};

TEST_F(AccessKeysTest, EveryButtonAndBoxHasAKeyOfItsOwnInEachWindow) {
    for (const bool plural : {false, true}) {
        SCOPED_TRACE(plural ? "batch" : "one password");
        Config().PluralCreate = plural;
        Open();
        std::vector<wxWindow*> controls;
        Collect(frame, kSkipNothing, controls);
        ExpectKeysOfTheirOwn(controls);
        CloseWindow();
    }

    Open();
    {
        SCOPED_TRACE("the item dialog");
        UseChar item;
        CombinationDialog dialog(&item, frame, dictionary);
        std::vector<wxWindow*> controls;
        Collect(&dialog, kSkipNothing, controls);
        ExpectKeysOfTheirOwn(controls);
    }
    {
        // The dialog's buttons show with one page at a time.
        PreferenceDialog dialog(frame);
        const auto isPage = [](wxWindow* w) { return dynamic_cast<PreferencePage*>(w) != nullptr; };
        std::vector<wxWindow*> own;
        Collect(&dialog, isPage, own);
        std::vector<wxWindow*> pages;
        for (wxWindow* child : dialog.GetBook()->GetChildren()) {
            if (isPage(child)) {
                pages.push_back(child);
            }
        }
        ASSERT_GE(pages.size(), 4u);
        for (wxWindow* page : pages) {
            SCOPED_TRACE("the preference page " + page->GetName().utf8_string());
            std::vector<wxWindow*> controls = own;
            Collect(page, kSkipNothing, controls);
            ExpectKeysOfTheirOwn(controls);
        }
    }
}

// Alt and a key press the button or tick the box, or take the keyboard to the field a label
// names, from wherever the focus is.
TEST_F(AccessKeysTest, AltAndTheKeyActsAsAClick) {
    Config().StandardUseChar.Symbol = false;
    Open();
    PasswordText* text = Find<PasswordText>(PasswordText::kTextId);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->GetValue().empty());
    PressAlt('C');
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !text->GetValue().empty(); }))
        << "Alt+C made no password";

    auto* symbol = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel("Sym&bol", frame));
    ASSERT_NE(symbol, nullptr);
    PressAlt('B');
    EXPECT_TRUE(testsupport::WaitUntil([&] { return symbol->GetValue(); }))
        << "Alt+B ticked nothing";

    auto* slider = dynamic_cast<wxSlider*>(wxWindow::FindWindowByName("slider", frame));
    ASSERT_NE(slider, nullptr);
    PressAlt('G');
    EXPECT_TRUE(testsupport::WaitUntil([&] { return HasFocusWithin(slider); }))
        << "Alt+G left the length slider without the keyboard";
}

// In the preference dialog, the labels of the password page take the keyboard to their fields.
TEST_F(AccessKeysTest, ALabelsKeyTakesTheKeyboardToItsField) {
    Open();
    auto* dialog = new PreferenceDialog(frame);
    dialog->GetBook()->SetSelection(0);
    ASSERT_TRUE(testsupport::ShowAndActivate(dialog));
    PreferencePage* page = dialog->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    const std::vector<wxTextCtrl*> fields = testsupport::Descendants<wxTextCtrl>(page, "text");
    auto* count = dynamic_cast<wxSpinCtrl*>(wxWindow::FindWindowByName("wxSpinCtrl", page));
    ASSERT_GE(fields.size(), 3u);
    ASSERT_NE(count, nullptr);
    const struct {
        char key;
        wxWindow* field;
    } cases[] = {{'S', fields[1]}, {'N', fields[2]}, {'A', fields[0]}, {'T', count}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.key));
        PressAlt(c.key);
        EXPECT_TRUE(testsupport::WaitUntil([&] { return HasFocusWithin(c.field); }));
    }
    dialog->Destroy();
    wxYield();
}

}  // namespace
