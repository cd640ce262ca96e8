#pragma once

// A program's start, its windows and its end. All of it happens on the main thread.
//
// A fatal error shows its message and ends the process with the code -1, without the exit
// callbacks. Running out of memory is one.

#include "platform/gui/description.h"

namespace tandrel {

/// Calls the program's main routine and then its exit callbacks, and returns the process's exit
/// code: 0, or 1 when there was no display for a window, which it then says on standard error.
/// All that follows may be called only from inside this call.
int runtime_run(const ProgramDescription& program);

/// The main routine's first step: initialises COM for the thread, opens the display and checks the
/// program's description, in which a fault is fatal.
void runtime_start();

/// The main routine's last step: dispatches events until no window is open.
void runtime_end_start();

/// Has the callback called once at a normal end, after those registered before it.
void register_exit_callback(Handler callback);

/// Builds one of the program's windows, raises its creation event and shows it. A modal load
/// dispatches events until the window has been closed and destroyed; without a `parent` such a
/// window has no taskbar button. Returns false when the parent is not loaded, the window already
/// is, or there is no display.
bool load_window(const WindowDescription& window, const WindowDescription* parent, bool modal);

inline constexpr int content_property = 8;  ///< Of an EditBox; the only property there is.
inline constexpr int no_element = -1;

/// Read and write a unit's property. It is fatal when the window is not loaded, or has no such
/// unit, property or element.
Text unit_get_property(const WindowDescription& window, const Text& unit, int property,
                       int element);
void unit_set_property(const WindowDescription& window, const Text& unit, int property, int element,
                       const Text& value);

}  // namespace tandrel
