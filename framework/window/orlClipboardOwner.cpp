#include "framework/window/orlClipboardOwner.h"

GdkWindow* orlOwnClipboardWindow(GdkDisplay* display) {
    GdkWindow* owner = gdk_selection_owner_get_for_display(display, GDK_SELECTION_CLIPBOARD);
    if (owner == nullptr || gdk_window_get_window_type(owner) == GDK_WINDOW_FOREIGN) {
        return nullptr;
    }
    return owner;
}
