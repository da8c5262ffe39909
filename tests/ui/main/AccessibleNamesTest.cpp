// Every control that takes the keyboard has a name for screen readers, as the toolkit's
// accessibility layer gives it to them: buttons and boxes their labels, fields the labels that
// stand for them or what they hold. Walked in the main window in both modes, in the item
// dialog and on every preference page.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/control.h>
#include <wx/notebook.h>

#include <string>
#include <vector>

#include "framework/window/orlAccessibleName.h"
#include "support/WaitForEvents.h"
#include "ui/main/CombinationDialog.h"
#include "ui/main/CombinationPage.h"
#include "ui/main/MainWindowFixture.h"
#include "ui/preferences/PreferenceDialog.h"

namespace {

// The controls under the window that take the keyboard, each with the name a screen reader
// says for it.
void CollectNames(wxWindow* window, std::vector<std::pair<wxWindow*, std::string>>& found) {
    for (wxWindow* child : window->GetChildren()) {
        // A notebook's tabs are named by their labels; a hidden control is never reached.
        auto* control = dynamic_cast<wxControl*>(child);
        if (control != nullptr &&
            (dynamic_cast<wxNotebook*>(control) != nullptr || !control->IsShown())) {
            control = nullptr;
        }
        GtkWidget* widget = control != nullptr ? orlFocusableWidget(control) : nullptr;
        if (widget != nullptr && gtk_widget_get_can_focus(widget)) {
            const char* name = atk_object_get_name(gtk_widget_get_accessible(widget));
            found.emplace_back(control, name != nullptr ? name : "");
        }
        CollectNames(child, found);
    }
}

void ExpectNamed(wxWindow* window) {
    std::vector<std::pair<wxWindow*, std::string>> controls;
    CollectNames(window, controls);
    EXPECT_FALSE(controls.empty());
    for (const auto& [control, name] : controls) {
        EXPECT_FALSE(name.empty()) << "a " << control->GetClassInfo()->GetClassName() << " \""
                                   << control->GetName() << "\" without a name";
    }
}

class AccessibleNamesTest : public MainWindowFixture {};

TEST_F(AccessibleNamesTest, EveryControlThatTakesTheKeyboardHasAName) {
    for (const bool plural : {false, true}) {
        SCOPED_TRACE(plural ? "batch" : "one password");
        Config().PluralCreate = plural;
        MakeShownWindow();
        ASSERT_TRUE(testsupport::WaitUntil(
            [&] { return frame->FindWindow(CombinationPage::kListId) != nullptr; }));
        ExpectNamed(frame);
        if (plural) {
            break;
        }
        CloseWindow();
    }
    {
        SCOPED_TRACE("the item dialog");
        UseChar item;
        CombinationDialog dialog(&item, frame, dictionary);
        ExpectNamed(&dialog);
    }
    {
        SCOPED_TRACE("the preferences");
        PreferenceDialog dialog(frame);
        ExpectNamed(&dialog);
    }
}

// A field takes the text of the label that stands for it, without its key or colon.
TEST(NameFromLabelTest, LeavesOutTheKeyAndTheColon) {
    const struct {
        const char* label;
        const char* name;
    } cases[] = {
        {"C&apital Letter:", "Capital Letter"},
        {"\xE8\x8B\xB1\xE5\xA4\xA7\xE6\x96\x87\xE5\xAD\x97(&A):",
         "\xE8\x8B\xB1\xE5\xA4\xA7\xE6\x96\x87\xE5\xAD\x97"},
        {"One Password Te&xt...", "One Password Text"},
        {"Q&&A", "Q&A"},
        {"Len&gth", "Length"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orlNameFromLabel(wxString::FromUTF8(c.label)).utf8_string(), c.name) << c.label;
    }
}

}  // namespace
