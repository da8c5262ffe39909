/*
 * Builds a page with two parts. The first is a pair of radio buttons for the strength check level,
 * stored as 1 for standard or 2 for high. The second is a multiline test text, whose content is
 * saved cut to kMaxStoredTestValueLength characters. The Test button splits the text into lines
 * and runs the simple password test at the level selected right now, using a freshly seeded
 * generator. It then shows the summary and the report in a log dialog.
 */
#include "ui/preferences/StrengthCheckPage.h"
#include "framework/orlAccessKey.h"

#include <wx/accel.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

#include "engine/PasswordGenerator.h"
#include "engine/SimplePasswordTest.h"
#include "framework/dialogs/orlLogDialog.h"
#include "framework/dialogs/orlShowError.h"
#include "framework/orlFonts.h"
#include "ui/preferences/PageLayout.h"

using namespace pagelayout;

namespace {

// Any stored level other than kStandardLevel, including unknown numbers, loads as high.
constexpr int kStandardLevel = 1;
constexpr int kHighLevel = 2;

wxRadioButton* NewRadio(wxWindow* parent, const wxString& label, long style = 0) {
    return new wxRadioButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, style,
                             wxDefaultValidator, "radioButton");
}

}  // namespace

StrengthCheckPage::StrengthCheckPage(wxWindow* parent)
    : PreferencePage(parent, PAGE_STRENGTH_CHECK, _("Strength Check"), true) {
    auto* inner = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* level = NewGroup(this, _("Password Strength Check Level"), wxHORIZONTAL);
    wxStaticBox* levelBox = level->GetStaticBox();
    level->Add(NewLabel(levelBox, _("Check Level:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // wxRB_GROUP starts a group here, so the two radios exclude each other.
    standardRadio = NewRadio(levelBox, orlWithAccessKey(_("Standard"), 'S'), wxRB_GROUP);
    level->Add(standardRadio, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    highRadio = NewRadio(levelBox, orlWithAccessKey(_("High level"), 'H'));
    level->Add(highRadio, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddGroup(inner, level);

    wxStaticBoxSizer* test = NewGroup(this, orlWithAccessKey(_("Test"), 'E'));
    wxStaticBox* testBox = test->GetStaticBox();
    auto* column = new wxBoxSizer(wxVERTICAL);
    // wxTE_PROCESS_TAB makes Tab insert a tab into the text instead of moving the focus. With
    // wxHSCROLL, long lines scroll instead of wrapping.
    testText =
        new wxTextCtrl(testBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(100, 100),
                       wxTE_MULTILINE | wxTE_PROCESS_TAB | wxHSCROLL, wxDefaultValidator, "text");
    const wxFont font = orlGetTextFont();
    // If no valid text font is available, the control keeps its default font.
    if (font.IsOk()) {
        testText->SetFont(font);
    }
    // Ctrl+A selects the whole text.
    wxAcceleratorEntry selectAll(wxACCEL_CTRL, 'A', wxID_SELECTALL);
    testText->SetAcceleratorTable(wxAcceleratorTable(1, &selectAll));
    column->Add(testText, 1, wxEXPAND | wxBOTTOM, 5);
    orlLabelField(testBox, testText);
    column->Add(NewButton(testBox, kTestId, orlWithAccessKey(_("Test"), 'T'),
                          _("Test strength of the input password")),
                0, wxALIGN_RIGHT, 0);
    test->Add(column, 1, wxEXPAND | wxALL, 5);
    inner->Add(test, 1, wxEXPAND, 0);
    SetContent(inner);
}

bool StrengthCheckPage::LoadValues(const MainConfig& settings) {
    if (settings.StrengthCheckLevel == kStandardLevel) {
        standardRadio->SetValue(true);
    } else {
        highRadio->SetValue(true);
    }
    testText->SetValue(settings.StrengthCheckTestValue);
    // A long saved text then opens at its first line with the caret at the start.
    testText->SetInsertionPoint(0);
    testText->ShowPosition(0);
    return true;
}

bool StrengthCheckPage::SaveValues(MainConfig& settings) {
    settings.StrengthCheckLevel = standardRadio->GetValue() ? kStandardLevel : kHighLevel;
    settings.StrengthCheckTestValue =
        testText->GetValue().Left(MainConfig::kMaxStoredTestValueLength);
    return true;
}

// This member has the same name as the free function, so the call below needs the global scope
// qualifier. The text is also written straight into the live settings, so they keep what was
// tested even when the dialog is then cancelled.
void StrengthCheckPage::ReadTestLines(wxArrayString& lines) {
    lines.clear();
    const wxString text = testText->GetValue();
    MainConfig::Get().StrengthCheckTestValue = text.Left(MainConfig::kMaxStoredTestValueLength);
    lines = ::ReadTestLines(text);
}

void StrengthCheckPage::OnTest(wxCommandEvent&) {
    wxBusyCursor busy;
    // The top-level window owns the error box and the result dialog.
    wxWindow* top = wxGetTopLevelParent(this);

    wxArrayString lines;
    ReadTestLines(lines);
    // If reading the text yields no lines, the error is shown, the focus returns to the text, and
    // no test runs.
    if (lines.empty()) {
        orlShowError(top, _("Please input the tested character string"));
        testText->SetFocus();
        return;
    }

    // The level chosen here counts, even before the dialog is accepted.
    const int level = standardRadio->GetValue() ? kStandardLevel : kHighLevel;
    PasswordGenerator generator;
    // Each Test seeds a new generator before it is used.
    generator.Seed();
    const SimplePasswordReport result = RunSimplePasswordTest(generator, lines, level);

    orlLogDialog dialog(top, result.GetSummary());
    dialog.SetTitle(_("Result"));
    dialog.AddText(result.report, false);
    dialog.ShowModal();
}

// The event table is laid out by hand.
// clang-format off
wxBEGIN_EVENT_TABLE(StrengthCheckPage, PreferencePage)
    EVT_BUTTON(StrengthCheckPage::kTestId, StrengthCheckPage::OnTest)
wxEND_EVENT_TABLE()
