/*
 * Builds the length slider, the character-kind checks and the symbol combo inside a parent window,
 * and moves a UseChar between the item and those controls. The owner places the two sizers. It
 * calls TransferToWindow to show an item and Validate before accepting, then TransferFromWindow to
 * store the values and add to the symbol history. The ids passed in let the owner hear slider
 * scrolls and symbol check toggles. Enable greys the whole set and keeps the combo tied to the
 * symbol check.
 */
#include "ui/main/CharacterKindControls.h"

#include <wx/intl.h>
#include <wx/statline.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "engine/SymbolStrings.h"
#include "framework/dialogs/orlShowError.h"
#include "framework/orlAccessKey.h"
#include "framework/window/orlAccessibleName.h"
#include "settings/MainConfig.h"
#include "ui/main/SymbolCombo.h"

CharacterKindControls::CharacterKindControls(wxWindow* parent, wxWindowID sliderId,
                                             wxWindowID symbolCheckId) {
    // The number beside the slider is as wide and as high as the widest and highest number.
    wxSize numberSize;
    for (int n = kMinLength; n <= kMaxLength; ++n) {
        const wxSize extent = parent->GetTextExtent(wxString::Format("%d", n));
        numberSize.x = std::max(numberSize.x, extent.x);
        numberSize.y = std::max(numberSize.y, extent.y);
    }
    lengthBox = new wxStaticBox(parent, wxID_ANY, orlWithAccessKey(_("Length"), 'G'),
                                wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    lengthSizer = new wxStaticBoxSizer(lengthBox, wxHORIZONTAL);
    // wxST_NO_AUTORESIZE keeps the measured size, so the slider beside the label does not shift
    // when the shown number changes width.
    lengthLabel = new wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, numberSize,
                                   wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE, "staticText");
    lengthSizer->Add(lengthLabel, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 7);
    lengthSlider =
        new wxSlider(parent, sliderId, kMinLength, kMinLength, kMaxLength, wxDefaultPosition,
                     wxDefaultSize, wxSL_HORIZONTAL, wxDefaultValidator, "slider");
    // Only the slider stretches with the box.
    lengthSizer->Add(lengthSlider, 1, wxRIGHT, 5);
    orlLabelField(lengthBox, lengthSlider);

    kindBox = new wxStaticBox(parent, wxID_ANY, _("Use Character"), wxDefaultPosition,
                              wxDefaultSize, 0, "groupBox");
    kindSizer = new wxStaticBoxSizer(kindBox, wxVERTICAL);

    auto* letterRow = new wxBoxSizer(wxHORIZONTAL);
    upperCheck = NewCheck(parent, orlWithAccessKey(_("A-Z"), 'A'));
    lowerCheck = NewCheck(parent, orlWithAccessKey(_("a-z"), 'Z'));
    digitCheck = NewCheck(parent, orlWithAccessKey(_("0-9"), '0'));
    letterRow->Add(upperCheck, 0, wxALIGN_CENTER_VERTICAL);
    letterRow->Add(lowerCheck, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    letterRow->Add(digitCheck, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    kindSizer->Add(letterRow, 0, wxALL, 5);

    auto* symbolRow = new wxBoxSizer(wxHORIZONTAL);
    // Only this check gets an id of the owner's choosing, so the owner can react when it toggles.
    symbolCheck = NewCheck(parent, orlWithAccessKey(_("Symbol"), 'B'), symbolCheckId);
    symbolCombo = CreateSymbolCombo(parent, wxID_ANY);
    orlSetAccessibleName(symbolCombo, _("Symbol"));
    symbolRow->Add(symbolCheck, 0, wxALIGN_CENTER_VERTICAL);
    symbolRow->Add(symbolCombo, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    kindSizer->Add(symbolRow, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    kindSizer->Add(new wxStaticLine(parent, wxID_STATIC, wxDefaultPosition, wxDefaultSize,
                                    wxLI_HORIZONTAL, "staticLine"),
                   0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    useAllKindCheck = NewCheck(parent, orlWithAccessKey(_("Use all character kind"), 'K'));
    kindSizer->Add(useAllKindCheck, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
}

void CharacterKindControls::TransferToWindow(const UseChar& use) {
    // The number beside the slider is set here too, because SetValue on the slider does not report
    // a scroll.
    ShowLength(static_cast<int>(use.Length));
    lengthSlider->SetValue(static_cast<int>(use.Length));
    upperCheck->SetValue(use.AlphabetUpper);
    lowerCheck->SetValue(use.AlphabetLower);
    digitCheck->SetValue(use.Numeric);
    symbolCheck->SetValue(use.Symbol);
    FillSymbolCombo(symbolCombo, use.SymbolString);
    useAllKindCheck->SetValue(use.UseAllKind);
}

bool CharacterKindControls::Validate(wxWindow* messageParent, const wxString& noKindMessage) {
    // At least one of the four kinds must be checked; the all-kind check alone does not count.
    if (!upperCheck->GetValue() && !lowerCheck->GetValue() && !digitCheck->GetValue() &&
        !symbolCheck->GetValue()) {
        orlShowError(messageParent, noKindMessage);
        upperCheck->SetFocus();
        return false;
    }
    if (symbolCheck->GetValue()) {
        // The filtered text is written back, so the user sees what is left of it, and it is that
        // text that must not be empty.
        const wxString symbols = FilterCharacters(symbolCombo->GetValue());
        symbolCombo->SetValue(symbols);
        if (symbols.empty()) {
            orlShowError(messageParent, _("The symbol string is not input"));
            symbolCombo->SetFocus();
            // Selecting the text lets the user replace it at once.
            symbolCombo->SelectAll();
            return false;
        }
    }
    return true;
}

void CharacterKindControls::TransferFromWindow(UseChar& use) {
    // An erased or unusable symbol text keeps the stored string.
    const wxString stored = use.SymbolString;
    ReadInto(use);  // what Validate refused is taken as it stands
    // In this case nothing is added to the history and the combo is not refilled.
    if (use.SymbolString.empty()) {
        use.SymbolString = stored;
        return;
    }
    // Freeze and Thaw hide the refilling, so the combo does not flicker while its list is rebuilt.
    symbolCombo->Freeze();
    FillSymbolCombo(symbolCombo, use.SymbolString);
    symbolCombo->Thaw();
    MainConfig::Get().AddSymbolHistory(use.SymbolString);
}

bool CharacterKindControls::ReadInto(UseChar& use) const {
    use.Length = static_cast<std::uint32_t>(lengthSlider->GetValue());
    use.AlphabetUpper = upperCheck->GetValue();
    use.AlphabetLower = lowerCheck->GetValue();
    use.Numeric = digitCheck->GetValue();
    use.Symbol = symbolCheck->GetValue();
    use.UseAllKind = useAllKindCheck->GetValue();
    use.SymbolString = FilterCharacters(symbolCombo->GetValue());
    // True when at least one kind is used and a chosen symbol kind has characters;
    // TransferFromWindow does not look at this result.
    return use.GetKindCount() > 0 && !(use.Symbol && use.SymbolString.empty());
}

void CharacterKindControls::RefreshSymbolList() {
    // Refills the list and keeps the text the user has in the combo.
    FillSymbolCombo(symbolCombo, symbolCombo->GetValue());
}

void CharacterKindControls::Enable(bool enable) {
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{lengthBox, lengthLabel, lengthSlider, kindBox, upperCheck,
                                          lowerCheck, digitCheck, symbolCheck, useAllKindCheck}) {
        control->Enable(enable);
    }
    // The combo follows both the whole set and the symbol check, so unticking the check greys the
    // combo even when the rest is enabled.
    symbolCombo->Enable(enable && symbolCheck->GetValue());
}
