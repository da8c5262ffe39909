/*
 * Tests CombinationPage, a settings page whose report-style list shows the items held in
 * Config().CombinationUseChar, inside the live frame that LiveSettingsFixture provides. SetUp
 * builds a page and finds its list. Each test puts items into the settings, copies them into the
 * list with TransferDataToWindow, and then acts on the page through buttons, accelerator commands,
 * real GDK key presses or list events. The result is read twice: from the list's Kind and Length
 * columns, and from the settings after TransferDataFromWindow. Error boxes and the item dialog are
 * caught with wxTEST_DIALOG, so any action that opens one runs inside ErrorOf, ConfirmDialog or
 * CancelDialog.
 */
#include "ui/main/CombinationPage.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "settings/MainConfig.h"
#include "support/ControlEvents.h"
#include "support/DialogExpectation.h"
#include "support/FocusChecks.h"
#include "support/GdkKeys.h"
#include "support/LiveSettingsFixture.h"
#include "support/MessageBoxExpectation.h"
#include "support/WaitForEvents.h"
#include "ui/main/CombinationDialog.h"
#include "ui/main/CombinationDialogExpectation.h"
#include "ui/main/CombinationDialogWork.h"

namespace {

using namespace combination_dialog_work;

using Rows = std::vector<long>;
using RowTexts = std::vector<std::string>;

// Fixture holding one created page and its list. Its helpers turn row indices, column texts and
// settings items into plain vectors, so tests can compare whole lists with a single EXPECT_EQ.
class CombinationPageTest : public LiveSettingsFixture {
  protected:
    void SetUp() override {
        LiveSettingsFixture::SetUp();
        // The page's parent is the fixture's frame, which as its wx parent destroys it.
        // CreateControls must run before FindWindow can find the list.
        page = new CombinationPage(Frame());
        page->CreateControls();
        list = dynamic_cast<wxListCtrl*>(page->FindWindow(CombinationPage::kListId));
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // with a null list.
        ASSERT_NE(list, nullptr);
    }

    // FindWindow gives null for an unknown id, and the cast gives null for a window that is not a
    // button. Callers that dereference the result depend on the id being one of the page's
    // buttons.
    wxButton* Button(wxWindowID id) const { return dynamic_cast<wxButton*>(page->FindWindow(id)); }

    // Puts fixed-text items of the names into the settings and the list.
    void Fill(const std::vector<wxString>& names) {
        // Clearing first drops whatever an earlier case left. Each name gives one row whose Length
        // reads the name's character count, so one-letter names show "1". The transfer also leaves
        // no row selected, as a later test checks.
        Config().CombinationUseChar.Clear();
        for (const wxString& name : names) {
            Config().CombinationUseChar.Add(FixedItem(name));
        }
        EXPECT_TRUE(page->TransferDataToWindow());
    }

    void Select(const Rows& rows) {
        // Only adds to the selection and never clears a row. Tests therefore call it right after
        // Fill, which leaves nothing selected.
        for (long row : rows) {
            list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        }
    }

