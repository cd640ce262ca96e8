/*
 * Hands the program's description to the runtime and returns the runtime's result as the exit
 * code.
 */
#include "app/program.h"
#include "platform/gui/runtime.h"

int main() {
    return tandrel::runtime_run(tandrel::program());
}
