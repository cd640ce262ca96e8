#pragma once

// Conversion between UTF-16 and byte encodings, in linear time and on any thread. It never stops
// early: what is invalid, or missing from the target, becomes U+FFFD ("?" in GBK).

#include <optional>
#include <string>
#include <string_view>

namespace tandrel {

std::u16string gbk_to_utf16(std::string_view gbk);
std::string utf16_to_gbk(std::u16string_view units);

std::u16string utf8_to_utf16(std::string_view utf8);
std::string utf16_to_utf8(std::u16string_view units);

std::string utf8_to_gbk(std::string_view utf8);

/// The code units that these UTF-16LE bytes hold; an odd last byte is ignored.
std::u16string utf16_from_bytes(std::string_view bytes);
/// The code units viewed as UTF-16LE bytes.
std::string_view utf16_as_bytes(std::u16string_view units);

/// Decodes a document in the named character set, dropping a leading byte-order mark. Returns
/// nothing when the character set is unknown.
std::optional<std::u16string> decode_document(std::string_view charset, std::string_view bytes);

}  // namespace tandrel
