/*
 * Checks a stream's byte and text modes through its automation members. The first test writes
 * bytes and reads them back as text, and the second walks through states in which members must be
 * refused. Both depend on the order of their calls, because reads and writes move the position
 * that later calls start from.
 */
#include "platform/objects/stream.h"

#include "platform/com/calls.h"
#include "tests/support/printing.h"

namespace tandrel {
namespace {

TEST(Stream, WritesAtThePositionAndDecodesFromIt) {
    const ComObject stream = make_stream();
    com_set(stream, "Type"_text, {1});
    com_call(stream, "Open"_text);
    com_call(stream, "Write"_text, {Variant(ByteSet("abcd"))});
    // Position counts from 0, so this write replaces the "d" and extends the stream to "abc" and
    // A4 A4. Those two bytes are 中 in Big5, and reading from position 1 gives "bc中".
    com_set(stream, "Position"_text, {3});
    com_call(stream, "Write"_text, {Variant(ByteSet("\xA4\xA4"))});
    com_set(stream, "Position"_text, {0});
    com_set(stream, "Type"_text, {2});
    com_set(stream, "Charset"_text, {"Big5"_text});
    com_set(stream, "Position"_text, {1});
    EXPECT_EQ(com_call_text(stream, "ReadText"_text), "bc中"_text);
    EXPECT_EQ(com_call_text(stream, "ReadText"_text), Text());
}

TEST(Stream, RefusesWhatItsStateDoesNotAllow) {
    const ComObject stream = make_stream_over(ByteSet("abc"));
    // Properties are set through a plain call here too, and success is judged by the last error
    // alone.
    const auto works = [&](const Text& member, ComArguments arguments = {}) {
        com_call(stream, member, arguments);
        return com_last_error_text(stream).empty();
    };
    EXPECT_FALSE(works("Write"_text, {Variant(ByteSet("x"))})) << "read only";
    EXPECT_FALSE(works("ReadText"_text)) << "of type bytes";
    EXPECT_FALSE(works("Mode"_text, {3})) << "open";
    // The stream holds three bytes, so 4 lies beyond its end.
    EXPECT_FALSE(works("Position"_text, {4}));
    EXPECT_FALSE(works("Position"_text, {-1}));
    EXPECT_EQ(com_call_variant(stream, "Read"_text, {2}), Variant(ByteSet("ab")));
    // The read above left the position at 2. The same change succeeds below once the position is
    // back at 0.
    EXPECT_FALSE(works("Type"_text, {2})) << "not at the start";

    EXPECT_TRUE(works("Position"_text, {0}));
    EXPECT_TRUE(works("Type"_text, {2}));
    EXPECT_FALSE(works("Charset"_text, {"klingon"_text}));
    EXPECT_FALSE(works("ReadText"_text));
    EXPECT_TRUE(works("Close"_text));
    EXPECT_FALSE(works("Close"_text));
}

}  // namespace
}  // namespace tandrel
