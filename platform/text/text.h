#pragma once

// Text and its operations. Positions are 1-based and count bytes. Searching, replacing, splitting,
// trimming and case conversion step character by character: a byte from 0x81 up leads a two-byte
// character, and no match begins on the second byte of one. Only ASCII letters have a case.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

/// A byte string in GBK. It ends before the first zero of whatever it is made from, and a
/// character that GBK lacks becomes "?". Every way in and out names its encoding.
class Text {
public:
    Text() = default;
    static Text from_gbk(std::string_view gbk);
    static Text from_utf8(std::string_view utf8);
    static Text from_utf16(std::u16string_view units);

    std::string_view gbk() const { return bytes_; }
    std::string utf8() const;
    std::u16string utf16() const;

    bool empty() const { return bytes_.empty(); }
    Text& operator+=(const Text& more);
    bool operator==(const Text&) const = default;

private:
    explicit Text(std::string gbk);

    std::string bytes_;
};

/// Converts a literal from the UTF-8 of the source file: "配对"_text.
Text operator""_text(const char* utf8, std::size_t size);

/// What a search returns when it finds nothing.
inline constexpr int not_found = -1;

int text_len(const Text& text);

/// The first or last `count` bytes, or as many as there are. May split a character.
Text text_left(const Text& text, int count);
Text text_right(const Text& text, int count);
/// At most `count` bytes from `start` on; empty when `start` lies outside the text.
Text text_mid(const Text& text, int start, int count);

/// The text of one byte; empty for 0.
Text char_from_code(int code);
/// The byte at `position`, from -128 to 127; 0 outside the text.
int char_code_at(const Text& text, int position = 1);

/// The first occurrence at or after `start`. An empty `sought` is found at 1 if any byte is left.
int text_find(const Text& text, const Text& sought, int start = 1, bool ignore_case = false);
/// The last occurrence wholly before `end`. An empty `sought` is found at 1 if any byte is there.
int text_find_last(const Text& text, const Text& sought, std::optional<int> end = {},
                   bool ignore_case = false);

/// Replaces up to `count` non-overlapping occurrences, left to right from `start` on.
Text text_replace(const Text& text, const Text& sought, const Text& replacement, int start = 1,
                  std::optional<int> count = {}, bool case_sensitive = true);

/// The pieces between separators, at most `max_pieces` of them. Empty pieces are kept, except
/// behind the last separator.
std::vector<Text> text_split(const Text& text, const Text& separator,
                             std::optional<int> max_pieces = {});

/// Removes spaces, ASCII and full-width, from the front or from both ends.
Text text_trim_leading(const Text& text);
Text text_trim(const Text& text);

Text text_to_upper(const Text& text);
Text text_to_lower(const Text& text);

bool text_starts_with(const Text& text, const Text& prefix);
bool text_equals(const Text& a, const Text& b);
/// 0 when the texts are equal, else negative or positive by their byte order.
int text_compare(const Text& a, const Text& b, bool case_sensitive);

template <class... More>
Text text_concat(Text first, const More&... more) {
    ((first += more), ...);
    return first;
}

Text text_repeat(int count, const Text& text);

/// Upper-case hexadecimal digits without leading zeros.
Text hex_text(int value);

}  // namespace tandrel
