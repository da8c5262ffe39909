/*
 * Builds the page in four groups. The first has three character pools, one edit field each. The
 * second has the plural creation settings: duplication allowed, and a count spin. The third has
 * the two bells, and the fourth has clipboard clearing, whose seconds spin is enabled only while
 * its check is ticked. Both spins keep whatever the user typed, so CheckValues and SaveValues read
 * the typed text through orlGetTypedValue instead of the clamped spin value. CheckValues runs
 * before SaveValues and refuses, in order, each pool that filters to nothing, a count outside its
 * range, and, only when clearing is on, seconds outside their range.
 */
#include "ui/preferences/PasswordPage.h"
#include "framework/orlAccessKey.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/SymbolStrings.h"
#include "framework/window/orlAccessibleName.h"
#include "framework/window/orlTypedSpin.h"
#include "ui/preferences/PageLayout.h"

using namespace pagelayout;

namespace {

wxCheckBox* NewCheck(wxWindow* parent, const wxString& label) {
    return new wxCheckBox(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, "check");
}

// Gives the labels the width of the widest, so that the columns they head line up.
void AlignLabels(std::initializer_list<wxStaticText*> labels) {
    // With label widths of 70, 85 and 60 pixels, for example, all three get a minimum width of 85.
    // Each label keeps its own minimum height.
    int widest = 0;
    for (wxStaticText* label : labels) {
        widest = std::max(widest, label->GetEffectiveMinSize().GetWidth());
    }
    for (wxStaticText* label : labels) {
        label->SetMinSize(wxSize(widest, label->GetMinSize().GetHeight()));
    }
}

// An empty field, or one that holds nothing usable, is refused with the message; the field
// is then focused with all of its text selected.
bool CheckPool(wxTextCtrl* field, const wxString& refusal, wxString& message) {
    // The check is made on the filtered text, the same text SaveValues stores, so text that the
    // filter empties counts as empty. Selecting all of it lets the user's next typing replace it.
    if (!FilterCharacters(field->GetValue()).empty()) {
        return true;
    }
    message = refusal;
    field->SetFocus();
    field->SelectAll();
    return false;
}

}  // namespace

