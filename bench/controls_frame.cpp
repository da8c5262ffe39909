// The toolkit's floor for a window like tessarin's: a frame holding the same visible controls in
// the same arrangement (a picture strip, the password field and its button, the five buttons, the
// notebook with the length slider and the character boxes, two check boxes and a line of text),
// with no settings, translations, dictionary or pictures drawn in code. The time tessarin takes
// to its first window beyond this program's is its own start-up; what this program takes beyond
// the one-frame program is what GTK takes to make and show the controls.
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/wx.h>

namespace {

// Builds the first notebook page: a Length box holding a label and a slider, and a Use Character
// box holding the three letter and digit checks, the symbol check with its combo box, a separator
// and the all-kinds check; each control is created with the page as parent, so the page owns it.
wxPanel* NewStandardPage(wxWindow* parent) {
    auto* page = new wxPanel(parent);
    auto* lengthSizer =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, "Length"), wxHORIZONTAL);
    // The label text matches the slider's start value, 10 on a range of 1 to 20, but nothing links
    // the two.
    lengthSizer->Add(new wxStaticText(page, wxID_ANY, "10"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 7);
    // Proportion 1 lets the slider take the width the label leaves.
    lengthSizer->Add(new wxSlider(page, wxID_ANY, 10, 1, 20), 1, wxRIGHT, 5);

    auto* kindSizer =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, "Use Character"), wxVERTICAL);
    auto* letters = new wxBoxSizer(wxHORIZONTAL);
    for (const char* label : {"A-Z", "a-z", "0-9"}) {
        auto* check = new wxCheckBox(page, wxID_ANY, label);
        check->SetValue(true);
        letters->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    }
    kindSizer->Add(letters, 0, wxALL, 5);
    auto* symbols = new wxBoxSizer(wxHORIZONTAL);
    auto* symbolCheck = new wxCheckBox(page, wxID_ANY, "Symbol");
    symbolCheck->SetValue(true);
    symbols->Add(symbolCheck, 0, wxALIGN_CENTER_VERTICAL);
    const wxString symbolString = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    // The combo's text and its only choice are the same string, passed as a one-item array.
    auto* combo = new wxComboBox(page, wxID_ANY, symbolString, wxDefaultPosition, wxDefaultSize, 1,
                                 &symbolString);
    // A fixed-width font, as on the password field.
    combo->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE)));
    symbols->Add(combo, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    kindSizer->Add(symbols, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // A separator stretched across the box by wxEXPAND.
    kindSizer->Add(new wxStaticLine(page, wxID_STATIC), 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    auto* allKinds = new wxCheckBox(page, wxID_ANY, "Use all character kind");
    allKinds->SetValue(true);
    kindSizer->Add(allKinds, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);

    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(lengthSizer, 0, wxEXPAND | wxALL, 5);
    pageSizer->Add(kindSizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    page->SetSizer(pageSizer);
    return page;
}

class ControlsApp : public wxApp {
  public:
    // Lays out the strip beside a column of the password row, its check box, the button grid, the
    // notebook, another check box and the strength line, then sizes the frame to fit and shows it;
    // returning true keeps the app running.
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "controls");
        auto* panel = new wxPanel(frame);
        auto* outer = new wxBoxSizer(wxHORIZONTAL);
        // A bitmap of the strip's size with nothing drawn on it, so the layout counts its space.
        wxBitmap strip(40, 325);
        outer->Add(new wxStaticBitmap(panel, wxID_STATIC, strip), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 10);
        auto* column = new wxBoxSizer(wxVERTICAL);
        outer->Add(column, 0, wxTOP | wxBOTTOM | wxRIGHT, 10);

        auto* password = new wxBoxSizer(wxHORIZONTAL);
        auto* field = new wxTextCtrl(panel, wxID_ANY);
        field->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE)));
        password->Add(field, 1, wxEXPAND);
        password->Add(new wxButton(panel, wxID_ANY, "Copy"), 0, wxLEFT, 4);
        column->Add(password, 0, wxEXPAND | wxBOTTOM, 4);
        column->Add(
            new wxCheckBox(panel, wxID_ANY, "Don't show password, copy it onto the clipboard"), 0,
            wxBOTTOM, 4);

        // Gaps of 4 pixels between rows and between columns.
        auto* grid = new wxGridBagSizer(4, 4);
        auto* create = new wxButton(panel, wxID_ANY, "Create");
        wxFont big = create->GetFont();
        // Half again as large in whole points: 9 becomes 13, 10 becomes 15.
        big.SetPointSize(big.GetPointSize() * 3 / 2);
        create->SetFont(big);
        // Create fills column 0 over both rows; the other four buttons take a cell each in columns
        // 1 and 2.
        grid->Add(create, wxGBPosition(0, 0), wxGBSpan(2, 1), wxEXPAND);
        grid->Add(new wxButton(panel, wxID_ANY, "Plurality"), wxGBPosition(0, 1), wxDefaultSpan,
                  wxEXPAND);
        grid->Add(new wxButton(panel, wxID_ANY, "Preferences"), wxGBPosition(0, 2), wxDefaultSpan,
                  wxEXPAND);
        grid->Add(new wxButton(panel, wxID_ANY, "Help"), wxGBPosition(1, 1), wxDefaultSpan,
                  wxEXPAND);
        grid->Add(new wxButton(panel, wxID_ANY, "Exit"), wxGBPosition(1, 2), wxDefaultSpan,
                  wxEXPAND);
        // Equal proportions share any extra width evenly among the three columns.
        for (int col = 0; col < 3; ++col) {
            grid->AddGrowableCol(col, 1);
        }
        column->Add(grid, 0, wxEXPAND | wxBOTTOM, 8);

        auto* notebook = new wxNotebook(panel, wxID_ANY);
        notebook->AddPage(NewStandardPage(notebook), " Standard ");
        // An empty second page, there for its tab only.
        notebook->AddPage(new wxPanel(notebook), "Combination");
        column->Add(notebook, 0, wxEXPAND | wxBOTTOM, 4);
        auto* simple = new wxCheckBox(panel, wxID_ANY, "Don't generate a simple password");
        simple->SetValue(true);
        column->Add(simple);
        // A fixed line of text; no figure is worked out.
        column->Add(new wxStaticText(panel, wxID_ANY, "Strength: 64.7 bits, fair"), 0,
                    wxEXPAND | wxTOP, 4);

        // Fits the panel to its sizer's minimum, then the frame to the panel it holds.
        panel->SetSizerAndFit(outer);
        auto* frameSizer = new wxBoxSizer(wxHORIZONTAL);
        frameSizer->Add(panel, 1, wxEXPAND);
        frame->SetSizerAndFit(frameSizer);
        // Gives Create the keyboard focus.
        create->SetFocus();
        frame->Show();
        return true;
    }
};

}  // namespace

// Defines the program's entry point, which creates a ControlsApp and runs its OnInit.
wxIMPLEMENT_APP(ControlsApp);
