/*
 * Pins down how texts, held as GBK bytes, are cut, searched, changed and compared, and that byte
 * sets copy by value. Positions count bytes from 1, and searches report -1 when nothing is found.
 * Many cases use two-byte characters whose second byte equals an ASCII character, because a search
 * or case change that works byte by byte would go wrong there. Others pass extreme positions,
 * which must neither overflow nor reach outside the text.
 */
#include "platform/text/text.h"

#include <climits>

#include "tests/support/printing.h"

namespace tandrel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// In GBK 丂 is 81 40, whose second byte is "@", and 丄 is 81 41, whose second byte is "A".

TEST(Text, HoldsGbkUpToTheFirstZero) {
    // The euro sign is the single byte 80 here, whereas the other characters outside ASCII take
    // two bytes.
    EXPECT_EQ("你好€"_text.gbk(), "\xC4\xE3\xBA\xC3\x80");
    EXPECT_EQ(Text::from_gbk("\xC4\xE3\x80").utf8(), "你€");
    EXPECT_EQ(Text::from_utf8("a\0b"s), "a"_text);
    EXPECT_EQ(to_text(ByteSet("AB\0C"s)), "AB"_text);
    EXPECT_EQ(char_from_code(0), Text());
}

TEST(Text, SlicesCountBytesAndTakeAnyPosition) {
    const Text text = "ab中"_text;
    // The text is 61 62 D6 D0, so three bytes from the left cut 中 in half. Slicing does not round
    // to whole characters.
    EXPECT_EQ(text_left(text, 3).gbk(), "ab\xD6");
    EXPECT_EQ(text_right(text, 3), "b中"_text);
    // Adding this count to the start would overflow an int, so the length has to be limited by
    // what is left of the text.
    EXPECT_EQ(text_mid(text, 2, INT_MAX), "b中"_text);
    EXPECT_EQ(text_left(text, INT_MAX), text);
    EXPECT_EQ(text_right(text, INT_MAX), text);
    for (const int below_one : {0, -1, INT_MIN}) {
        EXPECT_EQ(text_left(text, below_one), Text());
        EXPECT_EQ(text_right(text, below_one), Text());
        EXPECT_EQ(text_mid(text, below_one, 3), Text());
        EXPECT_EQ(char_code_at(text, below_one), 0);
        EXPECT_EQ(text_repeat(below_one, text), Text());
        EXPECT_EQ(blank_bytes(below_one), ByteSet());
    }
    EXPECT_EQ(text_mid(text, 5, 1), Text());
    // Codes are those of a signed char, so the byte D6 gives 214 - 256 = -42.
    EXPECT_EQ(char_code_at(text, 3), 0xD6 - 256);
    EXPECT_EQ(char_code_at(text, 5), 0);
    EXPECT_EQ(text_repeat(2, text), "ab中ab中"_text);
}

TEST(Text, Finds) {
    // In "丂A@A", which is 81 40 41 40 41, the bytes of "@A" first occur at 2, but that 40 ends a
    // character, so the answer is 4. "[" and "{" differ by the same bit as a capital and its small
    // letter, yet they must not match. An empty sought text is found at 1, whatever the start, as
    // long as the start is within the text.
    const struct {
        const char* why;
        Text text, sought;
        int start;
        bool ignore_case;
        int position;
    } cases[] = {
        {"first from the start on", "abab"_text, "ab"_text, 2, false, 3},
        {"a start below 1 is 1", "abab"_text, "ab"_text, INT_MIN, false, 1},
        {"a start beyond the text", "ab"_text, "b"_text, INT_MAX, false, -1},
        {"exact case", "aB"_text, "b"_text, 1, false, -1},
        {"any case", "aB"_text, "b"_text, 1, true, 2},
        {"only letters have a case", "["_text, "{"_text, 1, true, -1},
        {"not on a second byte", "丂A@A"_text, "@A"_text, 1, false, 4},
        {"the euro sign is one byte", "€中文</div>"_text, "</div>"_text, 1, false, 6},
        {"a lead byte at the end", Text::from_gbk("a\x81"), "b"_text, 1, false, -1},
        {"nothing is found at 1", "abc"_text, {}, 3, false, 1},
        {"but not behind the end", "abc"_text, {}, 4, false, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_find(c.text, c.sought, c.start, c.ignore_case), c.position) << c.why;
    }
}

