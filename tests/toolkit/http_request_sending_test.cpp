#include "tests/support/recorded_request.h"

namespace tandrel {
namespace {

std::string header(const std::string& name, const std::string& value) {
    return "SetRequestHeader(\"" + name + "\", \"" + value + "\")";
}

const std::string accept = header("Accept", "*/*");
const std::string language = header("Accept-Language", "zh-cn");
const std::string referer = header("Referer", "http://a/");
const std::string agent =
    header("User-Agent", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)");
const std::string form = header("Content-Type", "application/x-www-form-urlencoded");

class HttpRequestSending : public RecordedRequest {
protected:
    void open(std::optional<Text> method, Text url = "http://a/"_text) {
        request.http_request_open(method, url);
    }

    /// Calls one of the four setters, and returns what it left in its argument.
    Text set(void (HttpRequest::*setter)(std::optional<Text>&), std::optional<Text> value) {
        (request.*setter)(value);
        return value.value();
    }

    /// The headers that a send hands over.
    Calls defaults_sent_by(HttpRequest& sender) {
        calls();
        sender.http_request_send_text();
        Calls sent = calls();
        sent.pop_back();
        return sent;
    }
    Calls defaults_sent() { return defaults_sent_by(request); }
};

TEST_F(HttpRequestSending, OnlyTheFirstSendAfterAnOpenCarriesTheDefaults) {
    object->results["SetRequestHeader"] = ComError::member_failed;
    open("post"_text);
    request.http_request_send_text("a=1"_text);
    request.http_request_send_text(Text());
    request.http_request_send_text();
    EXPECT_EQ(calls(), (Calls{R"(Open("post", "http://a/", false))", accept, language, referer,
                              agent, form, R"(Send("a=1"))", R"(Send(""))", "Send()"}));

    open(" POST"_text);
    request.http_request_send_bytes(ByteSet("ab"));
    request.http_request_send_bytes();
    EXPECT_EQ(calls(), (Calls{R"(Open(" POST", "http://a/", false))", accept, language, referer,
                              agent, R"(Send(bytes "ab"))", "Send()"}));
}

TEST_F(HttpRequestSending, OpenCompletesTheMethodAndTheUrl) {
    const std::pair<std::string, std::string> cases[] = {
        {"a/B", "http://a/B"},         {"", "http://"},
        {"HTTP://A", "HTTP://A"},      {"hTTps://a", "hTTps://a"},
        {"ftp://a", "http://ftp://a"}, {"httpd.example/x", "http://httpd.example/x"},
    };
    for (const auto& [given, completed] : cases) {
        std::optional<Text> method;
        Text url = Text::from_utf8(given);
        request.http_request_open(method, url, true);
        EXPECT_EQ(method, "GET"_text);
        EXPECT_EQ(url.utf8(), completed);
        EXPECT_EQ(calls(), Calls{"Open(\"GET\", \"" + completed + "\", true)"});
        EXPECT_EQ(defaults_sent(), (Calls{accept, language, header("Referer", completed), agent}));
    }
    open(Text());
    EXPECT_EQ(calls(), Calls{R"(Open("", "http://a/", false))"});
}

TEST_F(HttpRequestSending, OnlyTheDefaultRefererLosesTheUserInformation) {
    const struct {
        const char* why;
        std::string url;
        std::string referer;
    } cases[] = {
        {"name and password", "http://ann:pw@a:81/x?y#z", "http://a:81/x?y#z"},
        {"a name alone, and no path", "HTTPS://ann@A", "HTTPS://A"},
        {"up to the authority's last @", "http://ann:p@w@a/@x", "http://a/@x"},
        {"@ in the path", "http://a/x@y", "http://a/x@y"},
        {"@ in the query", "http://a?x@y", "http://a?x@y"},
        {"@ in the fragment", "http://a#x@y", "http://a#x@y"},
        {"the second byte of 丂 is no @", "http://张:三@丂.a/", "http://丂.a/"},
        {"a slash too many", "http:///ann:pw@a/", "http:///a/"},
        {"nothing else", "http://@", "http://"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        std::optional<Text> method;
        Text url = Text::from_utf8(row.url);
        request.http_request_open(method, url);
        EXPECT_EQ(url.utf8(), row.url);
        EXPECT_EQ(calls(), Calls{"Open(\"GET\", \"" + row.url + "\", false)"});
        EXPECT_EQ(defaults_sent(),
                  (Calls{accept, language, header("Referer", row.referer), agent}));
    }
    open({}, "ann:pw@a/"_text);
    EXPECT_EQ(defaults_sent(), (Calls{accept, language, referer, agent}));

    set(&HttpRequest::http_request_set_referer, "http://ann:pw@b/"_text);
    EXPECT_EQ(calls(), Calls{header("Referer", "http://ann:pw@b/")});
}

TEST_F(HttpRequestSending, AHeaderSetByHandStopsItsDefaultUntilTheNextOpen) {
    open("POST"_text);
    calls();
    request.http_request_set_header("ACCEPT-language"_text, "en"_text);
    request.http_request_set_header("Referer"_text, {});
    request.http_request_set_header_zero("user-agent"_text);
    request.http_request_set_header({}, "nameless"_text);
    request.http_request_set_header_zero({});
    EXPECT_EQ(calls(), (Calls{header("ACCEPT-language", "en"), header("Referer", ""),
                              R"(SetRequestHeader("user-agent", 0))"}));
    EXPECT_EQ(defaults_sent(), (Calls{accept, referer, form}));

    open("POST"_text);
    EXPECT_EQ(defaults_sent(), (Calls{accept, language, referer, agent, form}));
}

TEST_F(HttpRequestSending, SettersHandOverAndRemember) {
    open("POST"_text);
    calls();
    set(&HttpRequest::http_request_set_accept, "a"_text);
    set(&HttpRequest::http_request_set_referer, "r"_text);
    set(&HttpRequest::http_request_set_user_agent, "u"_text);
    set(&HttpRequest::http_request_set_content_type, "c"_text);
    EXPECT_EQ(calls(), (Calls{header("Accept", "a"), header("Referer", "r"),
                              header("User-Agent", "u"), header("Content-Type", "c")}));
    EXPECT_EQ(defaults_sent(), Calls{language});
    EXPECT_EQ(set(&HttpRequest::http_request_set_referer, {}), "r"_text);

    open("POST"_text);
    EXPECT_EQ(defaults_sent(), (Calls{header("Accept", "a"), language, referer,
                                      header("User-Agent", "u"), header("Content-Type", "c")}));

    request.http_request_set_default_headers();
    EXPECT_EQ(defaults_sent(), Calls{}) << "restoring the values makes none pending";
    open("POST"_text);
    EXPECT_EQ(defaults_sent(), (Calls{accept, language, referer, agent, form}));
}

TEST_F(HttpRequestSending, SettersTakeTheStoredValueButNeverStoreAnEmptyOne) {
    EXPECT_EQ(set(&HttpRequest::http_request_set_referer, {}), Text());
    EXPECT_EQ(set(&HttpRequest::http_request_set_accept, {}), "*/*"_text);
    set(&HttpRequest::http_request_set_user_agent, Text());
    EXPECT_EQ(calls(), (Calls{header("Referer", ""), accept, header("User-Agent", "")}));
    EXPECT_EQ(defaults_sent(), (Calls{language, header("Referer", ""), agent}));
}

TEST_F(HttpRequestSending, WhileDefaultsAreOffTheirStateIsFrozen) {
    open("POST"_text);
    request.http_request_set_header("Accept"_text, "by hand"_text);
    request.http_request_enable_default_headers(false);
    open("GET"_text, "http://b/"_text);
    request.http_request_set_header_zero("Accept-Language"_text);
    set(&HttpRequest::http_request_set_user_agent, "u"_text);
    EXPECT_EQ(calls().back(), header("User-Agent", "u"));
    EXPECT_EQ(defaults_sent(), Calls{});

    request.http_request_enable_default_headers();
    EXPECT_EQ(defaults_sent(), (Calls{language, referer, agent, form}));
}

TEST_F(HttpRequestSending, ACloneHasItsOwnCopyOfTheDefaults) {
    open("POST"_text);
    request.http_request_set_header_zero("Accept"_text);
    const auto clone = request.http_request_clone();
    set(&HttpRequest::http_request_set_user_agent, "u"_text);
    EXPECT_EQ(defaults_sent_by(*clone), (Calls{language, referer, agent, form}));
    EXPECT_EQ(defaults_sent(), (Calls{language, referer, form}));
}

TEST_F(HttpRequestSending, ShortcutsSetTheirHeaders) {
    request.http_request_set_cookie({});
    request.http_request_set_forwarded_ip("1.2.3.4"_text);
    request.http_request_set_ajax_header();
    EXPECT_EQ(calls(), (Calls{header("Cookie", ""), header("X-Forwarded-For", "1.2.3.4"),
                              header("CLIENT_IP", "1.2.3.4"), header("VIA", "1.2.3.4"),
                              header("REMOTE_ADDR", "1.2.3.4"),
                              header("x-requested-with", "XMLHttpRequest")}));
}

TEST_F(HttpRequestSending, WaitsAndAborts) {
    object->results["WaitForResponse"] = {true};
    EXPECT_TRUE(request.http_request_wait_for_response());
    request.http_request_wait_for_response(-1);
    request.http_request_abort();
    EXPECT_EQ(calls(), (Calls{"WaitForResponse(0)", "WaitForResponse(-1)", "Abort()"}));
}

}  // namespace
}  // namespace tandrel
