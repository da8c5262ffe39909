/*
 * Tests of the dialog that edits one UseChar item: its labels, which mode's controls are enabled,
 * the live word count, the checks made on OK, the fixed and symbol text histories, Cancel, and the
 * place and size it remembers. The fixture writes a made-up dictionary of 3- to 12-letter words
 * into a temporary directory and fixes the locale facts that group the count's digits. Controls
 * finds one dialog's widgets, and the tests drive them through testsupport helpers or keys sent
 * through GTK. They then compare the item's fields and the histories read back from MainConfig.
 * EndingDialog stands in for the modal loop, so OK, Cancel and the close box end the dialog and
 * the result can be read.
 */
#include "ui/main/CombinationDialog.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/statline.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SymbolStrings.h"
#include "framework/orlFonts.h"
#include "framework/orlLocaleFacts.h"
#include "settings/MainConfig.h"
#include "support/ControlEvents.h"
#include "support/FixedLocaleFacts.h"
#include "support/LiveSettingsFixture.h"
#include "support/MessageBoxExpectation.h"
#include "support/Strings.h"
#include "support/TempDirectory.h"
#include "support/WaitForEvents.h"
#include "support/orlDialogTestSupport.h"
#include "support/orlWindowTestSupport.h"
#include "ui/main/CombinationDialogExpectation.h"

namespace {

using testsupport::Array;
using testsupport::Texts;

// Every field of an item, so that a failed comparison shows which one differs.
std::string Fields(const UseChar& u) {
    // Bools stream as 0 or 1, so the four kinds print as one group of digits; VariableItem() gives
    // "kinds 1010" (capitals and digits on, small letters and symbols off). Comparing these
    // strings makes a failure print every field at once.
    std::ostringstream os;
    os << "length " << u.Length << ", kinds " << u.AlphabetUpper << u.AlphabetLower << u.Numeric
       << u.Symbol << ", symbols \"" << u.SymbolString.utf8_string() << "\", all kinds "
       << u.UseAllKind << ", fixed " << u.Fixed << " \"" << u.FixedString.utf8_string()
       << "\", dictionary " << u.Dictionary << " " << u.DictionaryMin << "-" << u.DictionaryMax;
    return os.str();
}

// Read from the live settings after the dialog has acted, as plain strings, so that EXPECT_EQ can
// compare them with Texts(...) and print both.
std::vector<std::string> FixedHistory() {
    return testsupport::Strings(MainConfig::Get().FixedStrings);
}

std::vector<std::string> SymbolHistory() {
    return testsupport::Strings(MainConfig::Get().SymbolStrings);
}

// The dialog with its modal loop stood in for, so that its buttons end it as they would.
using Dialog = EndingDialog<CombinationDialog>;

// The controls of one dialog, found by identifier or by window name and creation order.
struct Controls {
    // Radio buttons, slider, spins and buttons are found by identifier. Check boxes, combo boxes
    // and static texts are found by window name in creation order, so adding one before the others
    // shifts every assignment. Each named group is assigned only when its count matches exactly;
    // otherwise its members stay null and Complete() fails.
    explicit Controls(wxWindow* dialog) {
        auto byId = [dialog](wxWindowID id) { return dialog->FindWindow(id); };
        variable = dynamic_cast<wxRadioButton*>(byId(CombinationDialog::kVariableRadioId));
        fixed = dynamic_cast<wxRadioButton*>(byId(CombinationDialog::kFixedRadioId));
        dictionary = dynamic_cast<wxRadioButton*>(byId(CombinationDialog::kDictionaryRadioId));
        slider = dynamic_cast<wxSlider*>(byId(CombinationDialog::kLengthSliderId));
        minSpin = dynamic_cast<wxSpinCtrl*>(byId(CombinationDialog::kMinSpinId));
        maxSpin = dynamic_cast<wxSpinCtrl*>(byId(CombinationDialog::kMaxSpinId));
        ok = dynamic_cast<wxButton*>(byId(wxID_OK));
        cancel = dynamic_cast<wxButton*>(byId(wxID_CANCEL));

        checks = Children<wxCheckBox>(dialog, "check");
        if (checks.size() == 5u) {
            upper = checks[0];
            lower = checks[1];
            digit = checks[2];
            symbol = checks[3];
            useAll = checks[4];
        }
        auto combos = Children<wxComboBox>(dialog, "comboBox");
        if (combos.size() == 2u) {
            symbolCombo = combos[0];
            fixedCombo = combos[1];
        }
        texts = Children<wxStaticText>(dialog, "staticText");
        if (texts.size() == 4u) {
            lengthLabel = texts[0];
            rangeLabel = texts[1];
            dash = texts[2];
            wordCount = texts[3];
        }
        boxes = Children<wxStaticBox>(dialog, "groupBox");
    }

    // Tests ASSERT this before touching any member. Checking only the last member of each named
    // group is enough because a group is filled all or nothing; boxes must number two because
    // VariableControls() indexes boxes[0] and boxes[1].
    bool Complete() const {
        return variable && fixed && dictionary && slider && minSpin && maxSpin && ok && cancel &&
               useAll && fixedCombo && wordCount && boxes.size() == 2u;
    }

    // Also used by HasItsTitleAndLabels to count the static lines, which have no member here.
    template <class T>
    static std::vector<T*> Children(wxWindow* parent, const wxString& name) {
        return testsupport::Children<T>(parent, name);
    }

