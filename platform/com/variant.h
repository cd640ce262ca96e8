#pragma once

#include <string>
#include <variant>

#include "platform/com/com_object.h"
#include "platform/text/byte_set.h"
#include "platform/text/text.h"

namespace tandrel {

/// A value on its way to or from an automation object; a new one holds nothing.
using Variant = std::variant<std::monostate, bool, int, double, std::u16string, ByteSet, ComObject>;

/// Replaces what the variant holds. A Text is stored as UTF-16. Always returns true.
bool variant_assign(Variant& variant, Variant value);
bool variant_assign(Variant& variant, const Text& value);

void variant_clear(Variant& variant);

/// The value as a text or as bytes; empty when it cannot be converted.
Text variant_to_text(const Variant& variant);
ByteSet variant_to_bytes(const Variant& variant);

/// Stores the value in `target`, converted to its type; false when it cannot be converted.
/// Nothing counts as 0 or as the empty text, true as -1, and a text's bytes are its UTF-16LE.
bool variant_convert(const Variant& variant, bool& target);
bool variant_convert(const Variant& variant, int& target);
bool variant_convert(const Variant& variant, double& target);
bool variant_convert(const Variant& variant, std::u16string& target);
bool variant_convert(const Variant& variant, Text& target);
bool variant_convert(const Variant& variant, ByteSet& target);
bool variant_convert(const Variant& variant, Variant& target);

}  // namespace tandrel