    Rows Selected() const {
        Rows rows;
        // Walking every row, rather than asking for selected rows one by one, yields ascending
        // indices. An empty list gives an empty vector.
        for (long row = 0; row < list->GetItemCount(); ++row) {
            if (list->GetItemState(row, wxLIST_STATE_SELECTED) != 0) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    RowTexts Column(int column) const {
        RowTexts texts;
        for (long row = 0; row < list->GetItemCount(); ++row) {
            // Column 0 is Kind and column 1 is Length. The UTF-8 conversion lets non-ASCII texts
            // compare equal to UTF-8 literals.
            texts.push_back(list->GetItemText(row, column).utf8_string());
        }
        return texts;
    }

    // The fixed texts of the items the page hands to the settings, in row order.
    RowTexts Stored() const {
        // Overwrites Config().CombinationUseChar with the page's items as a side effect, so every
        // later read of the settings sees the list's current state.
        EXPECT_TRUE(page->TransferDataFromWindow());
        RowTexts texts;
        const UseCharArray& items = Config().CombinationUseChar;
        for (std::size_t i = 0; i < items.GetCount(); ++i) {
            texts.push_back(items[i].FixedString.utf8_string());
        }
        return texts;
    }

    // The list's Kind texts of fixed-text items of the names.
    static RowTexts Shown(const std::vector<std::string>& names) {
        // For example {"ab"} gives {"Fixed (ab)"}, the Kind text that a row made by Fill shows.
        RowTexts texts;
        for (const std::string& name : names) {
            texts.push_back("Fixed (" + name + ")");
        }
        return texts;
    }

    void Press(wxWindowID id) { testsupport::Press(Button(id)); }

    // The command a key of the page's accelerator table gives.
    void Command(wxWindowID id) {
        // The event reaches the page's handler directly, without key dispatch or focus, so it
        // checks the command binding alone. PressKey covers the real key path.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(page);
        page->HandleWindowEvent(event);
    }

    // A real key press on the shown frame, through the toolkit's own key handling.
    void PressKey(guint keyval, guint state = 0) {
        // The GdkWindow exists only once the frame is shown. In a void helper, ASSERT_NE returns
        // from the helper alone, and the failure is still recorded.
        GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(Frame()->GetHandle()));
        ASSERT_NE(window, nullptr) << "the frame is not shown";
        // Handing gtk_main_do_event to SendKey routes the key through GTK's own dispatch, so
        // accelerators and the list's built-in key handling both take part.
        testsupport::SendKey(window, keyval, state, gtk_main_do_event);
    }

    // Runs the action expecting one error box; returns its message.
    wxString ErrorOf(const std::function<void()>& action) {
        wxString message;
        wxWindow* parent = nullptr;
        // wxTEST_DIALOG fails the test unless the action shows this modal box. The lambda captures
        // the message and parent by reference and closes the box with wxID_OK.
        wxTEST_DIALOG(action(),
                      wxExpectModal<orlMessageCommonDialog>([&](orlMessageCommonDialog* dialog) {
                          message = MessageOf(dialog);
                          parent = dialog->GetParent();
                          return wxID_OK;
                      }));
        EXPECT_EQ(parent, Frame()) << "the box belongs to the page's top-level window";
        return message;
    }

    // Runs the action expecting the item dialog, which the user works and confirms.
    void ConfirmDialog(const std::function<void()>& action, const DialogWork& work) {
        // The hook runs in place of the dialog's modal loop. The work function sets the controls
        // just as a user would before the page sees the result.
        wxTEST_DIALOG(action(), wxExpectModal<CombinationDialog>([&](CombinationDialog* dialog) {
                          EXPECT_EQ(dialog->GetParent(), Frame());
                          work(dialog);
                          // The hook skips the dialog's own OK processing: take the values
                          // as OK would.
                          EXPECT_TRUE(dialog->TransferDataFromWindow());
                          return wxID_OK;
                      }));
    }

    // Runs the action expecting the item dialog, which the user works and then cancels.
    // Even a dialog that wrote into its item must leave the list as it was: the page gives
    // it a copy.
    void CancelDialog(const std::function<void()>& action, const DialogWork& work) {
        // Returning wxID_CANCEL lets the page's cancel branch run after the dialog has already
        // written its values into the item it was given.
        wxTEST_DIALOG(action(), wxExpectModal<CombinationDialog>([&](CombinationDialog* dialog) {
                          work(dialog);
                          // Its result is not checked, because after a cancel the tests only look
                          // at the page's list and settings.
                          dialog->TransferDataFromWindow();
                          return wxID_CANCEL;
                      }));
    }

    bool RowVisible(long row) const {
        const long top = list->GetTopItem();
        // The visible window runs from the top item for one page of rows. For example, a top of 30
        // with 10 rows per page shows rows 30 through 39, so row 39 counts as visible.
        return row >= top && row < top + list->GetCountPerPage();
    }

    // Owned by the frame, not by the fixture; set anew in each SetUp.
    CombinationPage* page = nullptr;
    wxListCtrl* list = nullptr;
};

TEST_F(CombinationPageTest, ControlsHaveTheirLabelsAndSizes) {
    // Tab traversal lets Tab move between the list and the buttons inside the page.
    EXPECT_TRUE(page->HasFlag(wxTAB_TRAVERSAL));

    EXPECT_TRUE(list->InReportView());
    EXPECT_TRUE(list->HasFlag(wxLC_HRULES));
    EXPECT_TRUE(list->HasFlag(wxLC_VRULES));
    EXPECT_FALSE(list->HasFlag(wxLC_SINGLE_SEL)) << "several rows can be selected";
    EXPECT_EQ(list->GetMinSize(), wxSize(270, 130));
    ASSERT_EQ(list->GetColumnCount(), 2);
    struct Column {
        const char* heading;
        int width;
    };
    // Headings and widths in the default font. A later test checks that a larger list font only
    // ever widens these.
    const Column columns[] = {{"Kind", 200}, {"Length", 70}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(columns[i].heading);
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        ASSERT_TRUE(list->GetColumn(i, column));
        EXPECT_EQ(column.GetText(), columns[i].heading);
        EXPECT_EQ(list->GetColumnWidth(i), columns[i].width);
    }

    struct ButtonCase {
        wxWindowID id;
        const char* label;
        const char* tooltip;
    };
    // The ids are written as literal numbers, so this test also pins the values of the page's
    // button ids, not just the labels paired with them.
    const ButtonCase buttons[] = {
        {2607, "Add", "Add the item"},
        {2608, "Edit", "Edit the selected item"},
        {2609, "Delete", "Delete the selected item"},
        {2610, "Up", "Move the selected item up"},
        {2611, "Down", "Move the selected item downward"},
    };
    int widest = 0;
    for (const ButtonCase& b : buttons) {
        // Skipping a missing button here keeps the width computation going, and the ASSERT_NE
        // below then reports the missing id.
        if (wxButton* button = Button(b.id)) {
            widest = std::max(widest, button->GetTextExtent(b.label).x);
        }
    }
    // The system's edge width counts twice; one it does not report (-1) counts as none.
    const int width = widest + 2 * std::max(0, wxSystemSettings::GetMetric(wxSYS_EDGE_X)) + 14;
    for (const ButtonCase& b : buttons) {
        SCOPED_TRACE(b.label);
        wxButton* button = Button(b.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetLabelText(), b.label);
        EXPECT_EQ(button->GetToolTipText(), b.tooltip);
        EXPECT_EQ(button->GetSize().x, width) << "every button as wide as the widest label needs";
    }
}

TEST_F(CombinationPageTest, TheListTakesTheRoomAboveACentredRowOfButtons) {
    // A fixed client size makes the layout deterministic. Showing and laying out the frame gives
    // the controls their real rectangles.
    Frame()->SetClientSize(500, 320);
    ShowFrame();
    Frame()->Layout();
    const wxRect area = page->GetClientRect();
    const wxRect listRect = list->GetRect();
    EXPECT_EQ(listRect.x, 5);
    EXPECT_EQ(listRect.y, 5);
    // A border of 5 on the left and 5 on the right of the list.
    EXPECT_EQ(listRect.width, area.width - 10);

    int left = area.width;
    int right = 0;
    wxRect previous;
    // The loop steps the id by one, so it relies on kAddId through kDownId being consecutive in
    // the order Add, Edit, Delete, Up, Down.
    for (wxWindowID id = CombinationPage::kAddId; id <= CombinationPage::kDownId; ++id) {
        SCOPED_TRACE(id);
        const wxRect rect = Button(id)->GetRect();
        EXPECT_GT(rect.y, listRect.GetBottom());
        // GetBottom is y + height - 1, so a bottom at height - 6 leaves rows height - 5 through
        // height - 1, which is five pixels.
        EXPECT_EQ(rect.GetBottom(), area.height - 6) << "a border of 5 below";
        if (id != CombinationPage::kAddId) {
            EXPECT_EQ(rect.y, previous.y);
            // GetRight is the last pixel column, so GetRight() + 1 is the first free column and
            // the extra 3 is the gap.
            EXPECT_EQ(rect.x, previous.GetRight() + 1 + 3) << "a gap of 3 between buttons";
        }
        left = std::min(left, rect.x);
        right = std::max(right, rect.GetRight());
        previous = rect;
    }
    // The right margin is area.width - 1 - right. For example, width 500, left 100 and right 398
    // give margins of 100 and 101, which differ by 1 and pass, allowing for an odd leftover pixel.
    EXPECT_LE(std::abs(left - (area.width - 1 - right)), 1) << "the row is centred";
}

TEST_F(CombinationPageTest, RowsShowWhatKindOfElementEachItemMakesAndItsLength) {
    // Each case edits a default-constructed UseChar. The "no kind" and "every kind" rows show that
    // the default has all four kinds, UseAllKind set and a Length of 10.
    struct Case {
        const char* name;
        std::function<void(UseChar&)> set;
        const char* kind;
        const char* length;
    };
    // "All kind" is added only when more than one kind is on: the single-kind case keeps
    // UseAllKind set yet shows only "Symbol". A fixed text wins over a dictionary flag, and its
    // length counts characters.
    const Case cases[] = {
        {"fixed text", [](UseChar& u) { u = FixedItem("abcd"); }, "Fixed (abcd)", "4"},
        {"fixed text counted in characters, not bytes",
         [](UseChar& u) { u = FixedItem(wxString::FromUTF8("\xc3\xa4\xc3\xb6\xc3\xbc")); },
         "Fixed (\xc3\xa4\xc3\xb6\xc3\xbc)", "3"},
        {"fixed wins over dictionary",
         [](UseChar& u) {
             u = FixedItem("x y");
             u.Dictionary = true;
         },
         "Fixed (x y)", "3"},
        {"dictionary, one length",
         [](UseChar& u) {
             u.Dictionary = true;
             u.DictionaryMin = 5;
             u.DictionaryMax = 5;
         },
         "Dictionary Word", "5"},
        {"dictionary, a range",
         [](UseChar& u) {
             u.Dictionary = true;
             u.DictionaryMin = 4;
             u.DictionaryMax = 7;
         },
         "Dictionary Word", "4-7"},
        {"every kind, all required", [](UseChar& u) { u.Length = 12; },
         "A-Z,a-z,0-9,Symbol,All kind", "12"},
        {"every kind, not all required",
         [](UseChar& u) {
             u.UseAllKind = false;
             u.Length = 20;
         },
         "A-Z,a-z,0-9,Symbol", "20"},
        {"capitals and digits, all required",
         [](UseChar& u) {
             u.AlphabetLower = false;
             u.Symbol = false;
             u.Length = 8;
         },
         "A-Z,0-9,All kind", "8"},
        {"one kind: nothing to mix",
         [](UseChar& u) {
             u.AlphabetUpper = false;
             u.AlphabetLower = false;
             u.Numeric = false;
             u.Length = 1;
         },
         "Symbol", "1"},
        {"no kind",
         [](UseChar& u) {
             u.AlphabetUpper = false;
             u.AlphabetLower = false;
             u.Numeric = false;
             u.Symbol = false;
         },
         "", "10"},
    };
    // All cases go into one settings list in order, so row i of the list belongs to case i.
    Config().CombinationUseChar.Clear();
    RowTexts kinds, lengths;
    for (const Case& c : cases) {
        UseChar item;
        c.set(item);
        Config().CombinationUseChar.Add(item);
        kinds.push_back(c.kind);
        lengths.push_back(c.length);
    }
    page->TransferDataToWindow();
    ASSERT_EQ(list->GetItemCount(), static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(Column(0)[i], kinds[i]);
        EXPECT_EQ(Column(1)[i], lengths[i]);
    }
}

TEST_F(CombinationPageTest, TheItemsGoIntoTheListAndBackUnchangedAndInOrder) {
    UseChar dictionary;
    dictionary.Dictionary = true;
    dictionary.DictionaryMin = 3;
    dictionary.DictionaryMax = 9;
    UseChar variable;
    variable.Length = 17;
    variable.Numeric = false;
    variable.SymbolString = "#%";
    // The same variable item is added twice, so duplicates must survive the round trip as separate
    // rows.
    UseCharArray items;
    items.Add(variable);
    items.Add(FixedItem("abc"));
    items.Add(dictionary);
    items.Add(variable);

    // Rows shown before are replaced, and nothing is left selected.
    Fill({"old", "older"});
    Select({0, 1});
    Config().CombinationUseChar = items;
    EXPECT_TRUE(page->TransferDataToWindow());
    EXPECT_EQ(list->GetItemCount(), 4);
    EXPECT_EQ(Selected(), Rows{});

    Config().CombinationUseChar.Clear();
    // A stale item is put into the settings first, so the equality below shows the page writes out
    // its own items instead of leaving the settings alone.
    Config().CombinationUseChar.Add(FixedItem("stale"));
    EXPECT_TRUE(page->TransferDataFromWindow());
    EXPECT_EQ(Config().CombinationUseChar, items);

    // An empty list empties the settings' list.
    Config().CombinationUseChar.Clear();
    page->TransferDataToWindow();
    // The settings are refilled after the list has been emptied, so an empty result shows the page
    // replaces the settings' list rather than keeping its old items.
    Config().CombinationUseChar = items;
    page->TransferDataFromWindow();
    EXPECT_TRUE(Config().CombinationUseChar.IsEmpty());
}

// Selection after a delete goes to the row that followed the last deleted row, or to the new last
// row when nothing followed. For example, deleting {1, 3} leaves "0", "2", "4"; "4" followed row 3
// and now sits at index 2. Deleting {3, 4} has no follower, so the new last row, index 2, is
// taken.
TEST_F(CombinationPageTest, DeletingRemovesTheSelectedRowsAndSelectsTheRowThatFollowed) {
    struct Case {
        const char* name;
        Rows selected;
        std::vector<std::string> left;
        Rows selectedAfter;
    };
    const Case cases[] = {
        {"rows 1 and 3", {1, 3}, {"0", "2", "4"}, {2}},
        {"the last two: the new last row", {3, 4}, {"0", "1", "2"}, {2}},
        {"the last one", {4}, {"0", "1", "2", "3"}, {3}},
        {"the first one", {0}, {"1", "2", "3", "4"}, {0}},
        {"a block in the middle", {1, 2, 3}, {"0", "4"}, {1}},
        {"every row: nothing left to select", {0, 1, 2, 3, 4}, {}, {}},
    };
    const struct {
        const char* name;
        wxWindowID id;
        bool button;
    } sources[] = {{"button", CombinationPage::kDeleteId, true},
                   {"Delete key", CombinationPage::kDeleteKeyId, false}};
    for (const auto& source : sources) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(source.name) + ": " + c.name);
            Fill({"0", "1", "2", "3", "4"});
            Select(c.selected);
            // Both branches are void calls, so the conditional picks between the button and the
            // accelerator command with the same case table.
            source.button ? Press(source.id) : Command(source.id);
            EXPECT_EQ(Column(0), Shown(c.left));
            EXPECT_EQ(Selected(), c.selectedAfter);
            EXPECT_EQ(Stored(), c.left);
        }
    }
}