    // The controls of the three modes.
    std::vector<wxWindow*> VariableControls() const {
        // symbolCombo is left out because its enabling also depends on the Symbol box. The dash
        // between the spins is left out of DictionaryControls because it stays enabled in every
        // mode.
        return {boxes[0], lengthLabel, slider, boxes[1], upper, lower, digit, symbol, useAll};
    }
    std::vector<wxWindow*> DictionaryControls() const {
        return {rangeLabel, minSpin, maxSpin, wordCount};
    }

    // Null until found, which is what lets Complete() report a missing control instead of the test
    // crashing.
    wxRadioButton* variable = nullptr;
    wxRadioButton* fixed = nullptr;
    wxRadioButton* dictionary = nullptr;
    wxSlider* slider = nullptr;
    wxSpinCtrl* minSpin = nullptr;
    wxSpinCtrl* maxSpin = nullptr;
    wxButton* ok = nullptr;
    wxButton* cancel = nullptr;
    // Kept whole so the Cancel test can flip every box, useAll included, in one loop.
    std::vector<wxCheckBox*> checks;
    wxCheckBox* upper = nullptr;
    wxCheckBox* lower = nullptr;
    wxCheckBox* digit = nullptr;
    wxCheckBox* symbol = nullptr;
    wxCheckBox* useAll = nullptr;
    wxComboBox* symbolCombo = nullptr;
    wxComboBox* fixedCombo = nullptr;
    std::vector<wxStaticText*> texts;
    wxStaticText* lengthLabel = nullptr;
    wxStaticText* rangeLabel = nullptr;
    wxStaticText* dash = nullptr;
    wxStaticText* wordCount = nullptr;
    std::vector<wxStaticBox*> boxes;
};

// A word of the length, different for each index.
std::string MadeUpWord(std::size_t length, std::size_t index) {
    std::string word(length, 'a');
    for (std::size_t i = 0; i < length && index > 0; ++i, index /= 26) {
        word[length - 1 - i] = static_cast<char>('a' + index % 26);
    }
    return word;
}

// Each test starts with no stored window geometry, the made-up dictionary loaded and "." as the
// decimal point; TearDown undoes the locale facts and the geometry.
class CombinationDialogTest : public LiveSettingsFixture {
  protected:
    // Words of 3 to 12 letters: two of 3, none of 4 and 5, 1,234 of 6, one of 7 and one of 12.
    static constexpr std::uint32_t kWordsOf6 = 1234;

    // With cat, dog, birdies and abcdefghijkl beside the made-up words, 3 to 12 letters count
    // 1,238 words; 4 to 12 and 6 to 12 both count 1,236, and 12 alone counts 1. The word-count
    // test relies on these numbers, which the ASSERTs below pin down.
    void SetUp() override {
        LiveSettingsFixture::SetUp();
        ResetWindowGeometry();
        std::string words = "cat\ndog\nbirdies\nabcdefghijkl\n";
        for (std::size_t i = 0; i < kWordsOf6; ++i) {
            words += MadeUpWord(6, i) + "\n";
        }
        directory.WriteFile("words.dic", words);
        ASSERT_TRUE(words3to12.Load(directory.Root()));
        ASSERT_EQ(words3to12.GetMinLength(), 3u);
        ASSERT_EQ(words3to12.GetMaxLength(), 12u);
        ASSERT_EQ(words3to12.CountWords(3, 12), kWordsOf6 + 4);
        // With "." as the decimal point the count is grouped as "1,236"; the word-count test
        // switches to "," to see "1 236".
        FixedLocaleFacts::Use("English", ".");
    }

    // Stores a place of the dialog and a size this much larger than the one it lays itself out
    // at; returns the laid-out size.
    wxSize StoreGeometry(UseChar& item, wxPoint margin, wxSize larger) {
        wxSize laidOut;
        {
            CombinationDialog dialog(&item, Frame(), words3to12);
            laidOut = dialog.GetSize();
        }
        orlWindowInfo info("Use Character");
        info.PosMargin = margin;
        info.Size = laidOut + larger;
        orlTopLevelWindowBase::AppendWindowInfo(info);
        return laidOut;
    }

    // The locale facts are set back to nullptr so the next test starts from the default.
    void TearDown() override {
        orlSetLocaleFacts(nullptr);
        ResetWindowGeometry();
        LiveSettingsFixture::TearDown();
    }

    // An item of random characters: capital letters and digits, 8 long, with the values of the
    // other modes filled in as well.
    static UseChar VariableItem() {
        UseChar item;
        item.Length = 8;
        item.AlphabetUpper = true;
        item.AlphabetLower = false;
        item.Numeric = true;
        item.Symbol = false;
        item.SymbolString = "#$";
        item.UseAllKind = false;
        item.FixedString = "pass";
        item.DictionaryMin = 6;
        item.DictionaryMax = 7;
        return item;
    }

    // Thin wrappers so the test bodies read as user actions.
    static void Select(wxRadioButton* radio) { testsupport::Choose(radio); }
    static void Click(wxCheckBox* check, bool value) { testsupport::Tick(check, value); }
    static void Press(wxButton* button) { testsupport::Press(button); }

