#pragma once

// Percent-encoding, and the conversions that it rests on. A byte in percent form is "%" and two
// upper-case hexadecimal digits. What is invalid in its encoding is converted to U+FFFD.

#include "platform/text/byte_set.h"
#include "platform/text/text.h"

namespace tandrel {

/// url_encode_utf8 in UTF-8 mode, else url_encode_local.
Text url_encode(const Text& text, bool utf8_mode = false);

/// The text's GBK bytes, in percent form except for letters, digits and * , - . / : @ _.
Text url_encode_local(const Text& text);

/// The text's UTF-8 bytes, in percent form except for those from "!" to "z". That leaves
/// & = + % ? # / as they are, so it suits a whole URL and not a single field of a form.
Text url_encode_utf8(const Text& text);

ByteSet text_to_utf8_bytes(const Text& text);

/// UTF-16LE without a byte-order mark. The terminator is two zero bytes.
ByteSet text_to_utf16_bytes(const Text& text, bool with_terminator = false);

/// Converts UTF-16LE; an odd last byte is ignored.
ByteSet utf16_to_utf8_bytes(const ByteSet& bytes);

}  // namespace tandrel
