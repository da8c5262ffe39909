/*
 * The default list forwards to wxDisplay and wxSystemSettings. One process-wide instance is made
 * on first use, read through orlGetDisplays and swapped by orlSetDisplays.
 */
#include "framework/window/orlDisplayList.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <wx/display.h>
#include <wx/settings.h>

namespace {

// A function-local static, so the list exists whenever the first caller asks, whatever the order
// of static initialisation.
std::unique_ptr<orlDisplayList>& TheDisplays() {
    static std::unique_ptr<orlDisplayList> displays = std::make_unique<orlDisplayList>();
    return displays;
}

}  // namespace

unsigned orlDisplayList::GetCount() const {
    return wxDisplay::GetCount();
}

wxRect orlDisplayList::GetGeometry(unsigned index) const {
    return wxDisplay(index).GetGeometry();
}

wxSize orlDisplayList::GetScreenSize() const {
    return wxSize(wxSystemSettings::GetMetric(wxSYS_SCREEN_X),
                  wxSystemSettings::GetMetric(wxSYS_SCREEN_Y));
}

bool orlDisplayList::KnowsPositions() const {
    // Only the X server tells a program where its windows are; without a display nothing is
    // placed anyway.
    GdkDisplay* display = gdk_display_get_default();
    return display == nullptr || GDK_IS_X11_DISPLAY(display);
}

const orlDisplayList& orlGetDisplays() {
    return *TheDisplays();
}

void orlSetDisplays(std::unique_ptr<orlDisplayList> displays) {
    // Null gives a fresh default list, so orlGetDisplays never finds null; a reference got from it
    // earlier refers to the list just destroyed.
    TheDisplays() = displays ? std::move(displays) : std::make_unique<orlDisplayList>();
}
