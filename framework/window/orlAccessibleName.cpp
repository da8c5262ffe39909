#include "framework/window/orlAccessibleName.h"

#include <gtk/gtk.h>
#include <wx/control.h>
#include <wx/regex.h>

namespace {

GtkWidget* FocusableWithin(GtkWidget* widget) {
    if (widget == nullptr || gtk_widget_get_can_focus(widget)) {
        return widget;
    }
    if (!GTK_IS_CONTAINER(widget)) {
        return nullptr;
    }
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child != nullptr && found == nullptr; child = child->next) {
        found = FocusableWithin(GTK_WIDGET(child->data));
    }
    g_list_free(children);
    return found;
}

}  // namespace

GtkWidget* orlFocusableWidget(wxWindow* control) {
    return control != nullptr ? FocusableWithin(control->GetHandle()) : nullptr;
}

void orlSetAccessibleName(wxWindow* control, const wxString& name) {
    if (GtkWidget* widget = orlFocusableWidget(control)) {
        atk_object_set_name(gtk_widget_get_accessible(widget), name.utf8_str());
    }
}

wxString orlNameFromLabel(const wxString& label) {
    wxString name = label;
    // A key shown in brackets after the text, as Japanese labels show theirs.
    static const wxRegEx bracketedKey("\\(&[^)]\\)");
    bracketedKey.ReplaceAll(&name, "");
    name = wxControl::RemoveMnemonics(name);
    for (const wxString& tail :
         {wxString("..."), wxString(L"\u2026"), wxString(":"), wxString(L"\uFF1A")}) {
        if (name.EndsWith(tail)) {
            name.RemoveLast(tail.length());
            break;
        }
    }
    return name.Strip(wxString::both);
}
