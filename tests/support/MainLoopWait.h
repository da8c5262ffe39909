// The one way the tests wait for something that happens in its own time (a window mapped, a
// text scrolled, another program's answer on the display), the program's own
// (framework/window/orlEventWait.h).
#pragma once

#include "framework/window/orlEventWait.h"

#include <chrono>
#include <functional>

namespace testsupport {

// True once `done` holds; false when it still did not after `limit`: the program's own wait.
inline bool IterateUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                         const std::function<void()>& afterEach = {}) {
    return orlIterateUntil(done, limit, afterEach);
}

}  // namespace testsupport
