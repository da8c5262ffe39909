/*
 * Lists every dictionary word of one length in a read-only text box, one word per line. The length
 * and the dictionary are stored at construction, and TransferDataToWindow reads them when the
 * dialog is shown.
 */
#include "ui/dictionary/WordDialog.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "framework/orlFonts.h"
#include "framework/window/orlAccessibleName.h"

WordDialog::WordDialog(wxWindow* parent, std::uint32_t length, const Dictionary& dictionary)
    : orlDialogBase(parent, kDialogId, _("Dictionary Word"), true,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxString()),
      length(length),
      dictionary(dictionary) {
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    dialogSizer->Add(
        new wxStaticText(this, wxID_STATIC, wxString::Format(_("Digit Number: %d"), length)), 0,
        wxALL, 5);

    wordText =
        new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, 300),
                       wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL, wxDefaultValidator, "text");
    wordText->SetFont(orlGetTextFont());
    orlSetAccessibleName(wordText, _("Dictionary Word"));
    dialogSizer->Add(wordText, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);

    auto* closeButton = new wxButton(this, wxID_CANCEL, _("Close"));
    closeButton->SetDefault();
    closeButton->SetFocus();
    dialogSizer->Add(closeButton, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);

    SetAutoLayout(true);
    SetSizer(dialogSizer);
    FitToSizer();
    RestoreWindowInfo(this, wxDefaultSize);
    tracking = true;
}

bool WordDialog::TransferDataToWindow() {
    wxBusyCursor busy;
    wxArrayString words;
    // When the dictionary gives no words for this length, the box stays as it was and the dialog
    // still opens.
    if (!dictionary.GetWords(length, words)) {
        return true;
    }
    wxString text;
    for (const wxString& word : words) {
        // Each word ends with a newline, the last one too.
        text << word << '\n';
    }
    // ChangeValue, unlike SetValue, sends no text-changed event.
    wordText->ChangeValue(text);
    // Also scrolls the text back to its start.
    wordText->SetInsertionPoint(0);
    return true;
}
