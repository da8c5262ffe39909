// Access keys: Alt and the underlined letter of a label press its button, tick its check box or
// take the keyboard to its field.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

// The label with the access key marked: its first letter `key` (in either case) underlined, or,
// where the label has no such letter (a translated label), "(&K)" after the label's text and
// before a closing colon or ellipsis, the form Japanese labels show their keys in ("作成(&C)",
// "長さ(&G):"). An ampersand of the label's own stays text.
wxString orlWithAccessKey(const wxString& label, char key);

// Makes the access key of the label (a text or a group box's title) take the keyboard to the
// field, and gives the field the label's text as the name screen readers say.
void orlLabelField(wxWindow* label, wxWindow* field);
