#include "framework/window/orlClipboard.h"

#include <gdk/gdk.h>
#include <wx/clipbrd.h>

#ifdef GDK_WINDOWING_X11
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#endif

#include "framework/window/orlClipboardOwner.h"
#include "framework/window/orlEventWait.h"

#ifdef GDK_WINDOWING_X11
namespace {

// The manager's answer to one request to save, seen on the requesting window.
struct SaveRequest {
    Atom managerSelection = None;
    bool answered = false;
};

GdkFilterReturn WatchForAnswer(GdkXEvent* native, GdkEvent*, gpointer data) {
    const auto* event = static_cast<const XEvent*>(native);
    auto* request = static_cast<SaveRequest*>(data);
    if (event->type == SelectionNotify &&
        event->xselection.selection == request->managerSelection) {
        // Asked for all targets, with no property, the manager answers success and failure
        // alike (with no property).
        request->answered = true;
    }
    return GDK_FILTER_CONTINUE;
}

}  // namespace
#endif

orlClipboardHandOver::~orlClipboardHandOver() {
    if (toolkitWaitTimer != 0) {
        g_source_remove(toolkitWaitTimer);
    }
}

// GTK's request to save comes from the window that holds its clipboard, and its wait ends when
// an answer reaches that window: this gives it one. While the clipboard is still this
// program's, the manager has not taken it over.
int orlClipboardHandOver::EndToolkitWait(void* data) {
    auto* self = static_cast<orlClipboardHandOver*>(data);
    self->toolkitWaitTimer = 0;
#ifdef GDK_WINDOWING_X11
    GdkDisplay* display = gdk_display_get_default();
    if (GdkWindow* owner = orlOwnClipboardWindow(display)) {
        gdk_selection_send_notify_for_display(
            display, owner, gdk_atom_intern_static_string("CLIPBOARD_MANAGER"),
            gdk_atom_intern_static_string("SAVE_TARGETS"), GDK_NONE, GDK_CURRENT_TIME);
        gdk_display_flush(display);
        self->managerIgnoredToolkit = true;
    }
#endif
    return G_SOURCE_REMOVE;
}

// The toolkit's own flush (GTK's store) would wait up to ten seconds for a manager that does
// not answer, and would ask the manager to take over a clipboard another program owns. The
// request is therefore made here, with the same protocol (the manager's selection converted
// to SAVE_TARGETS, all targets), from a window of its own and with a bound.
orlHandOverResult orlClipboardHandOver::HandToManager(std::chrono::milliseconds limit) {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) {
        return orlHandOverResult::NotOurs;
    }
#ifdef GDK_WINDOWING_X11
    if (GDK_IS_X11_DISPLAY(display)) {
        if (orlOwnClipboardWindow(display) == nullptr) {
            return orlHandOverResult::NotOurs;
        }
        if (!gdk_display_supports_clipboard_persistence(display)) {
            return orlHandOverResult::NoManager;
        }
        if (managerIgnoredToolkit) {
            return orlHandOverResult::NoAnswer;
        }
        GdkWindowAttr attributes{};
        attributes.wclass = GDK_INPUT_ONLY;
        attributes.window_type = GDK_WINDOW_TEMP;
        attributes.width = attributes.height = 1;
        GdkWindow* requestor = gdk_window_new(
            gdk_screen_get_root_window(gdk_display_get_default_screen(display)), &attributes, 0);
        SaveRequest request;
        request.managerSelection =
            gdk_x11_get_xatom_by_name_for_display(display, "CLIPBOARD_MANAGER");
        gdk_window_add_filter(requestor, WatchForAnswer, &request);
        gdk_display_store_clipboard(display, requestor, GDK_CURRENT_TIME, nullptr, 0);
        // Events are handled meanwhile, among them the manager's requests for the clipboard.
        orlIterateUntil([&request] { return request.answered; }, limit);
        gdk_window_remove_filter(requestor, WatchForAnswer, &request);
        gdk_window_destroy(requestor);
        return request.answered ? orlHandOverResult::Answered : orlHandOverResult::NoAnswer;
    }
#endif
    if (wxTheClipboard != nullptr) {
        wxTheClipboard->Flush();
    }
    return orlHandOverResult::NotSupported;
}

void orlClipboardHandOver::LimitToolkitWait(std::chrono::milliseconds limit) {
#ifdef GDK_WINDOWING_X11
    GdkDisplay* display = gdk_display_get_default();
    if (toolkitWaitTimer == 0 && display != nullptr && GDK_IS_X11_DISPLAY(display)) {
        managerIgnoredToolkit = false;
        toolkitWaitTimer = g_timeout_add(static_cast<guint>(limit.count()), EndToolkitWait, this);
    }
#else
    (void)limit;
#endif
}
