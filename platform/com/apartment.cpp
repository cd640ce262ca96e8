/*
 * Keeps a count per thread, so one thread's calls do not affect another's, and stops it at zero.
 */
#include "platform/com/apartment.h"

namespace tandrel {
namespace {

thread_local int initializations = 0;

}  // namespace

int CoInitialize(void* /*reserved*/) {
    return ++initializations == 1 ? 0 : 1;
}

void CoUninitialize() {
    if (initializations > 0) --initializations;
}

int com_initialization_count() {
    return initializations;
}

}  // namespace tandrel
