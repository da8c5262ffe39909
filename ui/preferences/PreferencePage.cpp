/*
 * Base of the preference pages. The constructor stores the page's kind, name and whether Reset
 * applies to it, and every page finishes building by passing its content sizer to SetContent.
 */
#include "ui/preferences/PreferencePage.h"

#include <wx/sizer.h>

PreferencePage::PreferencePage(wxWindow* parent, int pageKind, const wxString& pageName,
                               bool resettable)
    : wxPanel(parent, kPageId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
              "panel"),
      kind(pageKind),
      name(pageName),
      canReset(resettable) {}

PreferencePage::~PreferencePage() = default;

void PreferencePage::SetContent(wxSizer* inner) {
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxLEFT, 5);
    SetAutoLayout(true);
    SetSizerAndFit(outer);
}

// This default accepts any values; a page whose controls have limits overrides it.
bool PreferencePage::CheckValues(wxString&) {
    return true;
}
