/*
 * Exercises MainFrame through its controls: each test adjusts the settings Config() returns, opens
 * the window, presses buttons or sends commands, and checks the password field, the clipboard, the
 * bell count and the settings written back. The fixture's SetUp fixes the starting settings so
 * passwords and batches have known length, kinds and count. Dialogs the window raises, such as
 * error boxes, the file dialog, the preferences dialog and the log dialog, are answered through
 * wxTEST_DIALOG expectations. Tests needing a fresh window per case delete frame and null it
 * before the next Open, and GTK focus chains and key events are used directly where the toolkit's
 * own order matters.
 */
#include "ui/main/MainFrame.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/statbmp.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Dictionary.h"
#include "framework/config/orlSystemConfig.h"
#include "support/ClipboardText.h"
#include "support/ControlEvents.h"
#include "support/DialogExpectation.h"
#include "support/DisplayClipboard.h"
#include "support/FocusChecks.h"
#include "support/GdkKeys.h"
#include "support/LogDialogExpectation.h"
#include "support/MessageBoxExpectation.h"
#include "support/TempDirectory.h"
#include "support/WaitForEvents.h"
#include "support/orlWindowTestSupport.h"
#include "ui/main/ApplicationIcon.h"
#include "ui/main/CombinationPage.h"
#include "ui/main/MainWindowFixture.h"
#include "ui/preferences/PreferenceDialog.h"

// An explicit specialisation must sit in the namespace of the primary template, hence before the
// anonymous namespace; it lets wxTEST_DIALOG expect a modal PreferenceDialog with ExpectDialog's
// constructors, as used below with a return code or a callback.
template <>
class wxExpectModal<PreferenceDialog> : public ExpectDialog<PreferenceDialog> {
  public:
    using ExpectDialog<PreferenceDialog>::ExpectDialog;
};