    // Puts the focus on the spin control, which selects its text, and types the text key by
    // key through the toolkit's own key handling.
    static void TypeInto(wxWindow* dialog, wxSpinCtrl* spin, const std::string& text,
                         const std::function<void()>& afterEachKey = {}) {
        spin->SetFocus();
        wxYield();
        gtk_editable_select_region(GTK_EDITABLE(spin->GetHandle()), 0, -1);
        GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(dialog->GetHandle()));
        ASSERT_NE(window, nullptr) << "the dialog is not shown";
        for (char c : text) {
            // Only ASCII digits are typed, so converting each char to a key value is direct.
            const guint key = gdk_unicode_to_keyval(static_cast<guint32>(c));
            testsupport::SendKey(window, key, 0, gtk_main_do_event);
            wxYield();
            if (afterEachKey) {
                afterEachKey();
            }
        }
    }

    // Puts the text into the spin control as typing does, but leaves it there untaken: the
    // control takes a typed text as its value, brought into its range, only when it loses the
    // focus or Enter is pressed in it.
    static void PutText(wxSpinCtrl* spin, const char* text) {
        gtk_entry_set_text(GTK_ENTRY(spin->GetHandle()), text);
    }

    // True when the control, or the text entry inside it, has the dialog's keyboard focus.
    static bool Focused(wxWindow* dialog, wxWindow* control) {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog->GetHandle()));
        GtkWidget* widget = GTK_WIDGET(control->GetHandle());
        return focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget));
    }

    // Only used in failure messages, to tell which widget took the focus instead.
    static std::string FocusName(wxWindow* dialog) {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog->GetHandle()));
        return focus != nullptr ? G_OBJECT_TYPE_NAME(focus) : "nothing";
    }

    // For example "1,236" becomes "(Word Count: 1,236)".
    static std::string WordCountText(const wxString& number) {
        return ("(Word Count: " + number + ")").utf8_string();
    }

    // Owns the words.dic file that words3to12 loads.
    TempDirectory directory;
    Dictionary words3to12;
    // Never loaded, so it has no words; used for the cases that have no dictionary.
    Dictionary emptyDictionary;
};

// Labels are compared with their access keys removed, so moving a key does not break this test.
TEST_F(CombinationDialogTest, HasItsTitleAndLabels) {
    UseChar item = VariableItem();
    CombinationDialog dialog(&item, Frame(), words3to12);
    Controls c(&dialog);
    ASSERT_TRUE(c.Complete());

    EXPECT_EQ(dialog.GetTitle(), "Use Character");
    EXPECT_EQ(dialog.GetParent(), Frame());
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));

    struct Labelled {
        wxWindow* control;
        const char* label;
    };
    // The word count's label is empty here because nothing is counted until the dialog shows.
    const Labelled labelled[] = {
        {c.variable, "Variable"},
        {c.fixed, "Fixed"},
        {c.dictionary, "Dictionary Word"},
        {c.upper, "A-Z"},
        {c.lower, "a-z"},
        {c.digit, "0-9"},
        {c.symbol, "Symbol"},
        {c.useAll, "Use all character kind"},
        {c.rangeLabel, "Length:"},
        {c.dash, "-"},
        {c.wordCount, ""},
        {c.boxes[0], "Length"},
        {c.boxes[1], "Use Character"},
        {c.ok, "OK"},
        {c.cancel, "Cancel"},
    };
    for (const Labelled& l : labelled) {
        SCOPED_TRACE(l.label);
        EXPECT_EQ(wxControl::RemoveMnemonics(l.control->GetLabel()), l.label);
    }
    EXPECT_TRUE(c.variable->HasFlag(wxRB_GROUP));
    EXPECT_EQ(dialog.GetDefaultItem(), c.ok);
    EXPECT_EQ(c.slider->GetMin(), 1);
    EXPECT_EQ(c.slider->GetMax(), 20);
    EXPECT_TRUE(c.lengthLabel->HasFlag(wxST_NO_AUTORESIZE));
    // The label does not resize itself, so it must start wide enough for the slider's largest
    // value, 20.
    EXPECT_GE(c.lengthLabel->GetSize().x, dialog.GetTextExtent("20").x);
    EXPECT_TRUE(c.minSpin->HasFlag(wxSP_ARROW_KEYS));
    EXPECT_EQ(c.fixedCombo->GetFont(), orlGetTextFont());
    EXPECT_EQ(c.symbolCombo->GetFont(), orlGetTextFont());
    EXPECT_FALSE(c.fixedCombo->HasFlag(wxCB_READONLY));
    auto lines = Controls::Children<wxStaticLine>(&dialog, "staticLine");
    EXPECT_EQ(lines.size(), 2u) << "one in the kinds box, one above the buttons";
}

