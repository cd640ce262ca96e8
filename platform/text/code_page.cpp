#include "platform/text/code_page.h"

#include <algorithm>
#include <utility>

#include "platform/text/charset.h"

namespace tandrel {
namespace {

bool is_supported(unsigned code_page, unsigned flags) {
    return (code_page == ansi_code_page || code_page == utf8_code_page) && flags == 0;
}

int deliver(std::string_view result, std::size_t unit_size, char* buffer, int capacity) {
    const std::size_t length = result.size() / unit_size;
    if (!std::in_range<int>(length)) return 0;
    if (capacity != 0) {
        if (std::cmp_less(capacity, length)) return 0;
        std::ranges::copy(result, buffer);
    }
    return static_cast<int>(length);
}

}  // namespace

int MultiByteToWideChar(unsigned code_page, unsigned flags, const char* bytes, int byte_count,
                        char* wide, int wide_capacity) {
    if (!is_supported(code_page, flags) || byte_count < 1) return 0;
    const std::string_view input(bytes, static_cast<std::size_t>(byte_count));
    const std::u16string units =
        code_page == utf8_code_page ? utf8_to_utf16(input) : gbk_to_utf16(input);
    return deliver(utf16_as_bytes(units), sizeof(char16_t), wide, wide_capacity);
}

int WideCharToMultiByte(unsigned code_page, unsigned flags, const char* wide, int wide_count,
                        char* bytes, int byte_capacity, const char* default_char,
                        const bool* used_default_char) {
    if (!is_supported(code_page, flags) || wide_count < 1) return 0;
    if (default_char != nullptr || used_default_char != nullptr) return 0;
    const std::u16string units = utf16_from_bytes({wide, 2 * static_cast<std::size_t>(wide_count)});
    const std::string result =
        code_page == utf8_code_page ? utf16_to_utf8(units) : utf16_to_gbk(units);
    return deliver(result, sizeof(char), bytes, byte_capacity);
}

}  // namespace tandrel