namespace {

using testsupport::ClipboardText;
using testsupport::SetClipboardText;

// Binary mode keeps the bytes as written, so line endings and a byte-order mark reach the
// comparisons unchanged; a path that cannot be opened gives an empty string.
std::string ReadBytes(const wxString& path) {
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Splits on line feeds; a final line feed adds no empty line, so "AB\nCD\n" gives two lines, while
// an empty line in the middle, as in "AB\n\nCD", is kept.
std::vector<wxString> Lines(const wxString& text) {
    std::vector<wxString> lines;
    wxString rest = text;
    while (!rest.empty()) {
        lines.push_back(rest.BeforeFirst('\n'));
        rest = rest.AfterFirst('\n');
    }
    return lines;
}

// True when every character of text occurs in pool, so an empty text is always true.
bool AllOf(const wxString& text, const wxString& pool) {
    for (const wxUniChar c : text) {
        if (pool.Find(c) == wxNOT_FOUND) {
            return false;
        }
    }
    return true;
}

// The main window over the live settings, each test with its own window and the settings it
// starts from: ten-character standard passwords of capital letters and digits.
class MainFrameTest : public MainWindowFixture {
  protected:
    // Runs after the base SetUp so these values replace whatever it loaded; the window is made
    // only when a test calls Open, so each test can change the settings first.
    void SetUp() override {
        MainWindowFixture::SetUp();
        UseChar& use = Config().StandardUseChar;
        use.Length = 10;
        use.AlphabetUpper = true;
        use.AlphabetLower = false;
        use.Numeric = true;
        use.Symbol = false;
        use.UseAllKind = true;
        Config().PluralCreateCount = 50;
    }

    // Makes the window from the settings as they are now and shows it.
    void Open() { MakeShownWindow(); }

    // Looks the id up inside frame; callers check the result against null wherever a control may
    // be absent, as Save is in single mode.
    template <class T = wxWindow>
    T* Find(wxWindowID id) const {
        return testsupport::Find<T>(frame, id);
    }
    PasswordText* Text() const { return Find<PasswordText>(PasswordText::kTextId); }
    wxButton* Button(wxWindowID id) const { return Find<wxButton>(id); }
    wxCheckBox* NonShowCheck() const { return Find<wxCheckBox>(MainFrame::kNonShowId); }
    wxNotebook* Notebook() const { return Find<wxNotebook>(MainFrame::kNotebookId); }

    // Presses the button the way a click does: the button's command goes up to the window.
    void Click(wxWindowID id) { testsupport::Press(Button(id)); }
    // Ticking goes through the window's handlers, so the settings follow the box, as the test of
    // stored choices shows.
    void ClickCheck(wxWindowID id, bool value) { testsupport::Tick(frame, id, value); }

    // Whether the control is enabled after the toolkit's update-UI pass.
    bool EnabledAfterUpdate(wxWindowID id) {
        // The update-UI handlers run first, so the enabled state read afterwards is the one they
        // set for the current field and password.
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        wxWindow* window = Find(id);
        return window != nullptr && window->IsEnabled();
    }

    // The command the context menu's Copy item sends, or the one Ctrl+C posts.
    void CopySelection(wxWindowID id) {
        // The context menu's Copy arrives as a wxEVT_MENU handled by the text control, while
        // Ctrl+C posts EVT_PASSWORD_COPY to the window; each id is sent down its own path so both
        // handlers are exercised.
        wxCommandEvent event(id == PasswordText::kCopySelectionId ? wxEVT_MENU : EVT_PASSWORD_COPY,
                             id);
        event.SetEventObject(Text());
        if (id == PasswordText::kCopySelectionId) {
            Text()->GetEventHandler()->ProcessEvent(event);
        } else {
            frame->GetEventHandler()->ProcessEvent(event);
        }
    }

    // Creates with an error box expected, and returns its message.
    wxString CreateExpectingError() {
        wxString message;
        // The error box must come up as a modal child of the window; its message is captured and
        // returned for the caller to compare.
        wxTEST_DIALOG(Click(MainFrame::kCreateId),
                      wxExpectModal<orlMessageCommonDialog>([&](orlMessageCommonDialog* box) {
                          message = MessageOf(box);
                          EXPECT_EQ(box->GetParent(), frame);
                          return wxID_OK;
                      }));
        return message;
    }
};

// The pool the fixture's settings draw from: capital letters and digits.
const wxString kCapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

TEST_F(MainFrameTest, ControlsCarryTheirLabelsAndTooltips) {
    Open();
    EXPECT_EQ(frame->GetTitle(), "tessarin");
    EXPECT_FALSE(frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(frame->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(frame->GetIcon().IsOk());

    struct Case {
        wxWindowID id;
        const char* label;
        const char* tooltip;
    };
    const Case cases[] = {
        {MainFrame::kCreateId, "Create", "Generate the password"},
        {MainFrame::kModeId, "Plurality", "Switch to the plural creation mode"},
        {MainFrame::kPreferencesId, "Preferences", "Change the settings"},
        {wxID_HELP, "Help", "Show the help"},
        {wxID_CLOSE, "Exit", "Exit the program"},
        {MainFrame::kCopyId, "Copy", "Copy the password into the clipboard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        wxButton* button = Button(c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetLabelText(), c.label);
        EXPECT_EQ(button->GetToolTipText(), c.tooltip);
    }
    EXPECT_EQ(Button(wxID_SAVEAS), nullptr) << "single mode has no Save button";
    EXPECT_EQ(frame->GetDefaultItem(), Button(MainFrame::kCreateId));
    EXPECT_GT(Button(MainFrame::kCreateId)->GetFont().GetPointSize(),
              Button(MainFrame::kModeId)->GetFont().GetPointSize());

    ASSERT_NE(NonShowCheck(), nullptr);
    EXPECT_EQ(NonShowCheck()->GetLabelText(), "Don't show password, copy it onto the clipboard");
    auto* deterSimple = Find<wxCheckBox>(MainFrame::kDeterSimpleId);
    ASSERT_NE(deterSimple, nullptr);
    EXPECT_EQ(deterSimple->GetLabelText(), "Don't generate a simple password");
    EXPECT_TRUE(deterSimple->GetValue());

    ASSERT_NE(Notebook(), nullptr);
    ASSERT_EQ(Notebook()->GetPageCount(), 2u);
    EXPECT_EQ(Notebook()->GetPageText(0), " Standard ");
    EXPECT_EQ(Notebook()->GetPageText(1), "Combination");
    EXPECT_EQ(Notebook()->GetSelection(), 0);

    auto* picture = Find<wxStaticBitmap>(wxID_STATIC);
    ASSERT_NE(picture, nullptr);
    // 40 by 325 is the single-mode picture; the plural layout has a taller one of 40 by 482.
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(40, 325));

    ASSERT_NE(Text(), nullptr);
    EXPECT_FALSE(Text()->IsMultiLine());
    EXPECT_TRUE(Text()->IsEmpty());
    // The hidden control that hands the real password to the clipboard.
    wxTextCtrl* hidden = nullptr;
    // Scans the siblings of the visible field; any other text control among them is taken as the
    // hidden one, the last found if there are several.
    for (wxWindow* child : Text()->GetParent()->GetChildren()) {
        if (child != Text() && dynamic_cast<wxTextCtrl*>(child) != nullptr) {
            hidden = dynamic_cast<wxTextCtrl*>(child);
        }
    }
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->IsShown());
    // Focus arrives through the toolkit's event loop, so the check waits for it instead of reading
    // it at once.
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        return HasWindowFocus(Button(MainFrame::kCreateId));
    })) << "Create has the keyboard focus";
}

TEST_F(MainFrameTest, StoredChoicesComeIntoTheWindowWithoutBeingWrittenBack) {
    Config().Standard = false;
    Config().NonShow = true;
    Config().DeterSimplePassword = false;
    Open();
    EXPECT_EQ(Notebook()->GetSelection(), 1);
    EXPECT_TRUE(NonShowCheck()->GetValue());
    EXPECT_FALSE(Find<wxCheckBox>(MainFrame::kDeterSimpleId)->GetValue());
    EXPECT_TRUE(Config().NonShow);
    EXPECT_FALSE(Config().DeterSimplePassword);

    // A tick by the user, unlike opening the window, is written through to the settings.
    ClickCheck(MainFrame::kDeterSimpleId, true);
    EXPECT_TRUE(Config().DeterSimplePassword);
}

TEST_F(MainFrameTest, SingleModeShowsThePasswordAndCopiesItOnRequest) {
    Open();
    // A known text on the clipboard shows whether Create put anything there.
    SetClipboardText("before");
    Click(MainFrame::kCreateId);
    const wxString shown = Text()->GetValue();
    EXPECT_EQ(shown.length(), 10u);
    EXPECT_TRUE(AllOf(shown, kCapitalsAndDigits)) << shown;
    EXPECT_EQ(bell.Rings(), 1) << "the bell after a create";
    EXPECT_EQ(ClipboardText(), "before") << "a shown password is copied only on request";

    Click(MainFrame::kCopyId);
    EXPECT_EQ(ClipboardText(), shown);
    EXPECT_EQ(bell.Rings(), 2) << "the bell after a copy";
    EXPECT_TRUE(Text()->GetStringSelection().empty())
        << "the selection made to copy is not left, where a middle click would paste it";
}

