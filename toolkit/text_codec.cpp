#include "toolkit/text_codec.h"

#include "platform/text/code_page.h"

namespace tandrel {
namespace {

bool stays_in_local(int byte) {
    return byte == '*' || (byte >= ',' && byte <= ':') || (byte >= '@' && byte <= 'Z') ||
           byte == '_' || (byte >= 'a' && byte <= 'z');
}

bool stays_in_utf8(int byte) {
    return byte >= '!' && byte <= 'z';
}

Text percent_encode(std::string_view bytes, bool (*stays)(int byte)) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (stays(byte)) {
            encoded += c;
        } else {
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return Text::from_gbk(encoded);
}

}  // namespace

Text url_encode(const Text& text, bool utf8_mode) {
    return utf8_mode ? url_encode_utf8(text) : url_encode_local(text);
}

Text url_encode_local(const Text& text) {
    return percent_encode(text.gbk(), stays_in_local);
}

Text url_encode_utf8(const Text& text) {
    return percent_encode(text_to_utf8_bytes(text).view(), stays_in_utf8);
}

ByteSet text_to_utf8_bytes(const Text& text) {
    return utf16_to_utf8_bytes(text_to_utf16_bytes(text));
}

ByteSet text_to_utf16_bytes(const Text& text, bool with_terminator) {
    const auto convert = [&](char* buffer, int capacity) {
        return MultiByteToWideChar(ansi_code_page, 0, text.gbk().data(), text_len(text), buffer,
                                   capacity);
    };
    const int units = convert(nullptr, 0);
    ByteSet buffer = blank_bytes(2 * units);
    convert(buffer.writable_data(), units);
    return with_terminator ? bytes_concat(buffer, blank_bytes(2)) : buffer;
}

ByteSet utf16_to_utf8_bytes(const ByteSet& bytes) {
    const auto convert = [&](char* buffer, int capacity) {
        return WideCharToMultiByte(utf8_code_page, 0, bytes.view().data(), bytes_len(bytes) / 2,
                                   buffer, capacity, nullptr, nullptr);
    };
    const int size = convert(nullptr, 0);
    ByteSet buffer = blank_bytes(size);
    convert(buffer.writable_data(), size);
    return buffer;
}

}  // namespace tandrel
