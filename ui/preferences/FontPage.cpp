/*
 * Lets the user choose three fonts: the one password text, the plural password text and the
 * combination list. Each font has a button that opens the font dialog and a read-only field that
 * shows its face and size. LoadValues copies the settings' fonts into the page's own members, and
 * OnChooseFont replaces a member only when the dialog is accepted. CheckValues refuses any member
 * that is not a valid font, and SaveValues writes the members back. Until SaveValues runs, the
 * settings object passed in is left untouched.
 */
#include "ui/preferences/FontPage.h"
#include "framework/orlAccessKey.h"
#include "framework/window/orlAccessibleName.h"

#include <wx/fontdata.h>
#include <wx/fontdlg.h>
#include <wx/intl.h>

#include "ui/preferences/PageLayout.h"

using namespace pagelayout;

FontPage::FontPage(wxWindow* parent) : PreferencePage(parent, PAGE_FONT, _("Font"), true) {
    auto* inner = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = NewGroup(this, _("Font"));
    wxStaticBox* box = group->GetStaticBox();
    wxFlexGridSizer* grid = AddGrid(group, 2);
    // Each row is a button in the first grid column and its field in the second. The field's
    // accessible name comes from the button's label, so a screen reader names the field after its
    // button.
    auto addRow = [&](wxWindowID id, const wxString& label, const wxString& tooltip,
                      wxButton*& button, wxTextCtrl*& field) {
        button = NewButton(box, id, label, tooltip);
        grid->Add(button, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        field = NewReadOnlyField(box, this);
        orlSetAccessibleName(field, orlNameFromLabel(label));
        grid->Add(field, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    };
    addRow(kOnePasswordFontId, orlWithAccessKey(_("One Password Text..."), 'E'),
           _("Choose the font of the one password text"), onePasswordButton, onePasswordField);
    addRow(kPluralPasswordFontId, orlWithAccessKey(_("Plural Password Text..."), 'U'),
           _("Choose the font of the plural password text"), pluralButton, pluralField);
    addRow(kCombinationListFontId, orlWithAccessKey(_("Combination List..."), 'M'),
           _("Choose the font of the combination list"), combinationButton, combinationField);
    AddGroup(inner, group);
    SetContent(inner);
}

bool FontPage::LoadValues(const MainConfig& settings) {
    onePasswordFont = settings.OnePasswordFont;
    pluralFont = settings.PluralPasswordFont;
    combinationFont = settings.CombinationListFont;
    ShowFontDescription(onePasswordFont, onePasswordField);
    ShowFontDescription(pluralFont, pluralField);
    ShowFontDescription(combinationFont, combinationField);
    return true;
}

// The fonts are checked in row order. The first invalid one gives the message and takes the focus
// to its button, so the user lands on the button that picks a new font.
bool FontPage::CheckValues(wxString& message) {
    struct Choice {
        const wxFont& font;
        wxButton* button;
        wxString refusal;
    };
    const Choice choices[] = {
        {onePasswordFont, onePasswordButton, _("The font of the one password text is wrong")},
        {pluralFont, pluralButton, _("The font of the plural password text is wrong")},
        {combinationFont, combinationButton, _("The font of the combination list is wrong")},
    };
    for (const Choice& choice : choices) {
        if (!choice.font.IsOk()) {
            message = choice.refusal;
            choice.button->SetFocus();
            return false;
        }
    }
    return true;
}

bool FontPage::SaveValues(MainConfig& settings) {
    settings.OnePasswordFont = onePasswordFont;
    settings.PluralPasswordFont = pluralFont;
    settings.CombinationListFont = combinationFont;
    return true;
}

void FontPage::ShowFontDescription(const wxFont& font, wxTextCtrl* field) {
    if (font.IsOk()) {
        // A valid 10-point Arial font, for example, shows as "Arial  10". An invalid font empties
        // the field rather than showing a meaningless size.
        field->SetValue(wxString::Format(_("%s  %d"), font.GetFaceName(), font.GetPointSize()));
    } else {
        field->SetValue(wxEmptyString);
    }
}

void FontPage::OnChooseFont(wxCommandEvent& event) {
    wxFont* font = nullptr;
    wxTextCtrl* field = nullptr;
    // The button's id decides which member and field the chosen font goes to. An id outside the
    // three rows does nothing.
    switch (event.GetId()) {
        case kOnePasswordFontId:
            font = &onePasswordFont;
            field = onePasswordField;
            break;
        case kPluralPasswordFontId:
            font = &pluralFont;
            field = pluralField;
            break;
        case kCombinationListFontId:
            font = &combinationFont;
            field = combinationField;
            break;
        default:
            return;
    }

    wxFontData data;
    data.SetInitialFont(*font);
    wxFontDialog dialog(this, data);
    // On Cancel the member keeps its font and the field keeps its text.
    if (dialog.ShowModal() == wxID_OK) {
        *font = dialog.GetFontData().GetChosenFont();
        ShowFontDescription(*font, field);
    }
}

// The event table is laid out by hand.
// clang-format off
wxBEGIN_EVENT_TABLE(FontPage, PreferencePage)
    EVT_BUTTON(FontPage::kOnePasswordFontId, FontPage::OnChooseFont)
    EVT_BUTTON(FontPage::kPluralPasswordFontId, FontPage::OnChooseFont)
    EVT_BUTTON(FontPage::kCombinationListFontId, FontPage::OnChooseFont)
wxEND_EVENT_TABLE()