TEST(Text, FindsLast) {
    const struct {
        const char* why;
        Text text, sought;
        // The position that a match must lie wholly before; without a value the whole text is
        // searched. In "abab" the last "ab" covers 3 and 4, so an end of 4 leaves the match at 1.
        std::optional<int> end;
        int position;
    } cases[] = {
        {"in the whole text", "abab"_text, "ab"_text, {}, 3},
        {"wholly before the end", "abab"_text, "ab"_text, 4, 1},
        {"an end beyond the text", "abab"_text, "ab"_text, INT_MAX, 3},
        {"an end below 1", "abab"_text, "a"_text, INT_MIN, -1},
        {"occurrences may overlap", "aaa"_text, "aa"_text, {}, 2},
        {"not on a second byte", "@丂"_text, "@"_text, {}, 1},
        {"nothing is found at 1", "abc"_text, {}, 2, 1},
        {"but not before the start", "abc"_text, {}, 1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_find_last(c.text, c.sought, c.end), c.position) << c.why;
    }
}

TEST(Text, Replaces) {
    // Matches are taken from left to right without overlap, and the result is not searched again:
    // two pairs become "a" each and the fifth "a" stays.
    EXPECT_EQ(text_replace("aaaaa"_text, "aa"_text, "a"_text), "aaa"_text);
    // The start is a byte position and the count limits the replacements. From 2 on, the letters
    // at 3 and 5 are replaced, and the text before the start is kept.
    EXPECT_EQ(text_replace("a-a-a-a"_text, "a"_text, "bb"_text, 2, 2), "a-bb-bb-a"_text);
    // The second byte of 丄 is "A", which must survive even when case is ignored.
    EXPECT_EQ(text_replace("aA丄€A"_text, "a"_text, "-"_text, 1, {}, false), "--丄€-"_text);
    EXPECT_EQ(text_replace("aA"_text, "a"_text, "-"_text), "-A"_text);
    EXPECT_EQ(text_replace("a"_text, {}, "-"_text), "a"_text);
    EXPECT_EQ(text_replace("a"_text, "a"_text, "-"_text, INT_MAX), "a"_text);
    EXPECT_EQ(text_replace("a"_text, "a"_text, "-"_text, 1, 0), "a"_text);
}

TEST(Text, SplitKeepsEmptyPiecesButTheLast) {
    // The "@" inside 丂 does not split. The separators at the front and in the middle leave empty
    // pieces, but the one at the end adds none.
    EXPECT_THAT(text_split("@a@@丂€@"_text, "@"_text),
                ElementsAre(Text(), "a"_text, Text(), "丂€"_text));
    // With a limit the remaining text is dropped and not joined to the last piece.
    EXPECT_THAT(text_split("a;b;c"_text, ";"_text, 2), ElementsAre("a"_text, "b"_text));
    EXPECT_THAT(text_split({}, ";"_text), ElementsAre());
}

TEST(Text, TrimsOnlySpaces) {
    // The full-width space is trimmed like the plain one, but a tab or line feed stops the
    // trimming.
    EXPECT_EQ(text_trim(" \u3000 \ta b\n\u3000 "_text), "\ta b\n"_text);
    EXPECT_EQ(text_trim_leading("\u3000 a "_text), "a "_text);
    EXPECT_EQ(text_trim("  "_text), Text());
    // The last two bytes look like a full-width space, but the first of them ends a character.
    EXPECT_EQ(text_trim(Text::from_gbk("\xB0\xA1\xA1")).gbk(), "\xB0\xA1\xA1");
}

TEST(Text, HexHasCapitalsAndNoLeadingZeros) {
    EXPECT_EQ(hex_text(10), "A"_text);
    EXPECT_EQ(hex_text(0x1FF), "1FF"_text);
}

TEST(Text, CaseLeavesTwoByteCharactersAlone) {
    EXPECT_EQ(text_to_lower("A丄€B"_text), "a丄€b"_text);
    // A lead byte without a partner stays as it is, and so does the "a" that is a second byte. The
    // literals are split because "\x81a" would be read as one longer hex escape.
    EXPECT_EQ(text_to_upper(Text::from_gbk("a\x81"
                                           "a"
                                           "z\x81"))
                  .gbk(),
              "A\x81"
              "a"
              "Z\x81");
    EXPECT_EQ(text_compare("a丄"_text, "A丄"_text, false), 0);
    EXPECT_NE(text_compare("a"_text, "A"_text, true), 0);
    // These are 81 41 and 81 61, which would be equal if case were ignored byte by byte.
    EXPECT_NE(text_compare("丄"_text,
                           Text::from_gbk("\x81"
                                          "a"),
                           false),
              0);
}

TEST(ByteSet, WritingLeavesCopiesAlone) {
    ByteSet bytes("abc");
    const ByteSet copy = bytes;
    // The copy may share its bytes with the original until this call, so asking for writable data
    // must leave the original with bytes of its own.
    bytes.writable_data()[0] = 'x';
    EXPECT_EQ(bytes_concat(bytes, blank_bytes(1), copy), ByteSet("xbc\0abc"s));
}

}  // namespace
}  // namespace tandrel
