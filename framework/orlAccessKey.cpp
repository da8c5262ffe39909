/*
 * Builds labels with access keys and ties a label's key to its field on GTK. orlWithAccessKey
 * doubles the label's own ampersands first, then marks the first matching letter or adds the key
 * in brackets. orlLabelField gives the label's GTK widget the field's focusable widget as its
 * mnemonic target, and names the field for screen readers.
 */
#include "framework/orlAccessKey.h"

#include <gtk/gtk.h>
#include <wx/statbox.h>

#include <cctype>

#include "framework/window/orlAccessibleName.h"

wxString orlWithAccessKey(const wxString& label, char key) {
    wxString text = label;
    text.Replace("&", "&&");
    const auto upper = static_cast<wxUniChar>(std::toupper(static_cast<unsigned char>(key)));
    const auto lower = static_cast<wxUniChar>(std::tolower(static_cast<unsigned char>(key)));
    // Ampersands doubled above are skipped as letters are looked for.
    for (size_t i = 0; i < text.length(); ++i) {
        if (text[i] == '&') {
            ++i;
            continue;
        }
        if (text[i] == upper || text[i] == lower) {
            // Example: with key 's', "Save" becomes "&Save"; the match is case-blind, but the
            // letter keeps its own case.
            return text.Left(i) + "&" + text.Mid(i);
        }
    }
    size_t end = text.length();
    for (const wxString& tail :
         {wxString("..."), wxString(L"\u2026"), wxString(":"), wxString(L"\uFF1A")}) {
        if (text.EndsWith(tail)) {
            end -= tail.length();
            break;
        }
    }
    // Example: "Open..." with key 'x' has no x, so end stops before the ellipsis, giving
    // "Open(&X)...". Only the first tail found is set aside.
    return text.Left(end) + "(&" + wxString(upper) + ")" + text.Mid(end);
}

void orlLabelField(wxWindow* label, wxWindow* field) {
    GtkWidget* labelWidget = label->GetHandle();
    // A group box is a GTK frame whose title is a child label widget, and only that label can
    // carry a mnemonic.
    if (auto* box = dynamic_cast<wxStaticBox*>(label);
        box != nullptr && GTK_IS_FRAME(labelWidget)) {
        labelWidget = gtk_frame_get_label_widget(GTK_FRAME(labelWidget));
    }
    // The toolkit wraps some fields (a multi-line text, a slider) in widgets of its own.
    GtkWidget* fieldWidget = orlFocusableWidget(field);
    // Without a GTK label or a focusable field no mnemonic is set, but the field still gets its
    // accessible name.
    if (GTK_IS_LABEL(labelWidget) && fieldWidget != nullptr) {
        gtk_label_set_mnemonic_widget(GTK_LABEL(labelWidget), fieldWidget);
    }
    orlSetAccessibleName(field, orlNameFromLabel(label->GetLabel()));
}
