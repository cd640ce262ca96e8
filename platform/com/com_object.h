#pragma once

#include <memory>

namespace tandrel {

class Automation;

/// One reference to an automation object, or nothing. The object lives until its last reference
/// is gone, and is used by one thread at a time.
using ComObject = std::shared_ptr<Automation>;

inline void com_clear(ComObject& object) {
    object.reset();
}

inline bool com_is_empty(const ComObject& object) {
    return object == nullptr;
}

inline void com_copy(ComObject& destination, const ComObject& source) {
    destination = source;
}

}  // namespace tandrel
