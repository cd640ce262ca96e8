#pragma once

#include <chrono>
#include <thread>

namespace tandrel {

/// Waits for the condition to hold. Gives up, returning false, only when it plainly never will.
bool eventually(auto condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace tandrel