// Each selected row swaps with the unselected neighbour in the direction of the move. A selected
// row, or a block, that touches the edge stays put. For example, moving up with {0, 2} selected
// keeps A at the top and swaps C with B, giving A C B D with rows 0 and 1 selected.
TEST_F(CombinationPageTest, MovingShiftsSelectedBlocksOneRowAndTheSelectionTravelsAlong) {
    struct Case {
        const char* name;
        wxWindowID id;
        Rows selected;
        std::vector<std::string> order;
        Rows selectedAfter;
    };
    const Case cases[] = {
        {"up: the top row stays, row 2 moves to 1",
         CombinationPage::kUpId,
         {0, 2},
         {"A", "C", "B", "D"},
         {0, 1}},
        {"up: a block moves as a whole",
         CombinationPage::kUpId,
         {2, 3},
         {"A", "C", "D", "B"},
         {1, 2}},
        {"up: a block at the top stays",
         CombinationPage::kUpId,
         {0, 1},
         {"A", "B", "C", "D"},
         {0, 1}},
        {"up: separate rows each move",
         CombinationPage::kUpId,
         {1, 3},
         {"B", "A", "D", "C"},
         {0, 2}},
        {"down: the bottom row stays, row 1 moves to 2",
         CombinationPage::kDownId,
         {1, 3},
         {"A", "C", "B", "D"},
         {2, 3}},
        {"down: a block moves as a whole",
         CombinationPage::kDownId,
         {0, 1},
         {"C", "A", "B", "D"},
         {1, 2}},
        {"down: a block at the bottom stays",
         CombinationPage::kDownId,
         {2, 3},
         {"A", "B", "C", "D"},
         {2, 3}},
        {"down: separate rows each move",
         CombinationPage::kDownId,
         {0, 2},
         {"B", "A", "D", "C"},
         {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill({"A", "B", "C", "D"});
        Select(c.selected);
        Press(c.id);
        EXPECT_EQ(Column(0), Shown(c.order));
        // Every name is one character, so a Length of "1" on every row shows the length column
        // moved along with the kind text.
        EXPECT_EQ(Column(1), RowTexts(4, "1"));
        EXPECT_EQ(Selected(), c.selectedAfter);
        EXPECT_EQ(Stored(), c.order) << "the items move with their rows";
    }
}

// C starts at row 2 with focus. Up moves it to 1, and two Downs move it to 2 and then 3, so the
// focus ends on row 3 and the order ends as A B D C.
TEST_F(CombinationPageTest, TheFocusedRowTravelsWithItsItem) {
    Fill({"A", "B", "C", "D"});
    Select({2});
    list->SetItemState(2, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    Press(CombinationPage::kUpId);
    EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), 1);
    Press(CombinationPage::kDownId);
    Press(CombinationPage::kDownId);
    EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), 3);
    EXPECT_EQ(Stored(), (RowTexts{"A", "B", "D", "C"}));
}

