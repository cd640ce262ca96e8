#include "toolkit/text_codec.h"

#include "tests/support/printing.h"

namespace tandrel {
namespace {

using namespace std::string_literals;

TEST(UrlEncode, EachModeLeavesItsOwnSetOfAsciiUnchanged) {
    const std::string both =
        "*,-./0123456789:@ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
    const std::string utf8_only = "!\"#$%&'()+;<=>?[\\]^`";
    for (int byte = 1; byte < 0x80; ++byte) {
        const Text text = char_from_code(byte);
        char percent_form[4];
        std::snprintf(percent_form, sizeof percent_form, "%%%02X", byte);
        const auto expected = [&](const std::string& unchanged) {
            return unchanged.find(text.gbk()) != std::string::npos ? text
                                                                   : Text::from_utf8(percent_form);
        };
        EXPECT_EQ(url_encode(text), expected(both));
        EXPECT_EQ(url_encode(text, true), expected(both + utf8_only));
    }
}

TEST(UrlEncode, EncodesOtherCharactersByteByByte) {
    const struct {
        const char* why;
        Text text;
        std::string local, utf8;
    } cases[] = {
        {"nothing", {}, "", ""},
        {"Chinese", "中 a"_text, "%D6%D0%20a", "%E4%B8%AD%20a"},
        {"a second byte is judged by itself", "丂"_text, "%81@", "%E4%B8%82"},
        {"the one-byte euro sign", "€a"_text, "%80a", "%E2%82%ACa"},
        {"a lead byte at the end", Text::from_gbk("a\xD6"), "a%D6", "a%EF%BF%BD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(url_encode_local(c.text).utf8(), c.local) << c.why;
        EXPECT_EQ(url_encode_utf8(c.text).utf8(), c.utf8) << c.why;
    }
}

TEST(TextCodec, AddsATerminatorOnlyWhenAsked) {
    EXPECT_EQ(text_to_utf16_bytes("A中"_text), ByteSet("A\0\x2D\x4E"s));
    EXPECT_EQ(text_to_utf16_bytes("A"_text, true), ByteSet("A\0\0\0"s));
    EXPECT_EQ(text_to_utf16_bytes({}), ByteSet());
    EXPECT_EQ(text_to_utf16_bytes({}, true), ByteSet("\0\0"s));
    EXPECT_EQ(text_to_utf8_bytes("A中"_text), ByteSet("A中"));
}

TEST(TextCodec, Utf16KeepsZerosAndPairsAndIgnoresAnOddByte) {
    EXPECT_EQ(utf16_to_utf8_bytes(ByteSet("\0\0\x3D\xD8\x00\xDEx"s)), ByteSet("\0😀"s));
    EXPECT_EQ(utf16_to_utf8_bytes(ByteSet("x")), ByteSet());
}

}  // namespace
}  // namespace tandrel
