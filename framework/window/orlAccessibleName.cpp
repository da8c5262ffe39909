/*
 * Sets the names screen readers say for controls, through the ATK object of the widget that takes
 * the keyboard. FocusableWithin searches depth-first in child order, so the first focusable widget
 * found wins. Notebook tab names come from orlNameFromLabel applied to each page text.
 */
#include "framework/window/orlAccessibleName.h"

#include <gtk/gtk.h>
#include <wx/control.h>
#include <wx/notebook.h>
#include <wx/regex.h>

namespace {

// A null widget, or one that takes the keyboard, is returned as it is; a widget that neither takes
// the keyboard nor holds children gives null.
GtkWidget* FocusableWithin(GtkWidget* widget) {
    if (widget == nullptr || gtk_widget_get_can_focus(widget)) {
        return widget;
    }
    if (!GTK_IS_CONTAINER(widget)) {
        return nullptr;
    }
    // The list is new and freed at the end, but the widgets in it are not referenced, so only the
    // list is freed.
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
    // A control with no widget that takes the keyboard is left unnamed, without any error.
    if (GtkWidget* widget = orlFocusableWidget(control)) {
        atk_object_set_name(gtk_widget_get_accessible(widget), name.utf8_str());
    }
}

void orlNameNotebookTabs(wxNotebook* notebook) {
    AtkObject* tabs = gtk_widget_get_accessible(notebook->GetHandle());
    for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
        // Each child comes with a new reference, released once the name is set; a tab the
        // accessible object does not report is skipped.
        AtkObject* tab = atk_object_ref_accessible_child(tabs, static_cast<gint>(page));
        if (tab != nullptr) {
            const wxString name = orlNameFromLabel(notebook->GetPageText(page));
            atk_object_set_name(tab, name.utf8_str());
            g_object_unref(tab);
        }
    }
    // Skip lets other destroy handlers run too; the tabs are hidden only when the notebook itself
    // is the object being destroyed.
    notebook->Bind(wxEVT_DESTROY, [notebook](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == notebook) {
            gtk_notebook_set_show_tabs(GTK_NOTEBOOK(notebook->GetHandle()), FALSE);
        }
    });
}

wxString orlNameFromLabel(const wxString& label) {
    wxString name = label;
    // A key shown in brackets after the text, as Japanese labels show theirs.
    static const wxRegEx bracketedKey("\\(&[^)]\\)");
    // This runs before RemoveMnemonics, which would strip only the '&' and leave "(A)" behind:
    // "英大文字(&A):" becomes "英大文字:" here.
    bracketedKey.ReplaceAll(&name, "");
    name = wxControl::RemoveMnemonics(name);
    // At most one ending is removed, the first match in this order, so "Open..." gives "Open" and
    // "Name:" gives "Name".
    for (const wxString& tail :
         {wxString("..."), wxString(L"\u2026"), wxString(":"), wxString(L"\uFF1A")}) {
        if (name.EndsWith(tail)) {
            name.RemoveLast(tail.length());
            break;
        }
    }
    // Trimming comes after the ending is removed, so "Name :" gives "Name", not "Name ".
    return name.Strip(wxString::both);
}