TEST_F(MainFrameTest, MaskedPasswordShowsItsFirstCharacterAndGoesStraightToTheClipboard) {
    Config().NonShow = true;
    struct Case {
        unsigned length;
        const char* mask;
    };
    // For length 10 the field shows the first real character then nine asterisks; for length 1 the
    // mask part is empty and the field shows that one character alone.
    const Case cases[] = {{10, "*********"}, {1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Config().StandardUseChar.Length = c.length;
        Open();
        SetClipboardText("before");
        Click(MainFrame::kCreateId);
        // With masking on, Create sends the real password straight to the clipboard, the only
        // place the test can read it from.
        const wxString real = ClipboardText();
        ASSERT_EQ(real.length(), c.length) << real;
        EXPECT_TRUE(AllOf(real, kCapitalsAndDigits)) << real;
        EXPECT_EQ(Text()->GetValue(), real.Left(1) + c.mask);
        EXPECT_EQ(frame->GetMaskedPassword(), Text()->GetValue());
        // Deleting and nulling the frame lets the next case's Open build a window from the changed
        // length.
        delete frame;
        frame = nullptr;
    }
}

TEST_F(MainFrameTest, CopyingPartOfTheMaskCopiesTheRealCharactersThere) {
    Config().NonShow = true;
    Open();
    Click(MainFrame::kCreateId);
    const wxString real = ClipboardText();
    ASSERT_EQ(real.length(), 10u);

    // Both copy paths get the same selections: the context menu item and the command Ctrl+C posts.
    for (const wxWindowID id : {PasswordText::kCopySelectionId, PasswordText::kPasswordCopyId}) {
        SCOPED_TRACE(id);
        SetClipboardText("before");
        // Selection 2 to 5 covers mask positions 2, 3 and 4, so the clipboard must hold
        // real.Mid(2, 3), the real characters there and no asterisks.
        Text()->SetSelection(2, 5);
        // Rings are counted from here, so each path's expectations are relative to what came
        // before it.
        const int rings = bell.Rings();
        CopySelection(id);
        EXPECT_EQ(ClipboardText(), real.Mid(2, 3));
        EXPECT_EQ(bell.Rings(), rings + 1);

        // Without a selection nothing is copied and the bell stays silent.
        SetClipboardText("before");
        Text()->SetSelection(4, 4);
        CopySelection(id);
        EXPECT_EQ(ClipboardText(), "before");
        EXPECT_EQ(bell.Rings(), rings + 1);
    }

    // The Copy button copies the whole real password and shows the mask again.
    SetClipboardText("before");
    // The field is altered first to show that Copy takes the stored real password, not what the
    // field shows, and then puts the mask back.
    Text()->ChangeValue("edited");
    Click(MainFrame::kCopyId);
    EXPECT_EQ(ClipboardText(), real);
    EXPECT_EQ(Text()->GetValue(), frame->GetMaskedPassword());
}

// Every way of copying puts the same text on the clipboard whether it is to be cleared or
// not; to be cleared, each copy carries the hint for clipboard histories, and closing the window
// takes it off. Otherwise the copy stays for the clipboard manager, as ever.
TEST_F(MainFrameTest, CopiesToBeClearedCarryTheHintAndGoWithTheWindow) {
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "cleared" : "kept");
        Config().ClearClipboard = clear;
        Config().ClearClipboardSeconds = 5;
        Config().NonShow = true;
        Config().PluralCreate = false;
        Open();
        const char* const hint = clear ? "secret" : "<none>";

        Click(MainFrame::kCreateId);
        const wxString real = ClipboardText();
        ASSERT_EQ(real.length(), 10u) << "the hidden password is copied as it is made";
        EXPECT_EQ(testsupport::ClipboardData("x-kde-passwordManagerHint"), hint);

        SetClipboardText("before");
        Text()->SetSelection(2, 5);
        CopySelection(PasswordText::kCopySelectionId);
        EXPECT_EQ(ClipboardText(), real.Mid(2, 3));
        EXPECT_EQ(testsupport::ClipboardData("x-kde-passwordManagerHint"), hint);

        // Plural mode swaps the field for a multi-line area, so the wait and the yield let the new
        // control be shown and laid out before Create fills it.
        Click(MainFrame::kModeId);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return Text()->IsShownOnScreen(); }));
        wxYield();  // the batch area is laid out
        Click(MainFrame::kCreateId);
        const wxString batch = Text()->GetValue();
        ASSERT_FALSE(batch.empty());
        SetClipboardText("before");
        // In plural mode Copy takes the whole batch.
        Click(MainFrame::kCopyId);
        EXPECT_EQ(ClipboardText(), batch);
        EXPECT_EQ(testsupport::ClipboardData("x-kde-passwordManagerHint"), hint);

        SetClipboardText("before");
        Text()->SetSelection(0, 4);
        CopySelection(PasswordText::kCopySelectionId);
        EXPECT_EQ(ClipboardText(), batch.Left(4));

        // The clipboard is read right after Close, so with clearing on the copy must be gone
        // during closing, without waiting for the five seconds set above.
        frame->Close(true);
        frame = nullptr;
        wxTheApp->SetTopWindow(nullptr);
        EXPECT_EQ(ClipboardText(), clear ? "<no text>" : batch.Left(4));
        wxYield();  // the window goes
        // Empties the clipboard so the next pass starts without this pass's text.
        SetClipboardText("");
    }
}

