/*
 * Describes the program to the runtime and holds its start sequence, which the runtime reaches
 * through the pointer to program_main.
 */
#include "app/program.h"

#include "app/globals.h"
#include "app/main_window.h"
#include "platform/gui/runtime.h"

namespace tandrel {
namespace {

constexpr unsigned char icon_png[] = {
#include "icon.inc"
};

}  // namespace

ProgramDescription program() {
    return {.main = program_main,
            .windows = {&main_window()},
            .icons = {{"DEFAULT_ICON"_text, icon_png}}};
}

int program_main() {
    runtime_start();
    // The globals come before the window, because a click dereferences both pointers.
    create_global_objects();
    register_exit_callback(destroy_global_objects);
    load_main_window();
    runtime_end_start();
    return 0;
}

int load_main_window() {
    load_window(main_window(), /*parent=*/nullptr, /*modal=*/true);
    return 0;
}

}  // namespace tandrel