// Each case sets Fixed, Dictionary and Symbol on the item. The last case shows that Fixed wins
// when both Fixed and Dictionary are set.
TEST_F(CombinationDialogTest, OpeningSelectsTheItemsModeAndEnablesOnlyItsControls) {
    enum Mode { kVariable, kFixed, kDictionary };
    struct Case {
        const char* name;
        bool fixed, dictionary, symbol;
        Mode mode;
    };
    const Case cases[] = {
        {"random characters", false, false, false, kVariable},
        {"random characters with symbols", false, false, true, kVariable},
        {"fixed text", true, false, true, kFixed},
        {"dictionary word", false, true, true, kDictionary},
        {"fixed wins over dictionary", true, true, false, kFixed},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        UseChar item = VariableItem();
        item.Fixed = t.fixed;
        item.Dictionary = t.dictionary;
        item.Symbol = t.symbol;
        CombinationDialog dialog(&item, Frame(), words3to12);
        Controls c(&dialog);
        ASSERT_TRUE(c.Complete());

        EXPECT_EQ(c.variable->GetValue(), t.mode == kVariable);
        EXPECT_EQ(c.fixed->GetValue(), t.mode == kFixed);
        EXPECT_EQ(c.dictionary->GetValue(), t.mode == kDictionary);
        for (wxWindow* control : c.VariableControls()) {
            EXPECT_EQ(control->IsEnabled(), t.mode == kVariable)
                << wxControl::RemoveMnemonics(control->GetLabel());
        }
        // The symbol combo box needs both the random-characters mode and a ticked Symbol box.
        EXPECT_EQ(c.symbolCombo->IsEnabled(), t.mode == kVariable && t.symbol);
        EXPECT_EQ(c.fixedCombo->IsEnabled(), t.mode == kFixed);
        for (wxWindow* control : c.DictionaryControls()) {
            EXPECT_EQ(control->IsEnabled(), t.mode == kDictionary)
                << wxControl::RemoveMnemonics(control->GetLabel());
        }
        // The dash stays enabled in every mode, which is why it is not in DictionaryControls().
        EXPECT_TRUE(c.dash->IsEnabled());

        // Every mode's values are shown, whichever is selected.
        EXPECT_EQ(c.slider->GetValue(), 8);
        EXPECT_EQ(c.lengthLabel->GetLabelText(), "8");
        EXPECT_TRUE(c.upper->GetValue());
        EXPECT_FALSE(c.lower->GetValue());
        EXPECT_TRUE(c.digit->GetValue());
        EXPECT_EQ(c.symbol->GetValue(), t.symbol);
        EXPECT_FALSE(c.useAll->GetValue());
        EXPECT_EQ(c.symbolCombo->GetValue(), "#$");
        EXPECT_EQ(c.fixedCombo->GetValue(), "pass");
        EXPECT_EQ(c.minSpin->GetValue(), 6);
        EXPECT_EQ(c.maxSpin->GetValue(), 7);
    }
}

// Moving from dictionary to fixed to random characters checks that each change disables the
// previous mode's controls as well as enabling the new ones.
TEST_F(CombinationDialogTest, ChoosingAModeOrTheSymbolBoxUpdatesTheEnabling) {
    UseChar item = VariableItem();
    CombinationDialog dialog(&item, Frame(), words3to12);
    Controls c(&dialog);
    ASSERT_TRUE(c.Complete());

    Select(c.dictionary);
    EXPECT_FALSE(c.slider->IsEnabled());
    EXPECT_FALSE(c.symbol->IsEnabled());
    EXPECT_FALSE(c.fixedCombo->IsEnabled());
    EXPECT_TRUE(c.minSpin->IsEnabled());
    EXPECT_TRUE(c.wordCount->IsEnabled());

    Select(c.fixed);
    EXPECT_TRUE(c.fixedCombo->IsEnabled());
    EXPECT_FALSE(c.maxSpin->IsEnabled());
    EXPECT_FALSE(c.rangeLabel->IsEnabled());

    Select(c.variable);
    EXPECT_TRUE(c.upper->IsEnabled());
    EXPECT_FALSE(c.fixedCombo->IsEnabled());
    EXPECT_FALSE(c.symbolCombo->IsEnabled()) << "symbols are not chosen";
    Click(c.symbol, true);
    EXPECT_TRUE(c.symbolCombo->IsEnabled());
    Click(c.symbol, false);
    EXPECT_FALSE(c.symbolCombo->IsEnabled());
}

// Each of the nine event kinds carries a new position, 11 to 19, so a kind the dialog does not
// handle leaves the previous number showing. The slider itself stays at 8, so the label must
// follow the event's position and not the slider's value.
TEST_F(CombinationDialogTest, EveryMoveOfTheSliderShowsItsPosition) {
    UseChar item = VariableItem();
    CombinationDialog dialog(&item, Frame(), words3to12);
    Controls c(&dialog);
    ASSERT_TRUE(c.Complete());
    const wxEventType types[] = {
        wxEVT_SCROLL_TOP,        wxEVT_SCROLL_BOTTOM,       wxEVT_SCROLL_LINEUP,
        wxEVT_SCROLL_LINEDOWN,   wxEVT_SCROLL_PAGEUP,       wxEVT_SCROLL_PAGEDOWN,
        wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED,
    };
    int position = 11;
    for (wxEventType type : types) {
        SCOPED_TRACE(position);
        wxScrollEvent event(type, c.slider->GetId(), position, wxHORIZONTAL);
        event.SetEventObject(c.slider);
        c.slider->HandleWindowEvent(event);
        EXPECT_EQ(c.lengthLabel->GetLabelText(), wxString::Format("%d", position));
        ++position;
    }
}