TEST_F(MainFrameTest, CtrlCInTheMaskCopiesTheRealCharactersThroughTheTopWindow) {
    Config().NonShow = true;
    Open();
    Click(MainFrame::kCreateId);
    const wxString real = ClipboardText();
    ASSERT_EQ(real.length(), 10u);
    SetClipboardText("before");
    Text()->SetFocus();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return HasWindowFocus(Text()); }));
    Text()->SetSelection(1, 7);

    // The key goes into GDK's event queue with gdk_event_put and reaches the window as a real key
    // press; the copy happens only once the main loop handles it, hence the wait.
    testsupport::SendKey(frame->GTKGetDrawingWindow(), GDK_KEY_c, GDK_CONTROL_MASK, gdk_event_put);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return ClipboardText() != "before"; }));
    // Selection 1 to 7 gives six real characters starting at index 1.
    EXPECT_EQ(ClipboardText(), real.Mid(1, 6));
    EXPECT_EQ(Text()->GetValue(), real.Left(1) + "*********") << "the mask stays on screen";
}

TEST_F(MainFrameTest, TheMaskingBoxRevealsAndHidesTheSamePassword) {
    Config().NonShow = true;
    Open();
    Click(MainFrame::kCreateId);
    const wxString real = ClipboardText();
    SetClipboardText("untouched");

    ClickCheck(MainFrame::kNonShowId, false);
    EXPECT_FALSE(Config().NonShow);
    EXPECT_EQ(Text()->GetValue(), real);
    ClickCheck(MainFrame::kNonShowId, true);
    EXPECT_TRUE(Config().NonShow);
    EXPECT_EQ(Text()->GetValue(), real.Left(1) + "*********");
    // Switching the mask either way changes only the field, never the clipboard.
    EXPECT_EQ(ClipboardText(), "untouched");
}

TEST_F(MainFrameTest, CopyButtonFollowsWhatThereIsToCopy) {
    // With no bell on create, the only ring left to count at the end is the Copy button's.
    Config().BeepOnCreate = false;
    Open();
    EXPECT_FALSE(EnabledAfterUpdate(MainFrame::kCopyId)) << "nothing shown yet";
    Click(MainFrame::kCreateId);
    EXPECT_TRUE(EnabledAfterUpdate(MainFrame::kCopyId));
    Text()->ChangeValue("");
    EXPECT_FALSE(EnabledAfterUpdate(MainFrame::kCopyId)) << "plain mode follows the field";

    // With masking on, Copy stays enabled on the stored password even after the field is emptied.
    ClickCheck(MainFrame::kNonShowId, true);
    EXPECT_TRUE(EnabledAfterUpdate(MainFrame::kCopyId)) << "masked mode follows the password";
    Text()->ChangeValue("");
    EXPECT_TRUE(EnabledAfterUpdate(MainFrame::kCopyId));

    // The Copy button rings whether or not there was anything to copy.
    Config().NonShow = false;
    // Rebuild makes the window again from the settings, dropping the password, so plain mode has
    // nothing to copy.
    frame->Rebuild();
    EXPECT_FALSE(EnabledAfterUpdate(MainFrame::kCopyId));
    // Press sends the button's command even though the button is disabled, so the handler runs and
    // rings.
    Click(MainFrame::kCopyId);
    EXPECT_EQ(bell.Rings(), 1);
}

TEST_F(MainFrameTest, ABatchFillsTheAreaWithDifferentPasswordsOneToALine) {
    Config().PluralCreate = true;
    Open();
    EXPECT_FALSE(EnabledAfterUpdate(wxID_SAVEAS)) << "no batch yet";
    EXPECT_FALSE(frame->HasResults());
    Click(MainFrame::kCreateId);
    const wxString text = Text()->GetValue();
    // Every line, the last included, ends in a line feed, so Lines finds exactly
    // PluralCreateCount, 50, passwords.
    ASSERT_TRUE(text.EndsWith("\n"));
    const std::vector<wxString> lines = Lines(text);
    EXPECT_EQ(lines.size(), 50u);
    std::set<wxString> distinct;
    for (const wxString& line : lines) {
        EXPECT_EQ(line.length(), 10u) << line;
        EXPECT_TRUE(AllOf(line, kCapitalsAndDigits)) << line;
        distinct.insert(line);
    }
    EXPECT_EQ(distinct.size(), lines.size()) << "duplicates are not permitted";
    // The program filled the area, so it is not marked as modified by the user.
    EXPECT_FALSE(Text()->IsModified());
    EXPECT_TRUE(frame->HasResults());
    EXPECT_TRUE(EnabledAfterUpdate(wxID_SAVEAS));
    EXPECT_EQ(bell.Rings(), 1);
    // The text keeps off the area's frame.
    const wxPoint first = Text()->PositionToCoords(0);
    EXPECT_GE(first.x, 4);
    EXPECT_GE(first.y, 2);

    // Copy takes the whole batch, whatever was selected.
    Text()->SetSelection(3, 8);
    Click(MainFrame::kCopyId);
    EXPECT_EQ(ClipboardText(), text);
}

