#include "platform/gui/runtime.h"

#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>

#include "platform/com/apartment.h"
#include "platform/gui/desktop.h"
#include "platform/gui/window.h"

namespace tandrel {
namespace {

[[noreturn]] void fatal_error(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    // The box needs memory, so it may bring us back here.
    static std::atomic_flag is_showing;
    if (!is_showing.test_and_set()) show_error_box(message);
    std::_Exit(-1);
}

struct Runtime {
    const ProgramDescription& program;
    std::vector<Handler> exit_callbacks;
    std::unique_ptr<Desktop> desktop;  ///< Null without a display.
    bool missed_display = false;
    /// A window destroys itself when it closes, which makes its entry null.
    std::map<const WindowDescription*, QPointer<Window>> windows;
};

Runtime* runtime = nullptr;

void dispatch_until_destroyed(const Window& window) {
    QEventLoop loop;
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

Window* any_open_window() {
    for (const auto& [description, window] : runtime->windows) {
        if (window) return window;
    }
    return nullptr;
}

Window& window_with_property(const WindowDescription& window, const Text& unit_name, int property,
                             int element) {
    Window* loaded = runtime->windows[&window];
    if (loaded == nullptr) fatal_error("A window was used that is not loaded.");
    const UnitDescription* unit = window.find_unit(unit_name);
    if (unit == nullptr || unit->kind != UnitKind::EditBox || property != content_property ||
        element != no_element) {
        fatal_error("A property was used that the window does not have.");
    }
    return *loaded;
}

}  // namespace

int runtime_run(const ProgramDescription& program) {
    Runtime state{.program = program};
    runtime = &state;
    program.main();
    // By index, since a callback may register another.
    for (std::size_t i = 0; i < state.exit_callbacks.size(); ++i) state.exit_callbacks[i]();
    state.desktop.reset();
    CoUninitialize();
    runtime = nullptr;

    if (!state.missed_display) return EXIT_SUCCESS;
    std::fputs("Cannot open a window: DISPLAY does not name a running X server.\n", stderr);
    return EXIT_FAILURE;
}

void runtime_start() {
    std::set_new_handler([] { fatal_error("Out of memory."); });
    CoInitialize(nullptr);
    runtime->desktop = Desktop::open();
    if (const std::string fault = runtime->program.find_fault(); !fault.empty()) {
        fatal_error(("A window's description cannot be read: " + fault + ".").c_str());
    }
}

void runtime_end_start() {
    while (const Window* window = any_open_window()) dispatch_until_destroyed(*window);
}

void register_exit_callback(Handler callback) {
    std::vector<Handler>& callbacks = runtime->exit_callbacks;
    if (std::ranges::count(callbacks, callback) == 0) callbacks.push_back(callback);
}

bool load_window(const WindowDescription& window, const WindowDescription* parent, bool modal) {
    if (std::ranges::count(runtime->program.windows, &window) == 0) return false;
    if (runtime->windows[&window] || (parent != nullptr && !runtime->windows[parent])) return false;
    if (!runtime->desktop) {
        runtime->missed_display = true;
        return false;
    }

    QWidget& owner = parent != nullptr ? *runtime->windows[parent] : runtime->desktop->owner();
    auto& loaded = add_child<Window>(owner, window, *runtime->program.find_icon(window.icon));
    runtime->windows[&window] = &loaded;
    if (modal) loaded.setWindowModality(Qt::ApplicationModal);
    if (modal && parent == nullptr) keep_off_taskbar(loaded);
    loaded.open();
    if (modal) dispatch_until_destroyed(loaded);
    return true;
}

Text unit_get_property(const WindowDescription& window, const Text& unit, int property,
                       int element) {
    return window_with_property(window, unit, property, element).content(unit);
}

void unit_set_property(const WindowDescription& window, const Text& unit, int property, int element,
                       const Text& value) {
    window_with_property(window, unit, property, element).set_content(unit, value);
}

}  // namespace tandrel
