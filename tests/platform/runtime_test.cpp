/*
 * Runs small programs through the runtime and checks what happens from start to exit, and how a
 * fatal error ends the process. The program functions, the creation handler and the exit callbacks
 * append to one shared log, whose order the first test compares. program_of empties that log, so
 * it must be called before the run it describes. The death tests run their programs in a child
 * process and match its exit code and standard error.
 */
#include "platform/gui/runtime.h"

#include <QMessageBox>
#include <new>

#include "platform/com/apartment.h"
#include "tests/support/user.h"
#include "tests/support/virtual_display.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::ExitedWithCode;

std::vector<std::string> events;

void on_created();

const WindowDescription window{
    .width = 100,
    .height = 100,
    .units = {{.name = "box"_text, .kind = UnitKind::EditBox, .text = "中"_text}},
    .bindings = {{.event = creation_event, .handler = on_created}},
};
// Belongs to the program but is not loaded here, which makes it a parent that load_window has to
// refuse.
const WindowDescription other_window;

// Reading a property of a window that is not loaded is a fatal error, which the death tests
// provoke through this function.
std::string box_content() {
    return unit_get_property(window, "box"_text, content_property, no_element).utf8();
}

void on_created() {
    events.push_back("created with " + box_content());
}

void first_callback() {
    events.push_back("first, COM " + std::to_string(com_initialization_count()));
}

void second_callback() {
    events.emplace_back("second");
}

ProgramDescription program_of(int (*main)()) {
    events.clear();
    return {.main = main, .windows = {&window, &other_window}, .icons = {{}}};
}

TEST(Runtime, RunsUntilTheLastWindowClosesAndThenCallsEachCallbackOnce) {
    const VirtualDisplay display;
    const ProgramDescription program = program_of([] {
        runtime_start();
        register_exit_callback(first_callback);
        register_exit_callback(second_callback);
        register_exit_callback(first_callback);
        EXPECT_FALSE(load_window(window, &other_window, false)) << "its parent is not loaded";
        EXPECT_TRUE(load_window(window, nullptr, false));
        events.emplace_back("loaded");
        runtime_end_start();
        events.emplace_back("ended");
        return 7;
    });
    // The result is 0 although main returns 7. "open" precedes "ended" because runtime_end_start
    // does not return before the visit has been played.
    EXPECT_EQ(run_with_user(program, [](const User&) { events.emplace_back("open"); }), 0);
    EXPECT_THAT(events, ElementsAre("created with 中", "loaded", "open", "ended", "first, COM 1",
                                    "second"));
    EXPECT_EQ(com_initialization_count(), 0);
}

/// Starts, and registers a callback that would spoil the exit code of a fatal error.
void start() {
    runtime_start();
    register_exit_callback([] { std::_Exit(0); });
}

TEST(RuntimeDeathTest, AFatalErrorEndsTheProcessWithoutTheCallbacks) {
    // Without a display no box can be shown, so the message has to reach standard error, where
    // EXPECT_EXIT looks for it.
    const ScopedVariable no_display("DISPLAY", std::nullopt);
    const auto reads_too_early = [] { return start(), box_content(), 0; };
    EXPECT_EXIT(runtime_run(program_of(reads_too_early)), ExitedWithCode(255), "not loaded");

    // Calling the installed handler directly takes the out-of-memory path without using up any
    // memory.
    const auto runs_out_of_memory = [] { return start(), std::get_new_handler()(), 0; };
    EXPECT_EXIT(runtime_run(program_of(runs_out_of_memory)), ExitedWithCode(255), "Out of memory");

    const std::pair<WindowDescription, const char*> unreadable[] = {
        {{.icon = "lost"_text}, "no icon lost"},
        {{.units = {{.name = "a"_text}, {.name = "a"_text}}}, "two units are named a"},
        {{.units = {{.name = "a"_text, .label = "b"_text}}}, "no label b"},
        {{.bindings = {{.unit = "a"_text, .handler = on_created}}}, "a binding"},
    };
    for (const auto& [description, message] : unreadable) {
        ProgramDescription program = program_of([] { return start(), 0; });
        // The program's main does not load a window, so the faulty description has to be found
        // without a call to load_window.
        program.windows = {&description};
        EXPECT_EXIT(runtime_run(program), ExitedWithCode(255), message);
    }
}

TEST(RuntimeDeathTest, AFatalErrorIsShownInABox) {
    const VirtualDisplay display;
    const auto reads_too_early = [] { return start(), box_content(), 0; };
    const auto read_the_box = [](const User& user) {
        // The prefix shows that the text was read from the box and was not printed by the runtime
        // itself.
        std::cerr << "Box: " << qobject_cast<QMessageBox*>(&user.window)->text().toStdString();
    };
    EXPECT_EXIT(run_with_user(program_of(reads_too_early), read_the_box), ExitedWithCode(255),
                "Box: .*not loaded");
}

}  // namespace
}  // namespace tandrel