PasswordPage::PasswordPage(wxWindow* parent)
    : PreferencePage(parent, PAGE_PASSWORD, _("Password"), true) {
    auto* inner = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* characters = NewGroup(this, _("Use Character"));
    wxStaticBox* charactersBox = characters->GetStaticBox();
    wxFlexGridSizer* characterGrid = AddGrid(characters, 3);
    // Each row is a label, an edit field and a hint in the three grid columns. The label is
    // returned with the field because AlignLabels needs it later.
    auto addPoolRow = [&](const wxString& label, char key, const wxString& hint) {
        wxStaticText* text = NewLabel(charactersBox, orlWithAccessKey(label, key));
        characterGrid->Add(text, 0, wxALIGN_CENTER_VERTICAL);
        wxTextCtrl* field = NewEditField(charactersBox);
        orlLabelField(text, field);
        characterGrid->Add(field, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        characterGrid->Add(NewLabel(charactersBox, hint), 0, wxALIGN_CENTER_VERTICAL);
        return std::make_pair(text, field);
    };
    // The labels stay local. They are used only for aligning, while the fields are kept in members
    // for loading, checking and saving.
    const auto [capitalLabel, capital] = addPoolRow(_("Capital Letter:"), 'A', _("(A-Z)"));
    const auto [smallLabel, small] = addPoolRow(_("Small Letter:"), 'S', _("(a-z)"));
    const auto [numericLabel, numeric] = addPoolRow(_("Numeric:"), 'N', _("(0-9)"));
    capitalText = capital;
    smallText = small;
    numericText = numeric;
    AddGroup(inner, characters);

    wxStaticBoxSizer* plural = NewGroup(this, _("Plural Creation"));
    wxStaticBox* pluralBox = plural->GetStaticBox();
    wxFlexGridSizer* pluralGrid = AddGrid(plural, 2);
    wxStaticText* duplicationLabel = NewLabel(pluralBox, _("Dupulication:"));
    pluralGrid->Add(duplicationLabel, 0, wxALIGN_CENTER_VERTICAL);
    duplicationCheck = NewCheck(pluralBox, orlWithAccessKey(_("Permit dupulication"), 'P'));
    pluralGrid->Add(duplicationCheck, 0, wxALIGN_CENTER_VERTICAL);
    wxStaticText* countLabel = NewLabel(pluralBox, orlWithAccessKey(_("Create Count:"), 'T'));
    pluralGrid->Add(countLabel, 0, wxALIGN_CENTER_VERTICAL);
    auto* countRow = new wxBoxSizer(wxHORIZONTAL);
    // The spin's starting value of 0 does not matter, because LoadValues sets the real count
    // before the page is used.
    countSpin =
        new wxSpinCtrl(pluralBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                       wxSP_ARROW_KEYS, kMinCreateCount, kMaxBatchPasswords, 0, "wxSpinCtrl");
    // At least 80 pixels, and wide enough for four digits beside the arrow buttons.
    const int digitsWidth = countSpin->GetTextExtent(wxString::Format("%d", kMaxBatchPasswords)).x;
    // If the digits and arrows need 70 pixels, for example, the width is 80; if they need 95, it
    // is 95. The height stays at the default, given by -1.
    countSpin->SetMinSize(
        wxSize(std::max(80, countSpin->GetSizeFromTextSize(digitsWidth).GetWidth()), -1));
    countRow->Add(countSpin, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    orlLabelField(countLabel, countSpin);
    // What the user types stays there until OK judges it.
    orlKeepTypedText(countSpin);
    countRow->Add(
        NewLabel(pluralBox, wxString::Format(_("(%u-%u)"), kMinCreateCount, kMaxBatchPasswords)), 0,
        wxALIGN_CENTER_VERTICAL);
    pluralGrid->Add(countRow, 0, wxALIGN_CENTER_VERTICAL);
    AddGroup(inner, plural);

    wxStaticBoxSizer* bells = NewGroup(this, _("Beep Sound"));
    wxStaticBox* bellsBox = bells->GetStaticBox();
    createBellCheck =
        NewCheck(bellsBox, orlWithAccessKey(_("Ring the bell when create the password"), 'B'));
    bells->Add(createBellCheck, 0, wxALL, 5);
    copyBellCheck =
        NewCheck(bellsBox, orlWithAccessKey(_("Ring the bell when copy the password"), 'Y'));
    bells->Add(copyBellCheck, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    AddGroup(inner, bells);

    wxStaticBoxSizer* clipboard = NewGroup(this, _("Clipboard"));
    wxStaticBox* clipboardBox = clipboard->GetStaticBox();
    auto* clearRow = new wxBoxSizer(wxHORIZONTAL);
    clearClipboardCheck =
        NewCheck(clipboardBox, orlWithAccessKey(_("Clear the clipboard after"), 'L'));
    clearClipboardCheck->SetToolTip(
        _("Take a copied password off the clipboard after the time, and when the program "
          "ends, and keep it out of clipboard histories"));
    // Ticking or clearing the check enables or disables the seconds spin at once, through
    // OnClearClipboard.
    clearClipboardCheck->Bind(wxEVT_CHECKBOX, &PasswordPage::OnClearClipboard, this);
    clearRow->Add(clearClipboardCheck, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    clearSecondsSpin = new wxSpinCtrl(
        clipboardBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
        MainConfig::kMinClearClipboardSeconds, MainConfig::kMaxClearClipboardSeconds,
        MainConfig::kDefaultClearClipboardSeconds, "wxSpinCtrl");
    // This must follow the count spin's sizing, since it copies that spin's width to make both
    // spins line up.
    clearSecondsSpin->SetMinSize(countSpin->GetMinSize());
    // The seconds spin has no label of its own, so its accessible name is taken from the check in
    // front of it.
    orlSetAccessibleName(clearSecondsSpin, orlNameFromLabel(clearClipboardCheck->GetLabel()));
    orlKeepTypedText(clearSecondsSpin);
    clearRow->Add(clearSecondsSpin, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    clearRow->Add(NewLabel(clipboardBox, wxString::Format(_("seconds (%d-%d)"),
                                                          MainConfig::kMinClearClipboardSeconds,
                                                          MainConfig::kMaxClearClipboardSeconds)),
                  0, wxALIGN_CENTER_VERTICAL);
    clipboard->Add(clearRow, 0, wxALL, 5);
    AddGroup(inner, clipboard);

    // Widening the labels before SetContent means the page is fitted to their final widths. Labels
    // from both grids are included, so the first columns of the two groups match.
    AlignLabels({capitalLabel, smallLabel, numericLabel, duplicationLabel, countLabel});
    SetContent(inner);
}

bool PasswordPage::LoadValues(const MainConfig& settings) {
    capitalText->SetValue(settings.Pools.CapitalLetter);
    smallText->SetValue(settings.Pools.SmallLetter);
    numericText->SetValue(settings.Pools.Numeric);
    countSpin->SetValue(settings.PluralCreateCount);
    duplicationCheck->SetValue(settings.PermitDuplication);
    createBellCheck->SetValue(settings.BeepOnCreate);
    copyBellCheck->SetValue(settings.BeepOnCopy);
    clearClipboardCheck->SetValue(settings.ClearClipboard);
    clearSecondsSpin->SetValue(settings.ClearClipboardSeconds);
    // Setting a checkbox's value sends no click event, so the spin's enabled state must be set
    // here as well. This also covers Reset, which loads the defaults through this method.
    clearSecondsSpin->Enable(settings.ClearClipboard);
    return true;
}

bool PasswordPage::GetTypedSeconds(int& seconds) const {
    long typed = 0;
    // If the text is not a whole number, or falls outside the range, the method returns false and
    // `seconds` is left as the caller set it.
    if (!orlGetTypedValue(clearSecondsSpin, typed) ||
        typed < MainConfig::kMinClearClipboardSeconds ||
        typed > MainConfig::kMaxClearClipboardSeconds) {
        return false;
    }
    seconds = static_cast<int>(typed);
    return true;
}

void PasswordPage::OnClearClipboard(wxCommandEvent& event) {
    clearSecondsSpin->Enable(event.IsChecked());
}

bool PasswordPage::GetTypedCount(long& count) const {
    // The range is not checked here; both callers compare the count against the limits themselves.
    return orlGetTypedValue(countSpin, count);
}

bool PasswordPage::CheckValues(wxString& message) {
    if (!CheckPool(capitalText, _("The capital letter is not input"), message) ||
        !CheckPool(smallText, _("The small letter is not input"), message) ||
        !CheckPool(numericText, _("The numeric is not input"), message)) {
        return false;
    }
    // The typed text is judged, not the spin control's value, which the toolkit keeps within
    // the range and would quietly replace an out-of-range number by the nearest limit.
    long count = 0;
    // Typed text such as "abc", or a number above kMaxBatchPasswords, is refused here. The spin
    // then gets the focus with all of its text selected, since SetSelection(-1, -1) selects the
    // whole text.
    if (!GetTypedCount(count) || count < kMinCreateCount || count > kMaxBatchPasswords) {
        message = wxString::Format(_("Specify the create count between from %u to %u"),
                                   kMinCreateCount, kMaxBatchPasswords);
        countSpin->SetFocus();
        countSpin->SetSelection(-1, -1);
        return false;
    }
    // The time only counts while the clipboard is to be cleared.
    int seconds = 0;
    // With clearing switched off, text that is not a valid number of seconds passes. SaveValues
    // then leaves the stored seconds as they were.
    if (clearClipboardCheck->GetValue() && !GetTypedSeconds(seconds)) {
        message = wxString::Format(_("Specify the seconds between from %d to %d"),
                                   MainConfig::kMinClearClipboardSeconds,
                                   MainConfig::kMaxClearClipboardSeconds);
        clearSecondsSpin->SetFocus();
        clearSecondsSpin->SetSelection(-1, -1);
        return false;
    }
    return true;
}

bool PasswordPage::SaveValues(MainConfig& settings) {
    settings.Pools.CapitalLetter = FilterCharacters(capitalText->GetValue());
    settings.Pools.SmallLetter = FilterCharacters(smallText->GetValue());
    settings.Pools.Numeric = FilterCharacters(numericText->GetValue());
    long count = 0;
    // When the typed text is not an in-range whole number, the spin's own value is stored instead;
    // the toolkit always keeps that value within its range.
    settings.PluralCreateCount =
        GetTypedCount(count) && count >= kMinCreateCount && count <= kMaxBatchPasswords
            ? static_cast<int>(count)
            : countSpin->GetValue();
    settings.PermitDuplication = duplicationCheck->GetValue();
    settings.BeepOnCreate = createBellCheck->GetValue();
    settings.BeepOnCopy = copyBellCheck->GetValue();
    settings.ClearClipboard = clearClipboardCheck->GetValue();
    int seconds = 0;
    // Invalid seconds text does not overwrite anything, so the settings keep the seconds they
    // already held.
    if (GetTypedSeconds(seconds)) {
        settings.ClearClipboardSeconds = seconds;
    }
    return true;
}
