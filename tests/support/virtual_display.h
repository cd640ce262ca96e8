#pragma once

#include <stdexcept>

#include "tests/support/process.h"

namespace tandrel {

/// An X server of its own, which is the DISPLAY for as long as it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& size = "800x600", bool with_window_manager = true)
        : server_("Xvfb -displayfd 1 -noreset -screen 0 " + size + "x24 2>/dev/null"),
          display_("DISPLAY", ":" + first_line(server_)) {
        if (with_window_manager) {
            first_line(window_manager_.emplace("openbox --startup 'echo ready' 2>/dev/null"));
        }
    }

private:
    static std::string first_line(Process& process) {
        std::string line = process.read_line();
        if (line.empty()) throw std::runtime_error("Xvfb or openbox did not start");
        return line;
    }

    // These keep the developer's own desktop, with its settings and input method, out of the test.
    ScopedVariable bus_{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"};
    ScopedVariable settings_{"XDG_CONFIG_HOME", "/nonexistent"};
    ScopedVariable desktop_{"XDG_CURRENT_DESKTOP", "none"};
    ScopedVariable session_{"SESSION_MANAGER", std::nullopt};

    Process server_;
    ScopedVariable display_;
    std::optional<Process> window_manager_;
};

}  // namespace tandrel
