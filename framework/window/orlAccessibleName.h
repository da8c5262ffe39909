// The names screen readers say for controls. Buttons, check boxes and radio buttons are named by
// their labels; a field is named here, by the text of the label that stands for it or by what
// it holds.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

// The widget of the control that takes the keyboard: the control's own, or the one the toolkit
// puts inside it (a multi-line text's view, a combo box's entry, a slider's scale).
struct _GtkWidget;
_GtkWidget* orlFocusableWidget(wxWindow* control);

// Gives the control the name screen readers say for it.
void orlSetAccessibleName(wxWindow* control, const wxString& name);

// Gives each tab of the notebook the name its label shows, without its key and the spaces around
// it. As the notebook goes, screen readers are no longer shown its tabs: GTK would look up each
// tab taken out in the notebook, no longer find it there, and warn.
class wxNotebook;
void orlNameNotebookTabs(wxNotebook* notebook);

// The name a label's text gives the field it stands for: the text without its access key, its
// closing colon or ellipsis ("C&apital Letter:" and "英大文字(&A):" give "Capital Letter" and
// "英大文字").
wxString orlNameFromLabel(const wxString& label);
