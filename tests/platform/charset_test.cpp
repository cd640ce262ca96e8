/*
 * Checks the conversions between UTF-16, UTF-8, GBK and the character sets a document may name,
 * and the Windows-style calls for code pages. Invalid input is replaced rather than refused, and
 * the rule that matters most is that a broken character does not take the markup behind it along.
 * An unknown character set, in contrast, yields no text at all.
 */
#include "platform/text/charset.h"

#include <random>

#include "platform/text/code_page.h"
#include "tests/support/printing.h"

namespace tandrel {
namespace {

using namespace std::string_literals;

TEST(Charset, ReplacesWhatIsInvalidAndKeepsTheMarkupBehindIt) {
    const struct {
        const char* why;
        const char* charset;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"a byte-order mark", "utf-8", "\xEF\xBB\xBF<", u"<"},
        {"a character cut short", "UTF-8", "\xE4\xB8<", u"\uFFFD<"},
        {"the same at the end", "UTF-8", "<\xE4\xB8", u"<\uFFFD"},
        {"stray bytes", "UTF-8", "\x80\xFF<中", u"\uFFFD\uFFFD<中"},
        {"a lead byte before markup", "GBK", "\xD6<\xD6\xD0\xD6", u"\uFFFD<中\uFFFD"},
        {"GB2312 stands for GBK", "gb2312", "\x81\x40", u"丂"},
        {"a lone surrogate", "UTF-16LE", "\x00\xD8<\0"s, u"\uFFFD<"},
        {"the same by another name", "ucs-2", "\x00\xD8<\0"s, u"\uFFFD<"},
        {"a single-byte set", "ISO-8859-1", "\xE9", u"é"},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_document(c.charset, c.bytes), c.text) << c.why;
}

TEST(Charset, RefusesUnknownNames) {
    for (const char* charset : {"klingon", "", "UTF-8//IGNORE"}) {
        EXPECT_EQ(decode_document(charset, "a"), std::nullopt) << charset;
    }
}

TEST(Charset, WhatGbkLacksBecomesOneQuestionMark) {
    // A surrogate pair counts as one character: 한, 😀, U+E0067 and the lone 0xD800 give four
    // question marks for six UTF-16 units.
    EXPECT_EQ(utf16_to_gbk(u"한😀\U000E0067\xD800中"), "????\xD6\xD0");
}

TEST(Charset, LongTextsSurviveAtEveryAlignment) {
    std::u16string text;
    for (int i = 0; i < 500; ++i) text += u"中€a";
    // Each pass puts one more unit in front, so that characters of two and three bytes fall across
    // different offsets of whatever buffer the conversion uses.
    for (int shift = 0; shift < 8; ++shift, text.insert(0, u"x")) {
        EXPECT_EQ(gbk_to_utf16(utf16_to_gbk(text)), text);
        EXPECT_EQ(utf8_to_utf16(utf16_to_utf8(text + u"😀" + text)), text + u"😀" + text);
    }
}

TEST(Charset, NoGarbageSwallowsAnAngleBracket) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    std::string bytes(20'000, '\0');
    for (char& byte : bytes) byte = random() % 4 == 0 ? '<' : static_cast<char>(random());
    const auto brackets = std::ranges::count(bytes, '<');
    // '<' is not a valid second byte in GBK nor a continuation byte in UTF-8, so the count must
    // survive both decoders.
    EXPECT_EQ(std::ranges::count(gbk_to_utf16(bytes), u'<'), brackets);
    EXPECT_EQ(std::ranges::count(utf16_to_gbk(utf8_to_utf16(bytes)), '<'), brackets);
}

TEST(CodePage, SizesThenConvertsAndNeverOverruns) {
    std::string buffer = "......";
    // A capacity of 0 asks for the size and writes nothing. Capacities count UTF-16 units here,
    // not bytes: 'A' and 中 need 2.
    EXPECT_EQ(MultiByteToWideChar(ansi_code_page, 0, "A\xD6\xD0", 3, nullptr, 0), 2);
    EXPECT_EQ(MultiByteToWideChar(ansi_code_page, 0, "A\xD6\xD0", 3, buffer.data(), 1), 0);
    EXPECT_EQ(buffer, "......");
    EXPECT_EQ(MultiByteToWideChar(ansi_code_page, 0, "A\xD6\xD0", 3, buffer.data(), 2), 2);
    // Two units fill four bytes, low byte first (中 is U+4E2D). The two dots behind them show that
    // nothing more was written.
    EXPECT_EQ(buffer, "A\0\x2D\x4E.."s);

    const auto narrow = [&](unsigned code_page, int count, int capacity) {
        return WideCharToMultiByte(code_page, 0, "\x2D\x4E", count, buffer.data(), capacity,
                                   nullptr, nullptr);
    };
    EXPECT_EQ(narrow(ansi_code_page, 1, 0), 2);
    EXPECT_EQ(narrow(utf8_code_page, 1, 2), 0);
    EXPECT_EQ(narrow(utf8_code_page, 0, 6), 0);
    EXPECT_EQ(narrow(1252, 1, 6), 0);
    EXPECT_EQ(narrow(utf8_code_page, 1, 6), 3);
    // The three UTF-8 bytes replace the first three of the buffer. The 0x4E left from the earlier
    // conversion proves that no terminator follows them.
    EXPECT_EQ(buffer, "中\x4E..");
}

}  // namespace
}  // namespace tandrel