TEST_F(MainFrameTest, AFailedBatchClearsThePreviousOne) {
    Config().PluralCreate = true;
    Open();
    Click(MainFrame::kCreateId);
    ASSERT_FALSE(Text()->IsEmpty());

    // Eleven different one-digit passwords cannot be made.
    UseChar& use = Config().StandardUseChar;
    use.Length = 1;
    use.AlphabetUpper = false;
    use.UseAllKind = false;
    Config().PluralCreateCount = 11;
    Config().DeterSimplePassword = false;
    // Copies the changed settings into the window's controls before Create.
    frame->TransferDataToWindow();
    EXPECT_EQ(CreateExpectingError(), "Give up!.\nPlease reconsider the setting");
    EXPECT_TRUE(Text()->IsEmpty());
    EXPECT_FALSE(frame->HasResults());
}

TEST_F(MainFrameTest, AFailedSinglePasswordEmptiesTheField) {
    Open();
    Click(MainFrame::kCreateId);
    ASSERT_FALSE(Text()->IsEmpty());
    Config().Pools.CapitalLetter.clear();  // nothing left to draw capital letters from
    Config().Pools.Numeric.clear();
    EXPECT_EQ(CreateExpectingError(), "Password generation error!\nPlease reconsider the setting");
    EXPECT_TRUE(Text()->IsEmpty());
    EXPECT_EQ(bell.Rings(), 2) << "the error box rings, the failed password does not";
}

TEST_F(MainFrameTest, NothingIsMadeWhileTheSelectedPageIsInvalid) {
    struct Case {
        const char* what;
        bool standard;
        const char* message;
    };
    const Case cases[] = {
        {"standard page without kinds", true, "The use character is not specified"},
        {"empty combination list", false, "The item is not set"},
    };
    // Both cases turn off capitals and digits, the only kinds SetUp enabled, so the standard page
    // has no kind; the combination case adds no item to its list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Config().Standard = c.standard;
        Config().StandardUseChar.AlphabetUpper = false;
        Config().StandardUseChar.Numeric = false;
        Open();
        const int rings = bell.Rings();
        EXPECT_EQ(CreateExpectingError(), c.message);
        EXPECT_TRUE(Text()->IsEmpty());
        EXPECT_EQ(bell.Rings(), rings + 1) << "only the error box rings";
        // On the combination page the focus goes to the list, where the setting is changed.
        if (!c.standard) {
            auto* list = Find(CombinationPage::kListId);
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(testsupport::WaitUntil([&] { return HasFocusWithin(list); }))
                << "the list has the focus";
        }
        delete frame;
        frame = nullptr;
    }
}

TEST_F(MainFrameTest, CombinationSettingsTheGeneratorRefusesAreReported) {
    Config().Standard = false;
    // One dictionary item of 4 to 6 letters, which the generator refuses; the message names the
    // dictionary.
    UseChar word;
    word.Dictionary = true;
    word.DictionaryMin = 4;
    word.DictionaryMax = 6;
    Config().CombinationUseChar.Add(word);
    Open();
    EXPECT_EQ(CreateExpectingError(),
              "The dictionary cannot be used.\nPlease reconsider the setting");
    EXPECT_TRUE(Text()->IsEmpty());
}

TEST_F(MainFrameTest, SettingsOfPasswordsTooLongAreReportedBeforeAnyIsMade) {
    Config().Standard = false;
    Config().PluralCreate = true;
    Config().PluralCreateCount = 1000;
    UseChar fixed;
    fixed.Fixed = true;
    fixed.FixedString = wxString(256, 'f');
    // Seventeen fixed items of 256 characters make passwords of 17 × 256 = 4352 characters, hence
    // the leading 4 in the message; with 1000 to make, the check must come before any password.
    for (int i = 0; i < 17; ++i) {
        Config().CombinationUseChar.Add(fixed);
    }
    Open();
    const wxString said = CreateExpectingError();
    EXPECT_TRUE(said.StartsWith("A password of these settings can be 4")) << said;
    EXPECT_TRUE(Text()->IsEmpty());
}

