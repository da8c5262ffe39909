/*
 * Asks the display which window owns a selection now; a foreign window, known to the toolkit but
 * held by another program, counts as nobody's here.
 */
#include "framework/window/orlClipboardOwner.h"

GdkWindow* orlOwnSelectionWindow(GdkDisplay* display, GdkAtom selection) {
    GdkWindow* owner = gdk_selection_owner_get_for_display(display, selection);
    if (owner == nullptr || gdk_window_get_window_type(owner) == GDK_WINDOW_FOREIGN) {
        return nullptr;
    }
    return owner;
}

GdkWindow* orlOwnClipboardWindow(GdkDisplay* display) {
    return orlOwnSelectionWindow(display, GDK_SELECTION_CLIPBOARD);
}
