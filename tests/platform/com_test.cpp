/*
 * Checks the COM layer: how a member call is tried, how arguments and results are converted, and
 * how errors are reported. A Recorder plays the object in many tests, returning prepared results
 * and noting the calls that reach it. The member operations do not throw here but leave a message
 * that com_last_error_text() returns, so the order of calls matters: the next member operation on
 * the same thread replaces it.
 */
#include <thread>

#include "platform/com/apartment.h"
#include "platform/com/calls.h"
#include "platform/com/member_table.h"
#include "tests/support/printing.h"
#include "tests/support/recorder.h"

namespace tandrel {
namespace {

using namespace std::string_literals;

Text last_error() {
    return com_last_error_text({});
}

TEST(Com, EachFamilyFallsBackInItsOwnOrder) {
    const auto object = std::make_shared<Recorder>();
    // With every form missing, each operation runs through its whole list of fallbacks and the
    // recorder shows the order.
    for (const char* member : {"M", "get M", "put M", "put_reference M"}) {
        object->results[member] = ComError::no_such_member;
    }
    com_get_text(object, "M"_text);
    EXPECT_EQ(object->take_calls(), (Calls{"get M()", "M()"}));
    EXPECT_FALSE(com_set(object, "M"_text, {1}));
    EXPECT_EQ(object->take_calls(), (Calls{"put M(1)", "put_reference M(1)", "M(1)"}));
    com_call(object, "M"_text);
    EXPECT_EQ(object->take_calls(), (Calls{"M()", "get M()", "put M()", "put_reference M()"}));
    EXPECT_EQ(last_error(), "未找到指定属性或方法"_text);

    // Falling back after a real failure could carry out the member's effect twice, so only a
    // missing member leads to the next form.
    object->results["M"] = ComError::member_failed;
    com_call(object, "M"_text);
    EXPECT_EQ(object->take_calls(), Calls{"M()"}) << "a member that fails is not a missing one";
}

TEST(Com, PassesArguments) {
    const auto object = std::make_shared<Recorder>();
    com_call(object, "M"_text,
             {"中"_text, std::nullopt, 7, true, Variant(ByteSet("ab")), std::nullopt});
    // An omitted argument in the middle keeps its place as "missing", because the later ones
    // depend on their position. Omitted ones at the end are dropped.
    EXPECT_EQ(object->take_calls(), Calls{R"(M("中", missing, 7, true, bytes "ab"))"});

    // Bytes are accepted inside a Variant, as above, but not bare. The call is refused before it
    // reaches the object.
    com_call(object, "M"_text, {ByteSet("ab")});
    EXPECT_EQ(object->take_calls(), Calls{});
    EXPECT_EQ(last_error(), "参数数据类型错误"_text);
}

TEST(Com, ConvertsResults) {
    const auto object = std::make_shared<Recorder>();
    object->results = {{"get Text", {u"中한\0lost"s}},
                       {"get Digits", {u"12.5"s}},
                       {"get Bytes", {ByteSet("ab")}},
                       {"One", {1}}};
    // 한 is not in GBK and becomes '?', and the text ends at the NUL, so "lost" is dropped.
    EXPECT_EQ(com_get_text(object, "Text"_text), "中?"_text);
    EXPECT_EQ(com_get_number(object, "Digits"_text), 12.5);
    EXPECT_TRUE(com_call_bool(object, "One"_text));
    // The call itself succeeds, but bytes are no number: the caller gets 0 and can tell it from a
    // real 0 by the error text alone.
    EXPECT_EQ(com_get_number(object, "Bytes"_text), 0);
    EXPECT_EQ(last_error(), "执行成功，但返回值类型不匹配"_text);

    // A whole number is written without exponent or decimal point, which keeps a time stamp in
    // milliseconds readable as digits.
    EXPECT_EQ(variant_to_text(1700000000000.0), "1700000000000"_text);
    EXPECT_EQ(variant_to_text(-1.5), "-1.5"_text);
    EXPECT_EQ(variant_to_text(object), Text());
    // A string turns into its raw UTF-16 bytes, low byte first.
    EXPECT_EQ(variant_to_bytes(u"A"s), ByteSet("A\0"s));
    EXPECT_EQ(variant_to_bytes(7), ByteSet());

    Variant variant;
    EXPECT_TRUE(variant_assign(variant, "中"_text));
    EXPECT_EQ(variant, Variant(u"中"s));
    variant_clear(variant);
    EXPECT_EQ(variant, Variant());
}

TEST(Com, LastErrorAndInitialisationsBelongToTheThread) {
    CoInitialize(nullptr);
    com_call({}, "M"_text);
    std::thread([] {
        EXPECT_EQ(last_error(), Text());
        // One call too many leaves the count of this thread at 0 and does not touch the 1 held by
        // the main thread.
        CoUninitialize();
        EXPECT_EQ(com_initialization_count(), 0);
    }).join();
    EXPECT_EQ(com_initialization_count(), 1);
    CoUninitialize();

    ComObject object;
    EXPECT_TRUE(com_create(object, "ADODB.Stream"_text));
    EXPECT_EQ(last_error(), "对象为空"_text) << "only member operations change it";
    com_call(object, "Open"_text);
    EXPECT_EQ(last_error(), Text());

    const auto failing = std::make_shared<Recorder>();
    failing->results["M"] = ComError::other;
    com_call(failing, "M"_text);
    EXPECT_EQ(last_error(), "其他原因调用失败"_text);
}

TEST(Com, FailedCreationLeavesTheVariableAlone) {
    const ComObject held = std::make_shared<Recorder>();
    ComObject object = held;
    const ScopedClass broken("ScriptControl"_text, nullptr);
    EXPECT_FALSE(com_create(object, "ScriptControl"_text));
    EXPECT_FALSE(com_create(object, "No.Such.Class"_text));
    EXPECT_EQ(object, held);
}

// A minimal object built on a member table. Its optional second parameter shows what an omitted
// argument turns into: add(1) gives 1 + 100 = 101.
struct Adder final : Automation {
    ComResult invoke(std::string_view name, MemberKind kind,
                     std::span<const ComArgument> arguments) override {
        static const Member<Adder> members[] = {{"Add", MemberKind::method, &Adder::add}};
        return invoke_member(*this, members, name, kind, arguments);
    }
    ComResult add(int a, std::optional<int> b) { return {a + b.value_or(100)}; }
};

TEST(Com, MemberTableChecksArguments) {
    const auto add = [adder = std::make_shared<Adder>()](ComArguments arguments) {
        // The name in odd case checks that members are found regardless of case. Sum and error
        // text are joined, so a result such as "3" also proves that the error was empty, and an
        // error alone that there was no sum.
        const Text sum = com_call_text(adder, "aDD"_text, arguments);
        return text_concat(sum, last_error()).utf8();
    };
    EXPECT_EQ(add({1, "2"_text}), "3");
    EXPECT_EQ(add({1}), "101");
    EXPECT_EQ(add({}), "参数数目错误");
    EXPECT_EQ(add({1, 2, 3}), "提供了过多的参数");
    EXPECT_EQ(add({std::nullopt, 2}), "必需的参数数据被省略");
    EXPECT_EQ(add({"one"_text}), "类型不匹配");
    // 1e10 is a number but does not fit into an int, so it is refused rather than cut down.
    EXPECT_EQ(add({Variant(1e10)}), "类型不匹配");
}

}  // namespace
}  // namespace tandrel
