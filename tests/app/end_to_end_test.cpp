// The built programs, driven from outside through the X server.

#include <ctime>

#include "tests/support/eventually.h"
#include "tests/support/loopback_server.h"
#include "tests/support/printing.h"
#include "tests/support/service_port.h"
#include "tests/support/virtual_display.h"

namespace tandrel {
namespace {

using testing::HasSubstr;

class EndToEnd : public testing::Test {
protected:
    void SetUp() override {
        // xdotool can borrow a key for each character, but may give it back before it is read.
        output_of(
            "xmodmap -e 'keycode 93 = U5F20' -e 'keycode 97 = U4E09' "
            "-e 'keycode 103 = U674E' -e 'keycode 120 = U56DB'");  // 张三李四
        tandrel.emplace("'" TANDREL_PROGRAM "'");
        ASSERT_TRUE(eventually(
            [] { return output_of("xdotool getactivewindow getwindowname 2>&1") == "Tandrel\n"; }));
    }

    /// Types the names, clicks the button, and copies the verdict out of the result box.
    static std::string match(const std::string& own, const std::string& partner) {
        const auto xdotool = [](const std::string& command) {
            output_of("env LC_ALL=C.UTF-8 xdotool " + command);
        };
        xdotool("key ctrl+a type '" + own + "'");
        xdotool("key Tab type '" + partner + "'");
        xdotool("getactivewindow mousemove --window %1 347 30");
        xdotool("click 1 key Tab ctrl+a ctrl+c");
        std::string verdict;
        eventually([&] {
            verdict = output_of("xclip -out -selection clipboard 2>/dev/null");
            return !verdict.empty();
        });
        return verdict;
    }

    const int port = service_port();
    VirtualDisplay display;
    std::optional<Process> tandrel;
};

TEST_F(EndToEnd, TwoNamesAndOneClickGiveTheVerdict) {
    const LoopbackServer service(reply("<div style=\"color: #CCC;\">天生一对</div>"), port);
    const std::time_t before = std::time(nullptr);
    EXPECT_EQ(match("张三", "李四"), "天生一对");

    ASSERT_EQ(service.requests().size(), 1);
    const std::string request = service.requests()[0];
    const std::string stamp = request.substr(request.find('=') + 1, 10);
    EXPECT_GE(std::stol(stamp), before);
    EXPECT_LE(std::stol(stamp), std::time(nullptr));
    const std::string path =
        "/web_system/morvane_com_www/system/file/kestrove/get/?ajaxtimestamp=" + stamp;
    // clang-format off
    EXPECT_EQ(request, "POST " + path + " HTTP/1.1\r\n"
                       "Host: " + service.address() + "\r\n"
                       "Accept: */*\r\n"
                       "Accept-Language: zh-cn\r\n"
                       "Referer: " + service.url(path) + "\r\n"
                       "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\r\n"
                       "Content-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: 61\r\n"
                       "\r\n"
                       "xing_ming_1=%E5%BC%A0%E4%B8%89&xing_ming_2=%E6%9D%8E%E5%9B%9B");
    // clang-format on

    output_of("xdotool key Escape");
    EXPECT_EQ(tandrel->wait(), 0);
}

TEST_F(EndToEnd, TheWindowManagerSeesAFixedWindowOffTheTaskbarAndCanCloseIt) {
    const std::string properties = output_of(
        "xprop -id $(xdotool getactivewindow) _NET_WM_STATE _NET_WM_ALLOWED_ACTIONS "
        "-f _NET_WM_ICON 32c ' = $0 by $1\\n' _NET_WM_ICON");
    for (const char* wanted : {"SKIP_TASKBAR", "ACTION_MINIMIZE", "ACTION_MOVE", "256 by 256"}) {
        EXPECT_THAT(properties, HasSubstr(wanted));
    }
    for (const char* unwanted : {"MAXIMIZE", "RESIZE", "STATE_ABOVE"}) {
        EXPECT_THAT(properties, testing::Not(HasSubstr(unwanted)));
    }
    output_of("xdotool key alt+F4");
    EXPECT_EQ(tandrel->wait(), 0);
}

TEST_F(EndToEnd, TheDemoServiceReadsBothNamesAndKeepsItsPort) {
    const std::string command = "'" DEMO_SERVICE_PROGRAM "' " + std::to_string(port);
    Process demo(command);
    ASSERT_THAT(demo.read_line(), HasSubstr("listening"));
    EXPECT_THAT(
        match("张&xing_ming_2=三+%41", "</div>"),
        testing::AllOf(HasSubstr("「张&xing_ming_2=三+%41」与「＜/div>」"), HasSubstr("演示")));

    Process second(command + " 2>&1");
    EXPECT_THAT(second.read_line(), HasSubstr("in use"));
    EXPECT_EQ(second.wait(), 1);
}

}  // namespace
}  // namespace tandrel
