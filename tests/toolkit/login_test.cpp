// The toolkit as a whole, against a real web server.

#include <gmock/gmock.h>

#include "tests/support/loopback_server.h"
#include "tests/support/printing.h"
#include "tests/support/running_server.h"
#include "toolkit/http_request.h"
#include "toolkit/text_codec.h"
#include "toolkit/text_cut.h"

namespace tandrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Login, CookiesFromARedirectOpenThePageBehindIt) {
    httplib::Server site;
    site.Post("/login", [](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("user") != "张 三") return;
        response.set_header("set-cookie", "token=YWJjZA==");
        response.set_header("Set-Cookie", "id=7; Path=/; HttpOnly");
        response.set_redirect("/home");
    });
    site.Get("/home", [](const httplib::Request& request, httplib::Response& response) {
        response.body = "<p>欢迎 " + request.get_header_value("Cookie") + "</p>";
    });
    const RunningServer running(site);
    const Text host = Text::from_utf8("127.0.0.1:" + running.port());

    HttpRequest request;
    request.http_request_enable_redirects(false);
    std::optional<Text> method = "post"_text;
    Text url = text_concat(host, "/login"_text);
    request.http_request_open(method, url);
    request.http_request_send_text(text_concat("user="_text, url_encode("张 三"_text, true)));
    ASSERT_EQ(request.http_request_status(), 302);
    EXPECT_EQ(request.http_request_get_cookie("token"_text), "YWJjZA=="_text);

    Text cookies = "userid=1; id=0"_text;
    Text fresh = request.http_request_get_all_cookies();
    request.http_request_merge_cookies(cookies, fresh);
    url = text_concat(host, request.http_request_get_location());
    method.reset();
    request.http_request_open(method, url, /*asynchronous=*/true);
    request.http_request_set_cookie(cookies);
    request.http_request_send_text();
    ASSERT_TRUE(request.http_request_wait_for_response(-1));
    EXPECT_EQ(text_between(request.http_request_response_utf8_text(), "<p>"_text, "</p>"_text),
              "欢迎 userid=1; id=7; token=YWJjZA==;"_text);
}

TEST(Login, APasswordInTheUrlLogsOnButDoesNotFollowARedirect) {
    const LoopbackServer stranger(reply("welcome"));
    const LoopbackServer site([&stranger](const std::string& request) {
        // The base64 of "ann:s3cret".
        if (request.find("Authorization: Basic YW5uOnMzY3JldA==\r\n") == std::string::npos) {
            return reply("", "401 Unauthorized", "WWW-Authenticate: Basic realm=\"site\"\r\n");
        }
        return reply("", "302 Found", "Location: " + stranger.url("/echo") + "\r\n");
    });

    HttpRequest request;
    std::optional<Text> method;
    Text url = Text::from_utf8("http://ann:s3cret@" + site.address() + "/away");
    request.http_request_open(method, url);
    request.http_request_send_text();
    ASSERT_EQ(request.http_request_response_text(), "welcome"_text);

    EXPECT_THAT(stranger.requests().at(0),
                AllOf(HasSubstr("Referer: " + site.url("/away") + "\r\n"), Not(HasSubstr("s3cret")),
                      Not(HasSubstr("Authorization"))));
}

}  // namespace
}  // namespace tandrel
