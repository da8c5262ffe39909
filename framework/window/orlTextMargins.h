// The inner margins of a multi-line text area: GTK draws its text against the frame unless the
// text view is given room of its own.
#pragma once

#include <wx/textctrl.h>

// Gives the multi-line text control's text a margin of `horizontal` pixels on its left and
// right and `vertical` pixels above and below. Other controls are left as they are.
void orlSetTextMargins(wxTextCtrl* control, int horizontal, int vertical);
