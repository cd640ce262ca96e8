/*
 * Drives the program as a user would, with a loopback server in the place of the match service,
 * and checks what a click posts and what the result box then shows. The two name fields travel as
 * a form body, and the verdict is cut out of the HTML that comes back. Virtual displays and
 * replaced COM classes are scoped objects, set up before the program starts and undone when the
 * test ends. The last two tests call the time stamp code and the runtime directly.
 */
#include "app/match.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/globals.h"
#include "app/program.h"
#include "platform/com/apartment.h"
#include "platform/gui/runtime.h"
#include "tests/support/loopback_server.h"
#include "tests/support/recorder.h"
#include "tests/support/service_port.h"
#include "tests/support/user.h"
#include "tests/support/virtual_display.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

const Answer good_match = reply("<div style=\"color: #CCC;\">般配</div>");

/// Leaves a stale verdict in the result box, clicks, and returns what the box then shows.
QString match(const User& user) {
    // Without the stale text, a click that does nothing would look the same as one that empties
    // the box.
    auto& result = user.unit<QPlainTextEdit>("编辑框3");
    result.setPlainText("stale");
    user.click("按钮1");
    return result.toPlainText();
}

TEST(Match, PostsTheNamesAsTheyAre) {
    // The names pass through GBK before they are percent-encoded as UTF-8. In "beyond GBK", 한 and
    // 😀 therefore arrive as one question mark each, while €, which GBK has, arrives as %E2%82%AC.
    const struct {
        const char* why;
        std::string own, partner, body;
    } cases[] = {
        {"no names", "", "", "xing_ming_1=&xing_ming_2="},
        {"not trimmed", " 中", "a~#/ ", "xing_ming_1=%20%E4%B8%AD&xing_ming_2=a%7E#/%20"},
        {"no forged field", "a&xing_ming_2=b", "+%26",
         "xing_ming_1=a%26xing_ming_2%3Db&xing_ming_2=%2B%2526"},
        {"beyond GBK", "한😀", "€&", "xing_ming_1=??&xing_ming_2=%E2%82%AC%26"},
        {"no length limit", "", std::string(40'000, 'x'),
         "xing_ming_1=&xing_ming_2=" + std::string(40'000, 'x')},
    };
    const VirtualDisplay display;
    const LoopbackServer service(good_match, service_port());
    run_with_user(program(), [&](const User& user) {
        for (const auto& c : cases) {
            user.unit<QLineEdit>("编辑框1").setText(QString::fromStdString(c.own));
            user.unit<QLineEdit>("编辑框2").setText(QString::fromStdString(c.partner));
            ASSERT_EQ(match(user), "般配") << c.why;
            // The blank line that ends the headers is part of the match, so nothing may stand in
            // front of the expected body.
            EXPECT_THAT(service.requests().back(), EndsWith("\r\n\r\n" + c.body)) << c.why;
            EXPECT_EQ(user.unit<QLineEdit>("编辑框1").text().toStdString(), c.own) << c.why;
        }
    });
    // One request per click: setting the fields sends nothing, and no click is sent twice.
    EXPECT_EQ(service.requests().size(), std::size(cases));
}

TEST(Match, ShowsWhatStandsBetweenTheMarkersOrNothing) {
    const struct {
        const char* why;
        std::optional<Answer> answer;
        const char* verdict;
    } cases[] = {
        {"the service is down", std::nullopt, ""},
        {"the next click works", good_match, "般配"},
        {"no left marker", reply("<div>般配</div>"), ""},
        {"no right marker behind it", reply("</div>#CCC;\">般配"), ""},
        {"cut short", Answer{"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n#CCC;\">a</div>", true},
         ""},
        {"the status is not read", reply("#CCC;\">a</div>", "500 Oops"), "a"},
        {"the first, in any case", reply("#ccc;\">a</DIV>#CCC;\">b</div>"), "a"},
        {"shown unchanged", reply("#CCC;\"> <b>a</b>&amp;\n€中文😀</div>"),
         " <b>a</b>&amp;\n€中文?"},
    };
    const VirtualDisplay display;
    run_with_user(program(), [&](const User& user) {
        for (const auto& c : cases) {
            // Declared inside the loop so that the port is free again before the next case. A case
            // without an answer starts no server, which makes the service unreachable.
            std::optional<LoopbackServer> service;
            if (c.answer) service.emplace(*c.answer, service_port());
            EXPECT_EQ(match(user), c.verdict) << c.why;
            EXPECT_EQ(user.unit<QLineEdit>("编辑框1").text(), "林小雨") << c.why;
        }
    });
}

TEST(Match, WithoutARequestObjectTheResultBoxIsEmptied) {
    const VirtualDisplay display;
    // A class registered as null cannot be created, so the click fails before there is anything to
    // send.
    const ScopedClass missing(request_class, nullptr);
    EXPECT_EQ(run_with_user(program(), [](const User& user) { EXPECT_EQ(match(user), ""); }), 0);
    // The program must also balance its COM initialisations when the request object could not be
    // made.
    EXPECT_EQ(com_initialization_count(), 0);
}

TEST(Match, WithoutAScriptHostTheTimeStampIsEmpty) {
    const VirtualDisplay display;
    const LoopbackServer service(good_match, service_port());
    const ScopedClass missing("ScriptControl"_text, nullptr);
    run_with_user(program(), [](const User& user) { EXPECT_EQ(match(user), "般配"); });
    EXPECT_THAT(service.requests(), ElementsAre(HasSubstr("/?ajaxtimestamp= HTTP/1.1\r\n")));
}

TEST(TimeStamp, IsTheFrontOfWhatTheScriptReturns) {
    const auto script = std::make_shared<Recorder>();
    // The script returns milliseconds, 13 digits here. Keeping the first ten gives 1700000000,
    // whereas rounding to seconds would give 1700000001.
    script->results["Run"] = {1700000000999.0};
    const ScopedClass recording("ScriptControl"_text, script);
    create_global_objects();
    EXPECT_EQ(get_timestamp_seconds(), "1700000000"_text);
    EXPECT_EQ(global_timestamp_text, "1700000000"_text);
    EXPECT_TRUE(com_is_empty(*global_script_object));
    destroy_global_objects();
    EXPECT_EQ(script->take_calls(),
              (Calls{R"(put Language("JScript"))",
                     "AddCode(\"function getTimeStamp(){\r\nreturn new Date().getTime();\r\n}\")",
                     R"(Run("getTimeStamp"))"}));
}

TEST(Program, WithoutADisplayItCleansUpAndSaysSo) {
    const ScopedVariable no_display("DISPLAY", std::nullopt);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runtime_run(program()), 1);
    // The expression must match the whole output, so exactly one line may be written.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Cannot open a window[^\n]*\n"));
    EXPECT_EQ(global_http_request, nullptr);
    EXPECT_EQ(com_initialization_count(), 0);
}

}  // namespace
}  // namespace tandrel
