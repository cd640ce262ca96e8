#include "platform/text/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "platform/text/ascii.h"
#include "platform/text/charset.h"

namespace tandrel {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr int no_limit = std::numeric_limits<int>::max();

std::size_t to_count(int count) {
    return static_cast<std::size_t>(std::max(count, 0));
}

std::size_t to_offset(int position) {
    return static_cast<std::size_t>(std::max(position, 1) - 1);
}

int to_position(std::size_t offset) {
    return offset == npos ? not_found : static_cast<int>(offset + 1);
}

/// The size of the character that begins with this byte. 0x80 is the one-byte euro sign.
std::size_t char_size(char first_byte) {
    return static_cast<unsigned char>(first_byte) > 0x80 ? 2 : 1;
}

/// The offset of the first occurrence from the character at `from` on. `sought` is not empty.
std::size_t search(std::string_view text, std::string_view sought, std::size_t from,
                   bool ignore_case) {
    for (std::size_t at = from; at + sought.size() <= text.size(); at += char_size(text[at])) {
        const std::string_view rest = text.substr(at);
        if (ignore_case ? ascii::starts_ignoring_case(rest, sought) : rest.starts_with(sought)) {
            return at;
        }
    }
    return npos;
}

/// The size of the space that `rest` begins with, or 0.
std::size_t blank_size(std::string_view rest) {
    static const Text full_width_space = "\u3000"_text;
    if (rest.starts_with(' ')) return 1;
    return rest.starts_with(full_width_space.gbk()) ? 2 : 0;
}

Text change_case(const Text& text, char (*change)(char)) {
    std::string bytes(text.gbk());
    for (std::size_t at = 0; at < bytes.size(); at += char_size(bytes[at])) {
        bytes[at] = change(bytes[at]);
    }
    return Text::from_gbk(bytes);
}

}  // namespace

Text::Text(std::string gbk) : bytes_(std::move(gbk)) {
    bytes_.resize(std::min(bytes_.find('\0'), bytes_.size()));
}

Text Text::from_gbk(std::string_view gbk) {
    return Text(std::string(gbk));
}

Text Text::from_utf8(std::string_view utf8) {
    return Text(utf8_to_gbk(utf8));
}

Text Text::from_utf16(std::u16string_view units) {
    return Text(utf16_to_gbk(units));
}

std::string Text::utf8() const {
    return utf16_to_utf8(utf16());
}

std::u16string Text::utf16() const {
    return gbk_to_utf16(bytes_);
}

Text& Text::operator+=(const Text& more) {
    bytes_ += more.bytes_;
    return *this;
}

Text operator""_text(const char* utf8, std::size_t size) {
    return Text::from_utf8({utf8, size});
}

int text_len(const Text& text) {
    return static_cast<int>(text.gbk().size());
}

Text text_left(const Text& text, int count) {
    return text_mid(text, 1, count);
}

Text text_right(const Text& text, int count) {
    const int taken = std::clamp(count, 0, text_len(text));
    return text_mid(text, text_len(text) - taken + 1, taken);
}

Text text_mid(const Text& text, int start, int count) {
    if (start < 1 || start > text_len(text)) return {};
    return Text::from_gbk(text.gbk().substr(to_offset(start), to_count(count)));
}

Text char_from_code(int code) {
    const char byte = static_cast<char>(code);
    return Text::from_gbk({&byte, 1});
}

int char_code_at(const Text& text, int position) {
    if (position < 1 || position > text_len(text)) return 0;
    return static_cast<signed char>(text.gbk()[to_offset(position)]);
}

int text_find(const Text& text, const Text& sought, int start, bool ignore_case) {
    if (sought.empty()) return to_offset(start) < text.gbk().size() ? 1 : not_found;
    return to_position(search(text.gbk(), sought.gbk(), to_offset(start), ignore_case));
}

int text_find_last(const Text& text, const Text& sought, std::optional<int> end, bool ignore_case) {
    const std::string_view front = text.gbk().substr(0, to_offset(end.value_or(no_limit)));
    if (sought.empty()) return front.empty() ? not_found : 1;
    std::size_t last = npos;
    for (std::size_t at = 0; (at = search(front, sought.gbk(), at, ignore_case)) != npos;
         at += char_size(front[at])) {
        last = at;
    }
    return to_position(last);
}

Text text_replace(const Text& text, const Text& sought, const Text& replacement, int start,
                  std::optional<int> count, bool case_sensitive) {
    if (sought.empty() || start > text_len(text)) return text;
    const std::string_view bytes = text.gbk();
    std::size_t from = to_offset(start);
    std::string result(bytes.substr(0, from));
    for (int left = count.value_or(no_limit); left > 0; --left) {
        const std::size_t at = search(bytes, sought.gbk(), from, !case_sensitive);
        if (at == npos) break;
        result.append(bytes.substr(from, at - from)).append(replacement.gbk());
        from = at + sought.gbk().size();
    }
    return Text::from_gbk(result.append(bytes.substr(from)));
}

std::vector<Text> text_split(const Text& text, const Text& separator,
                             std::optional<int> max_pieces) {
    std::vector<Text> pieces;
    std::string_view rest = text.gbk();
    while (!rest.empty() && pieces.size() < to_count(max_pieces.value_or(no_limit))) {
        const std::size_t at = separator.empty() ? npos : search(rest, separator.gbk(), 0, false);
        pieces.push_back(Text::from_gbk(rest.substr(0, at)));
        rest.remove_prefix(at == npos ? rest.size() : at + separator.gbk().size());
    }
    return pieces;
}

Text text_trim_leading(const Text& text) {
    std::string_view rest = text.gbk();
    while (const std::size_t size = blank_size(rest)) rest.remove_prefix(size);
    return Text::from_gbk(rest);
}

Text text_trim(const Text& text) {
    // Only a scan from the front can tell where the last characters begin.
    const Text front_trimmed = text_trim_leading(text);
    const std::string_view bytes = front_trimmed.gbk();
    std::size_t end = 0;
    for (std::size_t at = 0; at < bytes.size(); at += char_size(bytes[at])) {
        if (blank_size(bytes.substr(at)) == 0) end = at + char_size(bytes[at]);
    }
    return Text::from_gbk(bytes.substr(0, end));
}

Text text_to_upper(const Text& text) {
    return change_case(text, ascii::to_upper);
}

Text text_to_lower(const Text& text) {
    return change_case(text, ascii::to_lower);
}

bool text_starts_with(const Text& text, const Text& prefix) {
    return text.gbk().starts_with(prefix.gbk());
}

bool text_equals(const Text& a, const Text& b) {
    return a == b;
}

int text_compare(const Text& a, const Text& b, bool case_sensitive) {
    if (case_sensitive) return a.gbk().compare(b.gbk());
    return text_to_lower(a).gbk().compare(text_to_lower(b).gbk());
}

Text text_repeat(int count, const Text& text) {
    Text result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

Text hex_text(int value) {
    std::array<char, 8> digits{};
    char* end = std::to_chars(digits.begin(), digits.end(), static_cast<unsigned>(value), 16).ptr;
    return text_to_upper(Text::from_gbk({digits.data(), end}));
}

}  // namespace tandrel
