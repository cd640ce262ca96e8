#pragma once

// Calls by name on an automation object. A call that fails returns the empty value of its kind.
// Each call records its outcome as the calling thread's last automation error; nothing else does.

#include <initializer_list>

#include "platform/com/automation.h"

namespace tandrel {

using ComArguments = std::initializer_list<ComArgument>;

/// Reads the property or, when there is none of that name, calls the method.
Text com_get_text(const ComObject& object, const Text& name, ComArguments arguments = {});
double com_get_number(const ComObject& object, const Text& name, ComArguments arguments = {});
Variant com_get_variant(const ComObject& object, const Text& name, ComArguments arguments = {});

/// Writes the property or, when there is none of that name, calls the method. The arguments are
/// the indexes, if any, and then the value. Returns true on success.
bool com_set(const ComObject& object, const Text& name, ComArguments arguments);

/// Calls the method or, when there is none of that name, reads the property, or else writes it.
void com_call(const ComObject& object, const Text& name, ComArguments arguments = {});
Text com_call_text(const ComObject& object, const Text& name, ComArguments arguments = {});
Variant com_call_variant(const ComObject& object, const Text& name, ComArguments arguments = {});
bool com_call_bool(const ComObject& object, const Text& name, ComArguments arguments = {});

/// The message for the thread's last call, on whichever object; empty when it succeeded.
Text com_last_error_text(const ComObject& ignored);

}  // namespace tandrel