TEST_F(CombinationPageTest, MovingASingleRowChangesNothing) {
    // A lone selected row sits at both edges, so neither direction can move it. It stays and stays
    // selected.
    for (wxWindowID id : {CombinationPage::kUpId, CombinationPage::kDownId}) {
        SCOPED_TRACE(id);
        Fill({"only"});
        Select({0});
        Press(id);
        EXPECT_EQ(Stored(), RowTexts{"only"});
        EXPECT_EQ(Selected(), Rows{0});
    }
}

// Each command is tried with rows but no selection, and with an empty list. Both give the same box
// and leave the items and the (empty) selection unchanged.
TEST_F(CombinationPageTest, CommandsThatNeedASelectionSayItIsMissingAndChangeNothing) {
    const struct {
        const char* name;
        wxWindowID id;
        bool button;
    } sources[] = {
        {"Edit", CombinationPage::kEditId, true},
        {"Delete", CombinationPage::kDeleteId, true},
        {"Up", CombinationPage::kUpId, true},
        {"Down", CombinationPage::kDownId, true},
        {"Delete key", CombinationPage::kDeleteKeyId, false},
    };
    for (const auto& source : sources) {
        for (const std::vector<wxString>& rows :
             {std::vector<wxString>{"A", "B", "C"}, std::vector<wxString>{}}) {
            SCOPED_TRACE(std::string(source.name) + (rows.empty() ? ", empty list" : ""));
            Fill(rows);
            // Snapshot taken through the page so it can be compared after the failed command.
            const RowTexts before = Stored();
            const wxString message =
                ErrorOf([&] { source.button ? Press(source.id) : Command(source.id); });
            EXPECT_EQ(message, "The list item has not been selected");
            EXPECT_EQ(Stored(), before);
            EXPECT_EQ(Selected(), Rows{});
        }
    }
}

