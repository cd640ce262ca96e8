/*
 * Converts between the kinds of value that a Variant can hold. The bool, int and double targets
 * share to_number, which reduces the value to one double, and then apply their own rules; a Text
 * is made by way of UTF-16. A failed conversion leaves its target untouched, and the callers that
 * start from an empty value rely on that.
 */
#include "platform/com/variant.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/text/ascii.h"
#include "platform/text/charset.h"

namespace tandrel {
namespace {

std::optional<double> parse_number(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number: "12" passes, while "12abc" stops early and fails. An empty
    // text fails too, although an empty Variant counts as 0.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

std::optional<double> to_number(const Variant& variant) {
    if (std::holds_alternative<std::monostate>(variant)) return 0;
    if (const auto* logical = std::get_if<bool>(&variant)) return *logical ? -1 : 0;
    if (const auto* integer = std::get_if<int>(&variant)) return *integer;
    if (const auto* number = std::get_if<double>(&variant)) return *number;
    if (const auto* units = std::get_if<std::u16string>(&variant)) {
        return parse_number(ascii::trim(utf16_to_utf8(*units)));
    }
    // Bytes and objects end up here, as they have no numeric value.
    return std::nullopt;
}

std::u16string format_number(double number) {
    // Left to itself, to_chars would write a round number such as 1700000000000 as 1.7e+12.
    const auto format =
        std::trunc(number) == number ? std::chars_format::fixed : std::chars_format::general;
    // The longest fixed output is the lowest double, with 309 digits and a minus sign: 308 + 2 =
    // 310 characters. No room is needed for a terminator, since the end pointer gives the length.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, format).ptr};
}

}  // namespace

bool variant_assign(Variant& variant, Variant value) {
    variant = std::move(value);
    return true;
}

bool variant_assign(Variant& variant, const Text& value) {
    return variant_assign(variant, value.utf16());
}

void variant_clear(Variant& variant) {
    variant = std::monostate();
}

Text variant_to_text(const Variant& variant) {
    Text text;
    variant_convert(variant, text);
    return text;
}

ByteSet variant_to_bytes(const Variant& variant) {
    ByteSet bytes;
    variant_convert(variant, bytes);
    return bytes;
}

bool variant_convert(const Variant& variant, bool& target) {
    const std::optional<double> number = to_number(variant);
    // Any number other than 0 is true, 0.5 included, and so is the text "-1"; a text such as
    // "true" does not parse and fails.
    if (number) target = *number != 0;
    return number.has_value();
}

bool variant_convert(const Variant& variant, int& target) {
    const std::optional<double> number = to_number(variant);
    // The range is checked before rounding, so the cast below cannot overflow; 2147483647.4 is
    // refused although it would round to a valid int. NaN fails both comparisons.
    const bool fits = number && *number >= std::numeric_limits<int>::min() &&
                      *number <= std::numeric_limits<int>::max();
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (fits) target = static_cast<int>(std::lrint(*number));
    return fits;
}

bool variant_convert(const Variant& variant, double& target) {
    const std::optional<double> number = to_number(variant);
    if (number) target = *number;
    return number.has_value();
}

bool variant_convert(const Variant& variant, std::u16string& target) {
    if (const auto* units = std::get_if<std::u16string>(&variant)) {
        // A text is copied without passing through a number, so "007" keeps its zeros.
        target = *units;
    } else if (std::holds_alternative<std::monostate>(variant)) {
        target.clear();
    } else if (const std::optional<double> number = to_number(variant)) {
        // Logicals take this path as well, so true becomes "-1" and false "0".
        target = format_number(*number);
    } else {
        return false;
    }
    return true;
}

bool variant_convert(const Variant& variant, Text& target) {
    std::u16string units;
    if (!variant_convert(variant, units)) return false;
    target = Text::from_utf16(units);
    return true;
}

bool variant_convert(const Variant& variant, ByteSet& target) {
    if (const auto* bytes = std::get_if<ByteSet>(&variant)) {
        target = *bytes;
    } else if (const auto* units = std::get_if<std::u16string>(&variant)) {
        // The text "A" gives the two bytes 41 00 in hexadecimal. Numbers, logicals, objects and an
        // empty Variant are refused.
        target = ByteSet(std::string(utf16_as_bytes(*units)));
    } else {
        return false;
    }
    return true;
}

bool variant_convert(const Variant& variant, Variant& target) {
    target = variant;
    return true;
}

}  // namespace tandrel
