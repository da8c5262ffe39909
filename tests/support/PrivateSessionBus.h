// A desktop session bus of the test binary's own, for tests that talk to the program as a
// screen reader does: the accessibility bus is started on it when the toolkit first asks, and
// goes with it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/ChildProcess.h"
#include "support/RunProgram.h"

namespace testsupport {

class PrivateSessionBus {
  public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    ~PrivateSessionBus() {
        daemon.End();
        if (!runtimeDirectory.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(runtimeDirectory, ignored);
        }
    }

    // Starts the bus and waits (at most the limit) until it tells its address. What it starts
    // keeps its sockets in a directory of its own: the accessibility bus names its socket after
    // the display, and a bus of another process on a display of the same number (one after the
    // other) would take it away.
    bool Start(const std::string& logPath, int limitMilliseconds = 20000) {
        char directory[] = "/tmp/tessarin-session-XXXXXX";
        if (mkdtemp(directory) == nullptr) {
            return false;
        }
        runtimeDirectory = directory;
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) {
            return false;
        }
        // The bus goes with the test binary, however it ends (a time limit kills it): the
        // kernel ends the bus when its parent ends.
        const bool started = daemon.Start(
            {"setpriv", "--pdeathsig", "KILL", "--", "dbus-daemon", "--session", "--nofork",
             "--nopidfile", "--print-address=3"},
            EnvironmentWith({{"XDG_RUNTIME_DIR", runtimeDirectory}}), logPath, {{ready[1], 3}});
        close(ready[1]);
        std::string text;
        pollfd wait{ready[0], POLLIN, 0};
        while (started && poll(&wait, 1, limitMilliseconds) > 0) {
            char c = 0;
            if (read(ready[0], &c, 1) != 1 || c == '\n') {
                break;
            }
            text += c;
        }
        close(ready[0]);
        address = text;
        return !address.empty();
    }

    const std::string& Address() const { return address; }

  private:
    ChildProcess daemon;
    std::string runtimeDirectory;
    std::string address;
};

}  // namespace testsupport