TEST_F(MainFrameTest, SaveWritesTheBatchForItsOwnerOnlyAndRemembersThePath) {
    TempDirectory temp;
    Config().PluralCreate = true;
    Config().SaveFileName = temp.At("old.txt");
    Open();
    Click(MainFrame::kCreateId);
    // A line typed into the area goes into the file too: the file holds the area's text, not only
    // the batch.
    Text()->AppendText("typed by the user\n");
    const wxString path = temp.At("batch.txt");
    wxString offered;
    wxTEST_DIALOG(Click(wxID_SAVEAS), ExpectDialog<wxFileDialog>([&](wxFileDialog* dialog) {
                      offered = dialog->GetFilename();
                      EXPECT_EQ(dialog->GetMessage(), "Save As");
                      EXPECT_TRUE(dialog->HasFlag(wxFD_OVERWRITE_PROMPT));
                      // The wait lets the file chooser take the path before the dialog is
                      // accepted.
                      dialog->SetPath(path);
                      testsupport::WaitUntil([&] { return !dialog->GetPath().empty(); });
                      return wxID_OK;
                  }));
    EXPECT_EQ(offered, "old.txt");
    EXPECT_EQ(Config().SaveFileName, path);
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes, Text()->GetValue().utf8_string());
    // 51 line feeds: 50 passwords each ending in one, plus the line typed above.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 51);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
    struct stat info {};
    ASSERT_EQ(stat(path.fn_str(), &info), 0);
    // Only the owner may read or write: mode 0600, with every group and other bit clear.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(MainFrameTest, SaveThatCannotWriteSaysSoAndKeepsTheChosenPath) {
    TempDirectory temp;
    Config().PluralCreate = true;
    Open();
    Click(MainFrame::kCreateId);
    temp.MakeDir("batch.txt");  // a directory stands where the file would go
    const wxString path = temp.At("batch.txt");
    wxString message;
    wxTEST_DIALOG(Click(wxID_SAVEAS), ExpectDialog<wxFileDialog>([&](wxFileDialog* dialog) {
                      dialog->SetPath(path);
                      testsupport::WaitUntil([&] { return !dialog->GetPath().empty(); });
                      return wxID_OK;
                  }),
                  wxExpectModal<orlMessageCommonDialog>([&](orlMessageCommonDialog* box) {
                      message = MessageOf(box);
                      return wxID_OK;
                  }));
    EXPECT_EQ(message, "Couldn't save the file");
    // The chosen path is remembered even though writing failed.
    EXPECT_EQ(Config().SaveFileName, path);

    // A cancelled dialog changes nothing.
    Config().SaveFileName = "kept";
    // Answering with wxID_CANCEL closes the file dialog without a path.
    wxTEST_DIALOG(Click(wxID_SAVEAS), ExpectDialog<wxFileDialog>(wxID_CANCEL));
    EXPECT_EQ(Config().SaveFileName, "kept");
}

// A pipe (or a device) chosen as the file is not replaced by a plain file.
TEST_F(MainFrameTest, SaveOntoAPipeSaysSoAndLeavesThePipe) {
    TempDirectory temp;
    Config().PluralCreate = true;
    Open();
    Click(MainFrame::kCreateId);
    const wxString path = temp.At("pipe");
    // mkfifo makes a named pipe at the chosen path; opening a pipe for writing with no reader
    // blocks, and the save is expected to report failure instead.
    ASSERT_EQ(mkfifo(path.fn_str(), 0600), 0);
    wxString message;
    wxTEST_DIALOG(Click(wxID_SAVEAS), ExpectDialog<wxFileDialog>([&](wxFileDialog* dialog) {
                      dialog->SetPath(path);
                      testsupport::WaitUntil([&] { return !dialog->GetPath().empty(); });
                      return wxID_OK;
                  }),
                  wxExpectModal<orlMessageCommonDialog>([&](orlMessageCommonDialog* box) {
                      message = MessageOf(box);
                      return wxID_OK;
                  }));
    EXPECT_EQ(message, "Couldn't save the file");
    struct stat info {};
    // lstat reads the path itself, so it shows what is there now: still the pipe.
    ASSERT_EQ(lstat(path.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Tab goes along the buttons in their order from the moment the window is shown, before the
// program has once been idle: keys typed ahead while the window was still being drawn moved by
// the buttons' places on the screen, and Tab from Create, two rows high, went to Help and the
// next one to Exit. GTK moves the focus along the order each container is given.
TEST_F(MainFrameTest, TabFollowsTheButtonsOrderFromTheMomentTheWindowIsShown) {
    // The window is made and shown without running the event loop.
    MakeWindow();
    frame->Show();
    // No events are handled from here on, so the program is never idle.
    GtkWidget* create = GTK_WIDGET(Button(MainFrame::kCreateId)->GetHandle());
    GList* chain = nullptr;
    // gtk_container_get_focus_chain is deprecated in GTK 3, so the macros silence the warning; it
    // returns false when the container has no explicit chain.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    const bool ordered =
        gtk_container_get_focus_chain(GTK_CONTAINER(gtk_widget_get_parent(create)), &chain);
    G_GNUC_END_IGNORE_DEPRECATIONS
    ASSERT_TRUE(ordered) << "the buttons' container has no order of its own yet";
    std::vector<GtkWidget*> buttons;
    for (GList* item = chain; item != nullptr; item = item->next) {
        // Check buttons derive from GtkButton too, so they are excluded to keep only the push
        // buttons.
        if (GTK_IS_BUTTON(item->data) && !GTK_IS_CHECK_BUTTON(item->data)) {
            buttons.push_back(GTK_WIDGET(item->data));
        }
    }
    // Frees only the list; the widgets stay with their container.
    g_list_free(chain);
    std::vector<GtkWidget*> expected;
    // wxID_HELP and wxID_CLOSE are enum values, cast so the list has one element type with the
    // MainFrame ids.
    for (const wxWindowID id : {MainFrame::kCreateId, MainFrame::kModeId, MainFrame::kPreferencesId,
                                static_cast<int>(wxID_HELP), static_cast<int>(wxID_CLOSE)}) {
        expected.push_back(GTK_WIDGET(Button(id)->GetHandle()));
    }
    EXPECT_EQ(buttons, expected);
}

// The window appears sooner without the list of a page it does not show first.
TEST_F(MainFrameTest, TheCombinationPageIsMadeWhenFirstShownOrOnceTheWindowIsDrawn) {
    enum class Then { kNothing, kChoosePage, kShowWindow };
    struct Case {
        const char* what;
        bool standard;
        Then then;  // what makes the page when the window does not show it first
    };
    const Case cases[] = {
        {"the combination page shown first", false, Then::kNothing},
        {"the page chosen before the window is shown", true, Then::kChoosePage},
        {"the window shown and drawn", true, Then::kShowWindow},
    };
    UseChar fixed;
    fixed.Fixed = true;
    fixed.FixedString = "ID-";
    // Three identical fixed items, so a made list has three rows.
    Config().CombinationUseChar.Add(fixed, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Config().Standard = c.standard;
        MakeWindow();
        // The page exists from the start; its list is made at once only when the combination page
        // is shown first.
        ASSERT_NE(Find(CombinationPage::kPageId), nullptr);
        EXPECT_EQ(Find(CombinationPage::kListId) != nullptr, !c.standard);
        if (c.then == Then::kChoosePage) {
            Notebook()->SetSelection(1);
        } else if (c.then == Then::kShowWindow) {
            frame->Show();
            EXPECT_TRUE(
                testsupport::WaitUntil([&] { return Find(CombinationPage::kListId) != nullptr; }));
        }
        auto* list = Find<wxListCtrl>(CombinationPage::kListId);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetItemCount(), 3) << "the rows of the settings";
        EXPECT_NE(Button(CombinationPage::kAddId), nullptr);
        CloseWindow();
    }
}

// Drawn once the window is up; the window manager then has them at every size.
TEST_F(MainFrameTest, TheShownWindowCarriesTheApplicationIcons) {
    Open();
    // The icons are attached once the window is up, so the test waits for the full bundle before
    // picking one.
    const size_t sizes = ApplicationIconSizes().size();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return frame->GetIcons().GetIconCount() == sizes; }));
    // FALLBACK_NONE gives an invalid icon unless the bundle holds one of exactly 32 by 32, so
    // another size cannot pass.
    const wxIcon icon = frame->GetIcons().GetIcon(wxSize(32, 32), wxIconBundle::FALLBACK_NONE);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);
}