// Add is always enabled. Edit and Delete need a selected row, while Up and Down also need more
// than one row, which is why the lone selected row leaves them disabled.
TEST_F(CombinationPageTest, ButtonsAreEnabledOnlyWhenTheyHaveSomethingToWorkOn) {
    struct Case {
        const char* name;
        std::vector<wxString> rows;
        Rows selected;
        bool editDelete;
        bool upDown;
    };
    const Case cases[] = {
        {"empty list", {}, {}, false, false},
        {"rows, none selected", {"A", "B"}, {}, false, false},
        {"one row, selected", {"A"}, {0}, true, false},
        {"two rows, one selected", {"A", "B"}, {1}, true, true},
        {"three rows, all selected", {"A", "B", "C"}, {0, 1, 2}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.rows);
        Select(c.selected);
        // Start from the opposite states, so that every button must be updated.
        for (wxWindowID id = CombinationPage::kEditId; id <= CombinationPage::kDeleteId; ++id) {
            Button(id)->Enable(!c.editDelete);
        }
        for (wxWindowID id = CombinationPage::kUpId; id <= CombinationPage::kDownId; ++id) {
            Button(id)->Enable(!c.upDown);
        }
        // UpdateWindowUI with wxUPDATE_UI_RECURSE sends update-UI events to the page and its
        // children, which is what drives the enable state here.
        page->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_TRUE(Button(CombinationPage::kAddId)->IsEnabled());
        EXPECT_EQ(Button(CombinationPage::kEditId)->IsEnabled(), c.editDelete);
        EXPECT_EQ(Button(CombinationPage::kDeleteId)->IsEnabled(), c.editDelete);
        EXPECT_EQ(Button(CombinationPage::kUpId)->IsEnabled(), c.upDown);
        EXPECT_EQ(Button(CombinationPage::kDownId)->IsEnabled(), c.upDown);
    }
}

