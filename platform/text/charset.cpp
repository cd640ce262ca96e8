#include "platform/text/charset.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/text/ascii.h"

namespace tandrel {
namespace {

static_assert(std::endian::native == std::endian::little, "char16_t is taken for UTF-16LE");

// After invalid input iconv redoes its work on all that it was offered, so it is offered little.
constexpr std::size_t window_size = 256;

class Converter {
public:
    Converter(const char* from, const char* to) : handle_(iconv_open(to, from)) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (is_open()) iconv_close(handle_);
    }

    bool is_open() const { return reinterpret_cast<std::intptr_t>(handle_) != -1; }

    /// Converts as much of `window` as it can onto `output` and returns the count of bytes taken.
    /// An empty window ends the conversion, writing out whatever was held back.
    template <class String>
    std::size_t append(std::string_view window, String& output) {
        std::array<typename String::value_type, 2 * window_size> buffer;
        char* in = const_cast<char*>(window.data());
        char* out = reinterpret_cast<char*>(buffer.data());
        std::size_t in_left = window.size();
        std::size_t out_left = sizeof buffer;
        iconv(handle_, window.empty() ? nullptr : &in, &in_left, &out, &out_left);
        output.append(buffer.data(), buffer.size() - out_left / sizeof buffer[0]);
        return window.size() - in_left;
    }

private:
    iconv_t handle_;
};

/// Says how many bytes to skip at the front of `rest`, which cannot be converted. In a byte
/// encoding only the first of them may be ASCII, so markup behind a broken character survives.
using SkipRule = std::size_t (*)(std::string_view rest);

unsigned byte_at(std::string_view bytes, std::size_t index) {
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

std::size_t skip_utf8(std::string_view rest) {
    const auto announced =
        static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(rest[0])));
    std::size_t length = 1;
    while (length < announced && (byte_at(rest, length) & 0xC0) == 0x80) ++length;
    return length;
}

std::size_t skip_double_byte(std::string_view rest) {
    const bool has_lead = byte_at(rest, 0) > 0x80 && byte_at(rest, 0) < 0xFF;
    return has_lead && byte_at(rest, 1) >= 0x80 ? 2 : 1;
}

std::size_t skip_utf16le(std::string_view rest) {
    const bool is_pair = (byte_at(rest, 1) & 0xFC) == 0xD8 && (byte_at(rest, 3) & 0xFC) == 0xDC;
    return is_pair ? 4 : 2;
}

template <std::size_t count>
std::size_t skip_bytes(std::string_view /*rest*/) {
    return count;
}

SkipRule skip_rule_for(std::string_view charset) {
    static constexpr std::pair<std::string_view, SkipRule> rules_by_prefix[] = {
        {"UTF-8", skip_utf8},        {"UTF8", skip_utf8},        {"UTF-16LE", skip_utf16le},
        {"UTF-16", skip_bytes<2>},   {"UNICODE", skip_bytes<2>}, {"UTF-32", skip_bytes<4>},
        {"GB", skip_double_byte},    {"BIG5", skip_double_byte}, {"EUC", skip_double_byte},
        {"SHIFT", skip_double_byte}, {"CP9", skip_double_byte},  {"UCS-2", skip_bytes<2>},
    };
    for (const auto& [prefix, rule] : rules_by_prefix) {
        if (ascii::starts_ignoring_case(charset, prefix)) return rule;
    }
    return skip_bytes<1>;
}

template <class Char>
std::optional<std::basic_string<Char>> convert(std::string_view input, const char* from,
                                               const char* to, const Char* replacement) {
    Converter converter(from, to);
    if (!converter.is_open()) return std::nullopt;
    const SkipRule skip = skip_rule_for(from);

    std::basic_string<Char> output;
    output.reserve(input.size());
    while (!input.empty()) {
        std::size_t taken = converter.append(input.substr(0, window_size), output);
        if (taken == 0) {
            output += replacement;
            taken = std::min(skip(input), input.size());
        }
        input.remove_prefix(taken);
    }
    converter.append({}, output);
    return output;
}

template <class Char>
bool is_ascii(std::basic_string_view<Char> text) {
    // Without an early exit the compiler checks many characters at once.
    std::make_unsigned_t<Char> all_bits = 0;
    for (const Char c : text) all_bits |= static_cast<std::make_unsigned_t<Char>>(c);
    return all_bits < 0x80;
}

// Most texts are short ASCII words, which GBK and UTF-8 share: they need no converter.

std::u16string widen(std::string_view bytes, const char* charset) {
    if (is_ascii(bytes)) return {bytes.begin(), bytes.end()};
    return convert(bytes, charset, "UTF-16LE", u"\uFFFD").value_or(u"");
}

std::string narrow(std::u16string_view units, const char* charset, const char* replacement) {
    if (is_ascii(units)) return {units.begin(), units.end()};
    return convert(utf16_as_bytes(units), "UTF-16LE", charset, replacement).value_or("");
}

}  // namespace

std::u16string gbk_to_utf16(std::string_view gbk) {
    return widen(gbk, "GBK");
}

std::string utf16_to_gbk(std::u16string_view units) {
    // iconv silently drops the tag characters (lead surrogate DB40). Moved to another plane, they
    // become "?" like every other character that GBK lacks.
    if (units.find(u'\xDB40') == std::u16string_view::npos) return narrow(units, "GBK", "?");
    std::u16string untagged(units);
    std::ranges::replace(untagged, u'\xDB40', u'\xDB80');
    return narrow(untagged, "GBK", "?");
}

std::u16string utf8_to_utf16(std::string_view utf8) {
    return widen(utf8, "UTF-8");
}

std::string utf16_to_utf8(std::u16string_view units) {
    return narrow(units, "UTF-8", "\uFFFD");
}

std::string utf8_to_gbk(std::string_view utf8) {
    return is_ascii(utf8) ? std::string(utf8) : utf16_to_gbk(utf8_to_utf16(utf8));
}

std::u16string utf16_from_bytes(std::string_view bytes) {
    std::u16string units(bytes.size() / 2, u'\0');
    if (!units.empty()) std::memcpy(units.data(), bytes.data(), 2 * units.size());
    return units;
}

std::string_view utf16_as_bytes(std::u16string_view units) {
    return {reinterpret_cast<const char*>(units.data()), 2 * units.size()};
}

std::optional<std::u16string> decode_document(std::string_view charset, std::string_view bytes) {
    // The name may come from a server, and iconv reads options out of other punctuation.
    if (!ascii::is_word(charset, "-_.:")) return std::nullopt;
    // Pages labelled GB2312 routinely use the rest of GBK.
    const std::string name(ascii::equal_ignoring_case(charset, "GB2312") ? "GBK" : charset);

    auto units = convert(bytes, name.c_str(), "UTF-16LE", u"\uFFFD");
    if (units && units->starts_with(u'\uFEFF')) units->erase(0, 1);
    return units;
}

}  // namespace tandrel