TEST_F(MainFrameTest, SwitchingTheModeTwiceRestoresTheFirstLayout) {
    Open();
    Click(MainFrame::kCreateId);
    // Size and Create's rectangle in single mode, to compare with the layout after two switches.
    const wxSize singleSize = frame->GetSize();
    const wxRect createRect = Button(MainFrame::kCreateId)->GetRect();

    Click(MainFrame::kModeId);
    EXPECT_TRUE(Config().PluralCreate);
    EXPECT_EQ(Button(MainFrame::kModeId)->GetLabelText(), "Only One");
    EXPECT_EQ(Button(MainFrame::kModeId)->GetToolTipText(), "Switch to the single creation mode");
    // The plural layout uses the taller 40 by 482 picture.
    EXPECT_EQ(Find<wxStaticBitmap>(wxID_STATIC)->GetBitmap().GetSize(), wxSize(40, 482));
    EXPECT_TRUE(Text()->IsMultiLine());
    EXPECT_TRUE(Text()->IsEmpty()) << "the result is dropped";
    // Masking applies to single mode only, so its box is gone.
    EXPECT_EQ(NonShowCheck(), nullptr);
    ASSERT_NE(Button(wxID_SAVEAS), nullptr);
    EXPECT_EQ(Button(MainFrame::kCopyId)->GetToolTipText(),
              "Copy selected characters into the clipboard");
    EXPECT_GT(frame->GetSize().y, singleSize.y);
    EXPECT_EQ(frame->GetSize(), frame->GetMinSize()) << "the window fits its content";

    Click(MainFrame::kModeId);
    EXPECT_FALSE(Config().PluralCreate);
    EXPECT_EQ(Button(MainFrame::kModeId)->GetLabelText(), "Plurality");
    EXPECT_EQ(frame->GetSize(), singleSize);
    EXPECT_EQ(Button(MainFrame::kCreateId)->GetRect(), createRect);
    EXPECT_EQ(Button(wxID_SAVEAS), nullptr);
    EXPECT_TRUE(Text()->IsEmpty());
}

TEST_F(MainFrameTest, ClosingStoresTheSelectedPageAndThePagesWithoutValidating) {
    Open();
    Config().StandardUseChar.AlphabetUpper = false;
    Notebook()->SetSelection(1);
    // The capitals box is found by its label, mnemonic included, on the standard page, which is no
    // longer selected.
    auto* upper = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel("&A-Z", frame));
    ASSERT_NE(upper, nullptr);
    upper->SetValue(true);

    // Closing takes the box's value from the control into the settings, though it was set only
    // there, and stores the selected page as not standard.
    Click(wxID_CLOSE);
    EXPECT_FALSE(Config().Standard);
    EXPECT_TRUE(Config().StandardUseChar.AlphabetUpper) << "the page's controls were taken";
    EXPECT_TRUE(wxPendingDelete.Member(frame)) << "the window is on its way out";
    // The frame is queued for deletion; clearing the top window and processing idle events deletes
    // it now, and frame is nulled because the window no longer exists.
    wxTheApp->SetTopWindow(nullptr);
    wxTheApp->ProcessIdle();
    frame = nullptr;
}

TEST_F(MainFrameTest, MovingTheWindowRecordsItsPosition) {
    Open();
    frame->Move(wxPoint(123, 87));
    // The move reaches the window through the toolkit, so the recorded position is polled.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Config().MainPosition == wxPoint(123, 87); }))
        << Config().MainPosition.x << "," << Config().MainPosition.y;
}