TEST_F(CombinationPageTest, ValidationAsksForAnItemAndFocusesTheListWhenItIsEmpty) {
    ShowFrame();
    Fill({});
    // The focus starts on the Add button so that its move to the list can be seen.
    Button(CombinationPage::kAddId)->SetFocus();
    bool valid = true;
    EXPECT_EQ(ErrorOf([&] { valid = page->Validate(); }), "The item is not set");
    EXPECT_FALSE(valid);
    // Polls, because the focus change may only take effect after pending toolkit events are
    // processed.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return HasFocusWithin(list); }))
        << "the focus is on the list";

    Fill({"A"});
    EXPECT_TRUE(page->Validate()) << "no box with a row in the list";
}

// A page constructed without CreateControls has no children. It keeps the settings' items for
// GetShownItems and makes its list once, on the first CreateControls call.
TEST_F(CombinationPageTest, APageNotYetMadeHandsOnTheSettingsItemsAndMakesItsListOnce) {
    Config().CombinationUseChar.Clear();
    Config().CombinationUseChar.Add(FixedItem("ab"));
    Config().CombinationUseChar.Add(FixedItem("cd"));
    const UseCharArray items = Config().CombinationUseChar;
    auto* later = new CombinationPage(Frame());
    EXPECT_FALSE(later->IsCreated());
    EXPECT_TRUE(later->GetChildren().empty()) << "nothing is made with the page";

    EXPECT_TRUE(later->TransferDataToWindow());
    EXPECT_EQ(later->GetShownItems(), items) << "the items the list will show";
    Config().CombinationUseChar.Add(FixedItem("ef"));
    // A page with no list does not write its two held items back, so the third item added to the
    // settings stays there.
    EXPECT_TRUE(later->TransferDataFromWindow());
    EXPECT_EQ(Config().CombinationUseChar.GetCount(), 3u) << "the settings' items stay theirs";
    later->ApplyListFont();
    EXPECT_TRUE(later->GetChildren().empty()) << "none of these makes the list";

    later->CreateControls();
    // The second call must add nothing: six children means one list and five buttons.
    later->CreateControls();
    auto* laterList = dynamic_cast<wxListCtrl*>(later->FindWindow(CombinationPage::kListId));
    ASSERT_NE(laterList, nullptr);
    EXPECT_EQ(later->GetChildren().size(), 6u) << "one list and five buttons, made once";
    // Three rows, including "ef", show the list is filled from the settings at the moment it is
    // made, not from the items held earlier.
    EXPECT_EQ(laterList->GetItemCount(), 3) << "filled from the settings as it is made";
    EXPECT_EQ(laterList->GetFont(), Config().CombinationListFont);
    EXPECT_EQ(later->GetShownItems(), Config().CombinationUseChar);
}

// Validate on a page that has no controls yet must create them, so that the focus can move to a
// real list after the box.
TEST_F(CombinationPageTest, ValidatingAPageNotYetMadeMakesItsListToFocus) {
    ShowFrame();
    Config().CombinationUseChar.Clear();
    auto* later = new CombinationPage(Frame());
    // The first page is hidden and the new one is sized to the frame, so the new list is the one
    // that can actually take the focus.
    page->Hide();
    later->SetSize(Frame()->GetClientSize());
    bool valid = true;
    EXPECT_EQ(ErrorOf([&] { valid = later->Validate(); }), "The item is not set");
    EXPECT_FALSE(valid);
    auto* laterList = later->FindWindow(CombinationPage::kListId);
    ASSERT_NE(laterList, nullptr);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return HasFocusWithin(laterList); }))
        << "the focus is on the new list";
}

