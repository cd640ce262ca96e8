/*
 * Drives one script host through a fixed sequence of calls, in which each step relies on the state
 * left by those before it. A language must be set before code is added, and code must be added
 * before its functions can be run.
 */
#include "platform/objects/script_host.h"

#include "platform/com/calls.h"
#include "tests/support/printing.h"

namespace tandrel {
namespace {

TEST(ScriptHost, EvaluatesCodeAndSurvivesItsErrors) {
    const ComObject host = make_script_host();
    const auto call = [&](const Text& member, const Text& argument) {
        const Text result = com_call_text(host, member, {argument});
        // Telling an error from an empty result needs the object's last error, since successful
        // calls may also return an empty text.
        return com_last_error_text(host).empty() ? result.utf8() : "failed";
    };
    EXPECT_EQ(call("AddCode"_text, "1"_text), "failed") << "no language yet";
    EXPECT_EQ(call("Language"_text, "VBScript"_text), "failed");
    EXPECT_EQ(call("Language"_text, "JScript"_text), "");
    EXPECT_EQ(call("AddCode"_text, "function ("_text), "failed");
    EXPECT_EQ(call("AddCode"_text, R"(
        var n = 6;
        function next() { return ++n * 6; }
        function greet() { return "你" + "好"; }
        function fail() { throw new Error(); })"_text),
              "");
    // n starts at 6, so the first run gives 7 * 6 = 42. The second gives 8 * 6 = 48, which shows
    // that the failed runs in between neither reset nor advanced the script's state.
    EXPECT_EQ(call("Run"_text, "next"_text), "42");
    EXPECT_EQ(call("Run"_text, "fail"_text), "failed");
    EXPECT_EQ(call("Run"_text, "absent"_text), "failed");
    EXPECT_EQ(call("Run"_text, "next"_text), "48");
    EXPECT_EQ(call("Run"_text, "greet"_text), "你好");
}

}  // namespace
}  // namespace tandrel
