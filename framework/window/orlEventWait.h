// The one way the program and its tests wait for something that happens in its own time (an
// answer from another program on the display, a window mapped): GLib's main loop handles
// events as they come, and the wait ends as soon as the condition holds, or when the time is
// up. A short timer only wakes the loop when no event comes at all, so that the time limit is
// kept.
#pragma once

#include <chrono>
#include <functional>

// True once `done` holds; false when it still did not after `limit`. `afterEach` runs after
// every round of the loop (the toolkit's own pending and idle events, where there is one).
bool orlIterateUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                     const std::function<void()>& afterEach = {});
