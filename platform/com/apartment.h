#pragma once

// Each thread counts its own initialisations of COM; every one is given back once.

namespace tandrel {

/// Returns 0 for the thread's first initialisation and 1 for a further one.
int CoInitialize(void* reserved);

/// Gives one initialisation back; does nothing when the thread holds none.
void CoUninitialize();

/// How many initialisations the calling thread holds.
int com_initialization_count();

}  // namespace tandrel
