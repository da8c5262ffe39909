/*
 * Shows, among the preferences, which dictionary directory the settings name and which files the
 * dictionary holds, and offers a dialog of its words. The constructor lays out a group box with a
 * grid of label and control pairs: a read-only directory field, a single-selection list of file
 * names and a button. LoadValues refills the field and the list from the settings and the
 * dictionary each time it is called. OnShowWords opens the word dialog.
 */
#include "ui/preferences/DictionaryPage.h"
#include "framework/orlAccessKey.h"

#include <wx/intl.h>
#include <wx/listctrl.h>

#include "engine/Dictionary.h"
#include "framework/orlCreateListCtrl.h"
#include "framework/orlFileName.h"
#include "framework/orlFonts.h"
#include "ui/dictionary/WordCountDialog.h"
#include "ui/preferences/PageLayout.h"

using namespace pagelayout;

namespace {

// The column is made this much wider than its widest row.
constexpr int kColumnSlack = 20;

// A file under the directory is shown relative to it, any other with its full path.
wxString ShownFileName(const wxString& path, const wxString& prefix) {
    wxString rest;
    // A path under the directory loses that prefix, so "/dict/" and "/dict/en.txt" give "en.txt";
    // with an empty prefix or a path elsewhere the full path is kept.
    if (!prefix.empty() && path.StartsWith(prefix, &rest)) {
        return rest;
    }
    return path;
}

}  // namespace

DictionaryPage::DictionaryPage(wxWindow* parent)
    : PreferencePage(parent, PAGE_DICTIONARY, _("Dictionary"), false) {
    auto* inner = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = NewGroup(this, _("Dictionary"));
    wxStaticBox* box = group->GetStaticBox();
    wxFlexGridSizer* grid = AddGrid(group, 2, 1);
    // Row 1 holds the file list, so only that row takes the page's extra height.
    grid->AddGrowableRow(1);

    wxStaticText* directoryLabel = NewLabel(box, orlWithAccessKey(_("Directory:"), 'D'));
    grid->Add(directoryLabel, 0, wxALIGN_CENTER_VERTICAL);
    directoryField = NewReadOnlyField(box, this);
    orlLabelField(directoryLabel, directoryField);
    const wxFont font = orlGetTextFont();
    // Without a valid text font the field keeps its default one.
    if (font.IsOk()) {
        directoryField->SetFont(font);
    }
    grid->Add(directoryField, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);

    wxStaticText* fileLabel = NewLabel(box, orlWithAccessKey(_("File Name:"), 'F'));
    grid->Add(fileLabel, 0);
    fileList = orlCreateListCtrl(
        box, kFileListId, wxDefaultPosition, wxSize(100, 100),
        wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxLC_HRULES | wxSUNKEN_BORDER);
    fileList->AppendColumn(_("File Name"), wxLIST_FORMAT_LEFT);
    grid->Add(fileList, 1, wxEXPAND);
    orlLabelField(fileLabel, fileList);

    grid->Add(NewLabel(box, _("Word:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(NewButton(box, kShowWordsId, orlWithAccessKey(_("Show..."), 'W'),
                        _("Show the dictionary words")),
              0, wxALIGN_CENTER_VERTICAL);

    inner->Add(group, 1, wxEXPAND, 0);
    SetContent(inner);
}

bool DictionaryPage::LoadValues(const MainConfig& settings) {
    const wxString directory = settings.GetDictionaryDirectory();
    directoryField->SetValue(directory);

    // Cleared first so that a second load does not add the files again.
    fileList->DeleteAllItems();
    const wxString prefix = orl::AppendSeparator(directory);
    const wxArrayString& files = Dictionary::Get().GetFiles();
    // The placeholder is an ordinary row, shown so the list is not blank.
    if (files.empty()) {
        fileList->InsertItem(0, _("(No file)"));
    } else {
        for (const wxString& path : files) {
            fileList->InsertItem(fileList->GetItemCount(), ShownFileName(path, prefix));
        }
    }

    // The column is fitted to its widest row and then widened, so a 180-pixel fit becomes 200.
    fileList->SetColumnWidth(0, wxLIST_AUTOSIZE);
    fileList->SetColumnWidth(0, fileList->GetColumnWidth(0) + kColumnSlack);
    return true;
}

void DictionaryPage::OnShowWords(wxCommandEvent&) {
    // The dialog belongs to the top-level window holding this page and blocks until it is closed.
    WordCountDialog dialog(wxGetTopLevelParent(this));
    dialog.ShowModal();
}

// The event table is laid out by hand.
// clang-format off
wxBEGIN_EVENT_TABLE(DictionaryPage, PreferencePage)
    EVT_BUTTON(DictionaryPage::kShowWordsId, DictionaryPage::OnShowWords)
wxEND_EVENT_TABLE()