// A display that does not tell where windows are (a Wayland compositor) reports 0,0 for every
// window: the stored position is kept for a display that does.
TEST_F(MainFrameTest, ADisplayWithoutPositionsLeavesTheStoredOne) {
    // Displays that report no window positions, so every window seems to be at 0,0.
    FixedDisplays::UseWithoutPositions(OneDisplay());
    Config().MainPosition = wxPoint(300, 200);
    Open();
    frame->Move(wxPoint(0, 0));
    // The wait's result is not checked: it and the yield only give the move time to reach the
    // window before the setting is read.
    testsupport::WaitUntil([&] { return frame->GetPosition() == wxPoint(0, 0); });
    wxYield();
    EXPECT_EQ(Config().MainPosition, wxPoint(300, 200));
    orlSetDisplays(nullptr);
}

TEST_F(MainFrameTest, AStoredPositionOffTheDesktopIsBroughtOntoIt) {
    FixedDisplays::Use(OneDisplay());
    struct Case {
        wxPoint stored;
        wxPoint placed;
    };
    // Off the right x comes back to 1180 and y from −40 to 0; off the left and bottom x goes to 0
    // and y to 924; a position on the desktop is kept.
    const Case cases[] = {
        {wxPoint(5000, -40), wxPoint(1180, 0)},
        {wxPoint(-300, 2000), wxPoint(0, 924)},
        {wxPoint(200, 100), wxPoint(200, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored.x << "," << c.stored.y);
        // The constructor places the window, so no Show is needed to read its position.
        frame = new MainFrame(c.stored, dictionary);
        EXPECT_EQ(frame->GetPosition(), c.placed);
        delete frame;
        frame = nullptr;
    }
    orlSetDisplays(nullptr);
}

TEST_F(MainFrameTest, ALongSymbolStringScrollsInsideItsBoxInsteadOfWideningTheWindow) {
    Open();
    const wxSize usual = frame->GetSize();
    delete frame;
    frame = nullptr;

    wxString everySymbol;
    // Every printable ASCII character from '!' to '~', 94 in all.
    for (wxChar c = '!'; c <= '~'; ++c) {
        everySymbol << c;
    }
    Config().StandardUseChar.SymbolString = everySymbol;
    // Added to the history as well, so the combo box's list holds the long string too.
    Config().AddSymbolHistory(everySymbol);
    Open();
    EXPECT_EQ(frame->GetSize(), usual);
}

TEST_F(MainFrameTest, HelpReportsTheBookItLookedForBesideTheProgram) {
    TempDirectory programDirectory;
    // The locator is set to an empty temporary directory, so the book is looked for where none
    // exists; its package and path are kept and put back right after the dialog.
    orlSystemConfig& locator = orlSystemConfig::Get();
    const wxString package = locator.GetPackage();
    const wxString programPath = locator.GetProgramPath();
    locator.Init("tessarin", programDirectory.At("tessarin"));
    Open();
    wxString message, report;
    wxTEST_DIALOG(Click(wxID_HELP), wxExpectModal<orlLogDialog>([&](orlLogDialog* dialog) {
                      message = MessageOf(dialog);
                      report = ReportOf(dialog);
                      EXPECT_EQ(dialog->GetParent(), frame);
                      return wxID_OK;
                  }));
    locator.Init(package, programPath);
    EXPECT_EQ(message, "The Help file is not found");
    // The path looked for lies under docs/ beside the program and ends in the book's file name,
    // whatever comes between.
    EXPECT_TRUE(report.StartsWith(programDirectory.At("docs/"))) << report;
    EXPECT_TRUE(report.EndsWith("/tessarin.htb")) << report;
}

TEST_F(MainFrameTest, AcceptedPreferencesAreSavedAndRebuildTheWindow) {
    Open();
    int saves = 0;
    wxWindow* saveParent = nullptr;
    // The saver gets the window as parent; returning false reports a failed save.
    frame->SetSettingsSaver([&](wxWindow* parent) {
        ++saves;
        saveParent = parent;
        return false;  // a failed save still rebuilds the window
    });
    Click(MainFrame::kCreateId);
    ASSERT_FALSE(Text()->IsEmpty());

    wxTEST_DIALOG(Click(MainFrame::kPreferencesId), wxExpectModal<PreferenceDialog>(wxID_CANCEL));
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(Text()->IsEmpty()) << "Cancel changes nothing";

    const wxFont listFont(15, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
    wxTEST_DIALOG(Click(MainFrame::kPreferencesId), wxExpectModal<PreferenceDialog>([&](auto*) {
                      Config().CombinationListFont = listFont;  // as an accepted dialog would
                      return wxID_OK;
                  }));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(saveParent, frame);
    EXPECT_TRUE(Text()->IsEmpty()) << "the window was rebuilt";
    // The rebuilt combination list takes the font set while the dialog was open.
    EXPECT_EQ(Find(CombinationPage::kListId)->GetFont(), listFont);
}

TEST_F(MainFrameTest, ReturningToTheStandardPageOffersTheNewestSymbolHistory) {
    Config().Standard = false;
    Open();
    // The history gains an entry after the window was made; the standard page is to pick it up
    // when shown again.
    Config().SymbolStrings.Add("#%&");
    Notebook()->SetSelection(0);  // sends the page-changed event
    // Lets the page-changed event be handled before the combo box is read.
    wxYield();
    auto* combo =
        dynamic_cast<wxComboBox*>(wxWindow::FindWindowByName("comboBox", Notebook()->GetPage(0)));
    ASSERT_NE(combo, nullptr);
    EXPECT_NE(combo->FindString("#%&"), wxNOT_FOUND);
}

}  // namespace
