#pragma once

#include "platform/gui/description.h"

namespace tandrel {

/// What the runtime needs to run Tandrel: its main routine, its window and its icon.
ProgramDescription program();

/// The program's whole run; returns 0 when the main window has closed or could not be loaded.
int program_main();

/// Loads the main window modally, and returns 0 whatever came of it.
int load_main_window();

}  // namespace tandrel
