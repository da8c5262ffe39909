/*
 * Each round blocks in one iteration of GLib's default context.
 */
#include "framework/window/orlEventWait.h"

#include <glib.h>

bool orlIterateUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                     const std::function<void()>& afterEach) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds gives true even with a
    // zero limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        bool fired = false;
        const guint timer = g_timeout_add(
            10,
            [](gpointer flag) -> gboolean {
                *static_cast<bool*>(flag) = true;
                return G_SOURCE_REMOVE;
            },
            &fired);
        g_main_context_iteration(nullptr, TRUE);  // returns on the next event or the timer
        // A fired timer has already removed itself through G_SOURCE_REMOVE; only one that did not
        // fire is removed here.
        if (!fired) {
            g_source_remove(timer);
        }
        if (afterEach) {
            afterEach();
        }
    }
    return true;
}
