#pragma once

// The runtime's hold on the X display.

#include <QApplication>
#include <QWidget>
#include <array>
#include <memory>

namespace tandrel {

class Desktop {
public:
    /// Returns null when there is no display, where Qt alone would abort the process.
    static std::unique_ptr<Desktop> open();
    Desktop();

    /// The invisible window that owns those loaded without a parent.
    QWidget& owner() { return owner_; }

private:
    // Qt keeps referring to its arguments.
    int argument_count_ = 1;
    std::array<char*, 2> arguments_{program_invocation_name, nullptr};
    QApplication application_{argument_count_, arguments_.data()};
    QWidget owner_;
};

/// Asks the window manager to give the window no taskbar button. Call it before showing it.
void keep_off_taskbar(QWidget& window);

/// Shows the UTF-8 message until the user dismisses it; does nothing without a Desktop or off its
/// thread.
void show_error_box(const char* message);

}  // namespace tandrel