// The history changes as soon as the dialog is built, with no OK pressed, and the combo box lists
// the changed history.
TEST_F(CombinationDialogTest, OpeningPutsTheItemsFixedTextFirstInTheHistory) {
    struct Case {
        const char* name;
        wxString fixedText;
        std::vector<wxString> history;  // afterwards, and the list of the combo box
    };
    // The history before each case: "new", "old".
    const Case cases[] = {
        {"an unknown text goes first", "mine", {"mine", "new", "old"}},
        {"a known text moves first", "old", {"old", "new"}},
        {"an empty text changes nothing", "", {"new", "old"}},
        {"spaces are a text", "  ", {"  ", "new", "old"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Config().FixedStrings = Array({"new", "old"});
        UseChar item = VariableItem();
        item.Fixed = true;
        item.FixedString = t.fixedText;
        CombinationDialog dialog(&item, Frame(), words3to12);
        Controls c(&dialog);
        ASSERT_TRUE(c.Complete());

        EXPECT_EQ(FixedHistory(), Texts(t.history));
        EXPECT_EQ(testsupport::Strings(c.fixedCombo->GetStrings()), Texts(t.history));
        EXPECT_EQ(c.fixedCombo->GetValue(), t.fixedText);
    }
}

// With words, both spins range over the dictionary's shortest to longest length and the item's
// values are brought inside it: an item range of 1 to 20 shows 3 and 12. Without words, the item's
// own range is used as it stands.
TEST_F(CombinationDialogTest, TheLengthRangeIsTheDictionarysOrWithoutWordsTheItemsOwn) {
    struct Case {
        const char* name;
        bool withWords;
        int itemMin, itemMax;
        int low, high;           // the range of both spin controls
        int minValue, maxValue;  // their values
    };
    const Case cases[] = {
        {"inside the dictionary's lengths", true, 5, 8, 3, 12, 5, 8},
        {"the dictionary's lengths bound the values", true, 1, 20, 3, 12, 3, 12},
        {"no words: the item's own range", false, 4, 9, 4, 9, 4, 9},
        {"no words, one length", false, 7, 7, 7, 7, 7, 7},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        UseChar item = VariableItem();
        item.Dictionary = true;
        item.DictionaryMin = t.itemMin;
        item.DictionaryMax = t.itemMax;
        CombinationDialog dialog(&item, Frame(), t.withWords ? words3to12 : emptyDictionary);
        Controls c(&dialog);
        ASSERT_TRUE(c.Complete());
        for (wxSpinCtrl* spin : {c.minSpin, c.maxSpin}) {
            EXPECT_EQ(spin->GetMin(), t.low);
            EXPECT_EQ(spin->GetMax(), t.high);
        }
        EXPECT_EQ(c.minSpin->GetValue(), t.minValue);
        EXPECT_EQ(c.maxSpin->GetValue(), t.maxValue);
    }
}

// Trace for the "." case: the item's 6 to 12 shows 1,236. Typing "1" into the minimum gives 1 to
// 12, which counts all 1,238; "12" then leaves only abcdefghijkl. Typing "4" into the maximum
// gives 12 and 4, counted as 4 to 12, which is 1,236 again.
TEST_F(CombinationDialogTest, TheWordCountAppearsWhenShownAndFollowsEveryKeystroke) {
    struct Case {
        const char* decimalPoint;
        const char* words4to12;  // also 6 to 12
        const char* words3to12;
    };
    for (const Case& t : {Case{".", "1,236", "1,238"}, Case{",", "1 236", "1 238"}}) {
        SCOPED_TRACE(t.decimalPoint);
        FixedLocaleFacts::Use("English", t.decimalPoint);
        UseChar item = VariableItem();
        item.Dictionary = true;
        item.DictionaryMin = 6;
        item.DictionaryMax = 12;
        Dialog dialog(&item, Frame(), words3to12);
        Controls c(&dialog);
        ASSERT_TRUE(c.Complete());
        EXPECT_EQ(c.wordCount->GetLabelText(), "") << "nothing is counted before the dialog shows";

        ShowOnScreen(&dialog);
        EXPECT_EQ(c.wordCount->GetLabelText().utf8_string(), WordCountText(t.words4to12));

        // "1" reaches below the shortest words, "12" leaves only the longest word.
        std::vector<std::string> shown;
        auto record = [&] { shown.push_back(c.wordCount->GetLabelText().utf8_string()); };
        TypeInto(&dialog, c.minSpin, "12", record);
        EXPECT_EQ(shown,
                  (std::vector<std::string>{WordCountText(t.words3to12), WordCountText("1")}));

        // The larger end may come first.
        shown.clear();
        TypeInto(&dialog, c.maxSpin, "4", record);
        EXPECT_EQ(shown, (std::vector<std::string>{WordCountText(t.words4to12)}));

        // Lengths without words count nothing; the arrows change the value as well.
        c.minSpin->SetValue(4);
        wxSpinEvent changed(wxEVT_SPINCTRL, c.minSpin->GetId());
        changed.SetEventObject(c.minSpin);
        changed.SetPosition(4);
        c.minSpin->HandleWindowEvent(changed);
        EXPECT_EQ(c.wordCount->GetLabelText().utf8_string(), WordCountText("0"));
    }
}

// An empty dictionary counts zero, not an empty label.
TEST_F(CombinationDialogTest, WithoutWordsTheCountIsZero) {
    UseChar item = VariableItem();
    item.Dictionary = true;
    Dialog dialog(&item, Frame(), emptyDictionary);
    Controls c(&dialog);
    ASSERT_TRUE(c.Complete());
    ShowOnScreen(&dialog);
    EXPECT_EQ(c.wordCount->GetLabelText().utf8_string(), WordCountText("0"));
}

// Each case edits the dialog, presses OK and answers the message box. It then checks the text,
// that the box belongs to the dialog, that the dialog stays open and where the focus went. It also
// checks that neither the item nor the symbol history changed. The two cases that type "150" into
// the minimum differ only in having words, which shows that the empty dictionary is reported
// before the length.
TEST_F(CombinationDialogTest, OkReportsTheFirstFaultAndFocusesTheControlToCorrect) {
    struct Case {
        const char* name;
        bool withWords;
        std::function<void(Controls&, wxWindow*)> edit;
        wxString message;
        std::function<wxWindow*(Controls&)> focus;
    };
    // Unticks the four kinds; useAll is already off in VariableItem().
    auto none = [](Controls& c, wxWindow*) {
        Click(c.upper, false);
        Click(c.lower, false);
        Click(c.digit, false);
        Click(c.symbol, false);
    };
    const Case cases[] = {
        {"no kind, symbol text usable", true, none, "Use character is not specified",
         [](Controls& c) { return c.upper; }},
        {"no kind and no usable symbol text", true,
         [&](Controls& c, wxWindow* d) {
             none(c, d);
             c.symbolCombo->SetValue("\t");
         },
         "Use character is not specified", [](Controls& c) { return c.upper; }},
        {"symbol text of nothing printable", true,
         [](Controls& c, wxWindow*) {
             Click(c.symbol, true);
             c.symbolCombo->SetValue(L"\t\u00e4");
         },
         "The symbol string is not input", [](Controls& c) { return c.symbolCombo; }},
        {"fixed text empty", true,
         [](Controls& c, wxWindow*) {
             Select(c.fixed);
             c.fixedCombo->SetValue("");
         },
         "The fixed string is not input", [](Controls& c) { return c.fixedCombo; }},
        {"no dictionary words", false,
         [](Controls& c, wxWindow*) {
             Select(c.dictionary);
             PutText(c.minSpin, "150");
         },
         "The dictionary cannot be used", [](Controls& c) { return c.dictionary; }},
        {"shortest length typed too large", true,
         [](Controls& c, wxWindow*) {
             Select(c.dictionary);
             PutText(c.minSpin, "150");
         },
         "Please specify the length of the dictionary word between from 3 to 12",
         [](Controls& c) { return c.minSpin; }},
        {"longest length typed too small", true,
         [](Controls& c, wxWindow*) {
             Select(c.dictionary);
             PutText(c.maxSpin, "2");
         },
         "Please specify the length of the dictionary word between from 3 to 12",
         [](Controls& c) { return c.maxSpin; }},
        {"longest length erased", true,
         [](Controls& c, wxWindow*) {
             Select(c.dictionary);
             PutText(c.maxSpin, "");
         },
         "Please specify the length of the dictionary word between from 3 to 12",
         [](Controls& c) { return c.maxSpin; }},
        {"no words of those lengths", true,
         [](Controls& c, wxWindow* d) {
             Select(c.dictionary);
             TypeInto(d, c.minSpin, "5");
             TypeInto(d, c.maxSpin, "4");
         },
         "There are no number of words which can be used", [](Controls& c) { return c.minSpin; }},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Config().SymbolStrings = Array({"()"});
        UseChar item = VariableItem();
        item.Symbol = true;
        const UseChar before = item;
        Dialog dialog(&item, Frame(), t.withWords ? words3to12 : emptyDictionary);
        Controls c(&dialog);
        ASSERT_TRUE(c.Complete());
        ShowOnScreen(&dialog);
        t.edit(c, &dialog);
        // The focus is moved away first so that the focus check proves the dialog moved it to the
        // control to correct.
        c.cancel->SetFocus();
        wxYield();

        wxString message;
        wxWindow* parent = nullptr;
        wxTEST_DIALOG(Press(c.ok),
                      wxExpectModal<orlMessageCommonDialog>([&](orlMessageCommonDialog* box) {
                          message = MessageOf(box);
                          parent = box->GetParent();
                          return wxID_OK;
                      }));
        // Lets the focus change made after the message box closes take effect before it is
        // checked.
        wxYield();

        EXPECT_EQ(message, t.message);
        EXPECT_EQ(parent, &dialog);
        EXPECT_FALSE(dialog.Ended()) << "the dialog stays open";
        EXPECT_TRUE(Focused(&dialog, t.focus(c))) << "focus on " << FocusName(&dialog);
        EXPECT_EQ(Fields(item), Fields(before));
        EXPECT_EQ(SymbolHistory(), Texts({"()"}));
    }
}

// Each case edits the dialog, presses OK and compares the item with VariableItem() changed as
// expected. It also compares both histories. "pass" heads every fixed history because opening the
// dialog recorded it.
TEST_F(CombinationDialogTest, OkTakesEveryFieldAndRecordsBothTexts) {
    struct Case {
        const char* name;
        std::function<void(Controls&, wxWindow*)> edit;
        std::function<void(UseChar&)> expect;  // changes to the item as opened
        std::vector<wxString> symbols;         // the symbol history afterwards
        std::vector<wxString> fixed;           // the fixed history afterwards
    };
    // Before each case: symbol history "()", "<>"; fixed history "new", "old"; the item as
    // VariableItem() gives it.
    const Case cases[] = {
        {"random characters",
         [](Controls& c, wxWindow*) {
             c.slider->SetValue(15);
             Click(c.upper, false);
             Click(c.lower, true);
             Click(c.symbol, true);
             Click(c.useAll, true);
             // The item receives "<>", so repeated symbols are dropped; "<>", already in the
             // history, moves to the front.
             c.symbolCombo->SetValue("<><>");
         },
         [](UseChar& u) {
             u.Length = 15;
             u.AlphabetUpper = false;
             u.AlphabetLower = true;
             u.Symbol = true;
             u.UseAllKind = true;
             u.SymbolString = "<>";
         },
         {"<>", "()"},
         {"pass", "new", "old"}},
        {"fixed text of spaces, kept as typed",
         [](Controls& c, wxWindow*) {
             Select(c.fixed);
             c.fixedCombo->SetValue("   ");
         },
         [](UseChar& u) {
             u.Fixed = true;
             u.FixedString = "   ";
         },
         {"#$", "()", "<>"},
         {"   ", "pass", "new", "old"}},
        {"dictionary word, lengths put in order",
         [](Controls& c, wxWindow* d) {
             Select(c.dictionary);
             TypeInto(d, c.minSpin, "9");
             // 9 and 6 are stored in order, as 6 and 9.
             TypeInto(d, c.maxSpin, "6");
         },
         [](UseChar& u) {
             u.Dictionary = true;
             u.DictionaryMin = 6;
             u.DictionaryMax = 9;
         },
         {"#$", "()", "<>"},
         {"pass", "new", "old"}},
        {"erased texts: the symbol string is kept, the fixed text is emptied",
         [](Controls& c, wxWindow*) {
             c.symbolCombo->SetValue("");
             c.fixedCombo->SetValue("");
         },
         [](UseChar& u) { u.FixedString = ""; },
         {"()", "<>"},
         {"pass", "new", "old"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Config().SymbolStrings = Array({"()", "<>"});
        Config().FixedStrings = Array({"new", "old"});
        UseChar item = VariableItem();
        UseChar expected = item;
        t.expect(expected);
        Dialog dialog(&item, Frame(), words3to12);
        Controls c(&dialog);
        ASSERT_TRUE(c.Complete());
        ShowOnScreen(&dialog);
        t.edit(c, &dialog);

        Press(c.ok);
        EXPECT_TRUE(dialog.Ended());
        EXPECT_EQ(dialog.EndedWith(), wxID_OK);
        EXPECT_EQ(Fields(item), Fields(expected));
        EXPECT_EQ(SymbolHistory(), Texts(t.symbols));
        EXPECT_EQ(FixedHistory(), Texts(t.fixed));
    }
}

TEST_F(CombinationDialogTest, TheFixedHistoryKeepsTheTenNewestTexts) {
    // "text 10" down to "text 1", newest first.
    std::vector<wxString> ten;
    for (int i = 10; i >= 1; --i) {
        ten.push_back(wxString::Format("text %d", i));
    }
    struct Case {
        const char* name;
        wxString typed;
        std::vector<wxString> history;
    };
    std::vector<wxString> pushed = ten;
    pushed.insert(pushed.begin(), "eleventh");
    pushed.pop_back();
    // Index 6 of the ten is "text 4"; it leaves its place and goes first, so the history keeps ten
    // texts.
    std::vector<wxString> moved = ten;
    moved.erase(moved.begin() + 6);  // "text 4"
    moved.insert(moved.begin(), "text 4");
    const Case cases[] = {
        {"an eleventh text pushes the oldest out", "eleventh", pushed},
        {"a known text moves to the front", "text 4", moved},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Config().FixedStrings = Array(ten);
        UseChar item = VariableItem();
        // An empty fixed text leaves the history unchanged at opening, so the ten start as they
        // were.
        item.FixedString = "";
        Dialog dialog(&item, Frame(), words3to12);
        Controls c(&dialog);
        ASSERT_TRUE(c.Complete());
        EXPECT_EQ(c.fixedCombo->GetCount(), 10u);
        Select(c.fixed);
        c.fixedCombo->SetValue(t.typed);

        Press(c.ok);
        EXPECT_EQ(dialog.EndedWith(), wxID_OK);
        EXPECT_EQ(FixedHistory(), Texts(t.history));
    }
}

// Every control is changed before the dialog ends, so anything that leaked into the item or the
// symbol history would show. Cancel and the close box both end with wxID_CANCEL.
TEST_F(CombinationDialogTest, CancelAndTheCloseBoxLeaveTheItemAndTheSymbolHistory) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        Config().SymbolStrings = Array({"()"});
        Config().FixedStrings = Array({"old"});
        UseChar item = VariableItem();
        const UseChar before = item;
        Dialog dialog(&item, Frame(), words3to12);
        Controls c(&dialog);
        ASSERT_TRUE(c.Complete());
        ShowOnScreen(&dialog);

        c.slider->SetValue(3);
        for (wxCheckBox* check : c.checks) {
            Click(check, !check->GetValue());
        }
        c.symbolCombo->SetValue("[]");
        c.fixedCombo->SetValue("other");
        Select(c.dictionary);
        TypeInto(&dialog, c.minSpin, "3");
        TypeInto(&dialog, c.maxSpin, "3");

        if (closeBox) {
            dialog.Close();
        } else {
            Press(c.cancel);
        }
        EXPECT_EQ(dialog.EndedWith(), wxID_CANCEL);
        EXPECT_EQ(Fields(item), Fields(before));
        EXPECT_EQ(SymbolHistory(), Texts({"()"}));
        EXPECT_EQ(FixedHistory(), Texts({"pass", "old"})) << "recorded when the dialog opened";
    }
}

// The answer stands in for the user: it edits the shown dialog and then validates and transfers
// the data as OK would. It answers wxID_CANCEL if either step fails, so a failure shows up as the
// wrong result.
TEST_F(CombinationDialogTest, ShowModalHandsTheItemToWhoeverAnswers) {
    UseChar item = VariableItem();
    CombinationDialog dialog(&item, Frame(), words3to12);
    int result = wxID_NONE;
    wxTEST_DIALOG(
        result = dialog.ShowModal(), wxExpectModal<CombinationDialog>([](CombinationDialog* shown) {
            Controls c(shown);
            Select(c.fixed);
            c.fixedCombo->SetValue("typed");
            return shown->Validate() && shown->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
        }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(item.Fixed);
    EXPECT_EQ(item.FixedString, "typed");
}

// The window manager may answer a resize late, so sizes are waited for. A taller size is refused
// and the height stays as laid out. A size below the laid-out one is brought back to it, since
// that is the minimum size. The record is written only when the dialog is destroyed; the place is
// kept relative to the frame, here (40,70).
TEST_F(CombinationDialogTest, RemembersItsPlaceAndWidthButKeepsItsHeight) {
    FixedDisplays::Use(OneDisplay());
    Frame()->SetSize(100, 80, 640, 480);
    ShowFrame();
    UseChar item = VariableItem();
    wxSize laidOut;
    {
        CombinationDialog dialog(&item, Frame(), words3to12);
        laidOut = dialog.GetSize();
        EXPECT_EQ(dialog.GetMinSize(), laidOut);
        EXPECT_EQ(orlTopLevelWindowBase::GetWindowInfoCount(), 0u) << "building records nothing";
        ShowOnScreen(&dialog);

        // The window manager answers in its own time, later on a busy machine.
        const auto resized = [&](const wxSize& size) {
            return testsupport::WaitUntil([&] { return dialog.GetSize() == size; });
        };
        dialog.SetSize(laidOut.x + 120, laidOut.y + 80);
        EXPECT_TRUE(resized(wxSize(laidOut.x + 120, laidOut.y)))
            << "wider, not taller: " << testing::PrintToString(dialog.GetSize());
        dialog.SetSize(laidOut.x - 40, laidOut.y - 30);
        EXPECT_TRUE(resized(laidOut))
            << "neither narrower nor shorter: " << testing::PrintToString(dialog.GetSize());
        dialog.SetSize(laidOut.x + 60, laidOut.y);
        dialog.Move(Frame()->GetPosition() + wxPoint(40, 70));
        wxYield();
    }
    ASSERT_EQ(orlTopLevelWindowBase::GetWindowInfoCount(), 1u);
    const orlWindowInfo record = orlTopLevelWindowBase::GetWindowInfo(0);
    EXPECT_EQ(record.Keyword, "Use Character");
    EXPECT_EQ(record.PosMargin, wxPoint(40, 70));
    EXPECT_EQ(record.Size, wxSize(laidOut.x + 60, laidOut.y));

    // A new dialog takes the record: placed at the frame's position plus (40,70), with the stored
    // width.
    CombinationDialog reopened(&item, Frame(), words3to12);
    EXPECT_EQ(reopened.GetPosition(), Frame()->GetPosition() + wxPoint(40, 70));
    EXPECT_EQ(reopened.GetSize(), wxSize(laidOut.x + 60, laidOut.y));
}

// Where the display neither places windows nor tells where they are, the dialog takes its
// stored width but not its place, and keeps the stored place when it closes.
TEST_F(CombinationDialogTest, ADisplayWithoutPositionsKeepsTheStoredPlace) {
    // On such a display the dialog takes the stored width but is not placed at the frame plus the
    // margin. Moving it to (0,0) does not replace the stored margin.
    FixedDisplays::UseWithoutPositions(OneDisplay());
    UseChar item = VariableItem();
    const wxSize laidOut = StoreGeometry(item, wxPoint(40, 70), wxSize(50, 0));
    {
        CombinationDialog dialog(&item, Frame(), words3to12);
        EXPECT_EQ(dialog.GetSize(), wxSize(laidOut.x + 50, laidOut.y));
        EXPECT_NE(dialog.GetPosition(), Frame()->GetPosition() + wxPoint(40, 70));
        ShowOnScreen(&dialog);
        dialog.Move(wxPoint(0, 0));
        wxYield();
    }
    ASSERT_EQ(orlTopLevelWindowBase::GetWindowInfoCount(), 1u);
    EXPECT_EQ(orlTopLevelWindowBase::GetWindowInfo(0).PosMargin, wxPoint(40, 70));
}

// The record asks for 50 pixels more width and 200 more height; only the width is applied.
TEST_F(CombinationDialogTest, AStoredTallerSizeGivesOnlyItsWidth) {
    FixedDisplays::Use(OneDisplay());
    UseChar item = VariableItem();
    const wxSize laidOut = StoreGeometry(item, wxPoint(10, 20), wxSize(50, 200));

    CombinationDialog dialog(&item, Frame(), words3to12);
    EXPECT_EQ(dialog.GetSize(), wxSize(laidOut.x + 50, laidOut.y));
}

}  // namespace