TEST_F(CombinationPageTest, TheListShowsTheCombinationListFont) {
    const wxFont first(15, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
    const wxFont second(9, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    // Guarding that the default font differs from first makes the equality below meaningful.
    ASSERT_NE(list->GetFont(), first);
    Config().CombinationListFont = first;
    auto* another = new CombinationPage(Frame());
    another->CreateControls();
    auto* anotherList = dynamic_cast<wxListCtrl*>(another->FindWindow(CombinationPage::kListId));
    ASSERT_NE(anotherList, nullptr);
    EXPECT_EQ(anotherList->GetFont(), first) << "a new page starts with the setting";

    Config().CombinationListFont = second;
    // Changing the setting alone leaves an existing list's font as it was; only ApplyListFont
    // reads it again.
    EXPECT_EQ(anotherList->GetFont(), first) << "only applying the setting changes the list";
    another->ApplyListFont();
    EXPECT_EQ(anotherList->GetFont(), second);
}

TEST_F(CombinationPageTest, TheHeadingsFitTheirColumnsInALargerFont) {
    const wxFont large(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                       "Sans");
    struct Case {
        int column;
        const char* heading;
        int width;  // the column's width in the usual font
    };
    const Case cases[] = {{0, "Kind", 200}, {1, "Length", 70}};
    for (const Case& c : cases) {
        // Checks the usual widths first, so the growth below is measured against a known baseline.
        EXPECT_EQ(list->GetColumnWidth(c.column), c.width) << c.heading;
    }
    Config().CombinationListFont = large;
    page->ApplyListFont();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // The header draws its text between margins of 8 pixels or so on either side.
        EXPECT_GE(list->GetColumnWidth(c.column), list->GetTextExtent(c.heading).x + 16)
            << "text " << list->GetTextExtent(c.heading).x;
        EXPECT_GE(list->GetColumnWidth(c.column), c.width) << "never narrower than usual";
    }
}

// Adding through either the button or the Insert accelerator appends the confirmed item as the
// last row, clears the earlier selection and selects only the new row.
TEST_F(CombinationPageTest, AddingAppendsTheConfirmedItemAndSelectsOnlyIt) {
    const struct {
        const char* name;
        std::function<void()> action;
    } sources[] = {
        {"button", [&] { Press(CombinationPage::kAddId); }},
        {"Insert key", [&] { Command(CombinationPage::kInsertKeyId); }},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        Fill({"A", "B"});
        Select({0, 1});
        int startLength = 0;
        ConfirmDialog(source.action, [&](CombinationDialog* dialog) {
            // The slider starting at 10 matches a default UseChar's Length, showing the dialog
            // gets a new item rather than a selected row's item.
            if (auto* slider =
                    DialogControl<wxSlider>(dialog, CombinationDialog::kLengthSliderId)) {
                startLength = slider->GetValue();
            }
            TypeFixedText("abcd")(dialog);
        });
        EXPECT_EQ(startLength, 10) << "the dialog starts from a fresh item";
        EXPECT_EQ(Column(0), Shown({"A", "B", "abcd"}));
        EXPECT_EQ(Column(1), (RowTexts{"1", "1", "4"}));
        EXPECT_EQ(Selected(), Rows{2});
        EXPECT_EQ(Stored(), (RowTexts{"A", "B", "abcd"}));
        EXPECT_TRUE(Config().CombinationUseChar[2].Fixed);
    }
}

// Adding into an empty list gives a default item whose length is the chosen 6. A cancelled Add
// afterwards must leave the count, the length and the selection unchanged.
TEST_F(CombinationPageTest, AddingIntoAnEmptyListThenCancellingAnAddChangesNothing) {
    Fill({});
    ConfirmDialog([&] { Press(CombinationPage::kAddId); }, ChooseLength(6));
    EXPECT_EQ(Column(0), RowTexts{"A-Z,a-z,0-9,Symbol,All kind"});
    EXPECT_EQ(Column(1), RowTexts{"6"});
    EXPECT_EQ(Selected(), Rows{0});

    Select({0});
    CancelDialog([&] { Press(CombinationPage::kAddId); }, TypeFixedText("never"));
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(Column(1), RowTexts{"6"});
    EXPECT_EQ(Selected(), Rows{0});
}

// With rows 1 and 2 selected, only row 1 is edited and it becomes the sole selection. The word
// lengths 8 and 6 show as "6-8", so the page shows the smaller length first.
TEST_F(CombinationPageTest, EditingChangesTheFirstSelectedRowAndSelectsOnlyIt) {
    struct Case {
        const char* name;
        DialogWork work;
        const char* kind;
        const char* length;
    };
    const Case cases[] = {
        {"another fixed text", TypeFixedText("wxyz1"), "Fixed (wxyz1)", "5"},
        {"random characters", ChooseLength(7), "A-Z,a-z,0-9,Symbol,All kind", "7"},
        {"a dictionary word, lengths in either order", ChooseWordLengths(8, 6), "Dictionary Word",
         "6-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill({"A", "B", "C"});
        Select({1, 2});
        wxString shownText;
        ConfirmDialog([&] { Press(CombinationPage::kEditId); },
                      [&](CombinationDialog* dialog) {
                          if (wxComboBox* combo = FixedCombo(dialog)) {
                              shownText = combo->GetValue();
                          }
                          c.work(dialog);
                      });
        EXPECT_EQ(shownText, "B") << "the dialog shows the row's item";
        EXPECT_EQ(Column(0), (RowTexts{"Fixed (A)", c.kind, "Fixed (C)"}));
        EXPECT_EQ(Column(1)[1], c.length);
        EXPECT_EQ(Selected(), Rows{1});
        // Called for its side effect of writing the list into the settings. Its texts are not
        // compared, because row 1 may no longer hold a fixed text.
        Stored();
        EXPECT_EQ(Config().CombinationUseChar.GetCount(), 3u);
        // The unselected neighbours must come through the edit as equal items, not just as equal
        // texts.
        EXPECT_EQ(Config().CombinationUseChar[0], FixedItem("A"));
        EXPECT_EQ(Config().CombinationUseChar[2], FixedItem("C"));
    }
}

// The activated row is edited even though another row is selected, and the selection then moves to
// the activated row.
TEST_F(CombinationPageTest, ActivatingARowEditsThatRow) {
    Fill({"A", "B", "C"});
    Select({0});
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, CombinationPage::kListId);
    activated.SetEventObject(list);
    activated.SetIndex(2);
    // The event is handled on the list, and as a command event it propagates up to the page's
    // handler.
    ConfirmDialog([&] { list->HandleWindowEvent(activated); }, TypeFixedText("new"));
    EXPECT_EQ(Stored(), (RowTexts{"A", "B", "new"}));
    EXPECT_EQ(Selected(), Rows{2});
}

TEST_F(CombinationPageTest, CancellingAnEditLeavesTheRowAndItsItem) {
    Fill({"A", "B"});
    Select({1});
    const UseCharArray before = Config().CombinationUseChar;
    // The dialog wrote a new length into its item before cancelling. Unchanged rows and settings
    // show the page handed it a copy.
    CancelDialog([&] { Press(CombinationPage::kEditId); }, ChooseLength(3));
    EXPECT_EQ(Column(0), Shown({"A", "B"}));
    EXPECT_EQ(Column(1), (RowTexts{"1", "1"}));
    EXPECT_EQ(Selected(), Rows{1});
    page->TransferDataFromWindow();
    EXPECT_EQ(Config().CombinationUseChar, before);
}

TEST_F(CombinationPageTest, TheKeysOfThePageReachItsCommands) {
    std::vector<wxString> names;
    // Forty rows named "00" to "39" are more than one page can show, so Home and End have
    // somewhere to scroll.
    for (int i = 0; i < 40; ++i) {
        names.push_back(wxString::Format("%02d", i));
    }
    Fill(names);
    ShowFrame();
    list->SetFocus();
    // The list has a row count per page only after it has been shown and laid out.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return list->GetCountPerPage() > 0; }));
    ASSERT_LT(list->GetCountPerPage(), 40) << "the list must be able to scroll";
    Select({5});

    PressKey(GDK_KEY_End);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return RowVisible(39); }));
    EXPECT_EQ(Selected(), Rows{5}) << "scrolling keeps the selection";
    PressKey(GDK_KEY_Home);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return RowVisible(0); }));
    EXPECT_EQ(Selected(), Rows{5});

    // Ctrl+A is handled on the real key path, so it checks the page's key binding rather than a
    // direct command.
    PressKey(GDK_KEY_a, GDK_CONTROL_MASK);
    EXPECT_EQ(Selected().size(), 40u) << "Ctrl+A selects every row";

    PressKey(GDK_KEY_Delete);
    EXPECT_EQ(list->GetItemCount(), 0);

    // Home and End on an empty list do nothing.
    PressKey(GDK_KEY_Home);
    PressKey(GDK_KEY_End);
    // With no rows there is nothing selected, so Delete shows the same error box as the Delete
    // button.
    EXPECT_EQ(ErrorOf([&] { PressKey(GDK_KEY_Delete); }), "The list item has not been selected");

    // Insert opens the Add dialog even on an empty list, and the confirmed item becomes the only
    // stored row.
    ConfirmDialog([&] { PressKey(GDK_KEY_Insert); }, TypeFixedText("typed"));
    EXPECT_EQ(Stored(), RowTexts{"typed"});
}

}  // namespace
