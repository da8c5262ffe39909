#include "framework/window/orlTextMargins.h"

#include <gtk/gtk.h>

namespace {

// The text view of a multi-line text control, which the toolkit puts in a scrolled window.
GtkTextView* TextViewOf(wxTextCtrl* control) {
    if (control == nullptr || !control->IsMultiLine()) {
        return nullptr;
    }
    GtkWidget* widget = control->GetHandle();
    if (GTK_IS_BIN(widget)) {
        widget = gtk_bin_get_child(GTK_BIN(widget));
    }
    return GTK_IS_TEXT_VIEW(widget) ? GTK_TEXT_VIEW(widget) : nullptr;
}

}  // namespace

void orlSetTextMargins(wxTextCtrl* control, int horizontal, int vertical) {
    if (GtkTextView* view = TextViewOf(control)) {
        gtk_text_view_set_left_margin(view, horizontal);
        gtk_text_view_set_right_margin(view, horizontal);
        gtk_text_view_set_top_margin(view, vertical);
        gtk_text_view_set_bottom_margin(view, vertical);
    }
}
