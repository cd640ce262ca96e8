#pragma once

// The automation classes, found by their class text (a ProgID, or a CLSID in braces) in any letter
// case. This is the one seam for tests. Safe on any thread.

#include <functional>
#include <vector>

#include "platform/com/com_object.h"
#include "platform/text/text.h"

namespace tandrel {

/// Makes a new object, or returns nothing when it cannot.
using ComFactory = std::function<ComObject()>;

struct ComClass {
    Text class_text;
    ComFactory factory;
};

/// The classes that the registry starts with. Defined beside them, in platform/objects.
std::vector<ComClass> built_in_classes();

/// Puts a class in or, with an empty factory, takes it away. Returns the factory it replaces.
ComFactory com_register_class(const Text& class_text, ComFactory factory);

/// Stores a new object of the class in `object`. On failure returns false and changes nothing.
bool com_create(ComObject& object, const Text& class_text);

}  // namespace tandrel
