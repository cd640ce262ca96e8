#include <cmath>

#include "platform/com/apartment.h"
#include "platform/com/calls.h"
#include "tests/support/recorded_request.h"

namespace tandrel {
namespace {

using namespace std::string_literals;

// Life

TEST(HttpRequestLife, CreatesKeepsAndReplacesItsObject) {
    HttpRequest request;
    const ComObject first = request.http_request_get_object();
    EXPECT_FALSE(com_is_empty(first));
    EXPECT_TRUE(request.http_request_create());
    EXPECT_EQ(request.http_request_get_object(), first);

    EXPECT_TRUE(request.http_request_recreate());
    EXPECT_NE(request.http_request_get_object(), first);
    EXPECT_EQ(first.use_count(), 1);

    request.http_request_set_object(first);
    EXPECT_EQ(request.http_request_get_object(), first);
    request.http_request_set_object({});
    EXPECT_TRUE(request.http_request_is_empty());
}

TEST(HttpRequestLife, WithoutAnObjectEverythingFailsQuietly) {
    const ScopedClass missing(request_class, nullptr);
    HttpRequest request;
    EXPECT_FALSE(request.http_request_recreate());
    EXPECT_TRUE(request.http_request_is_empty());

    request.http_request_send_text();
    EXPECT_EQ(request.http_request_status(), 0);
    EXPECT_EQ(request.http_request_response_bytes(), ByteSet());
    EXPECT_EQ(request.http_request_response_stream(), Variant());
    EXPECT_EQ(request.http_request_get_all_cookies(), Text());
    EXPECT_FALSE(request.http_request_wait_for_response());
    request.http_request_no_op();
    EXPECT_EQ(request.http_request_last_error_text(), "对象为空"_text);

    EXPECT_EQ(request.http_request_response_utf8_text(), Text());
    EXPECT_EQ(request.http_request_last_error_text(), Text()) << "the decoding worked";
}

TEST(HttpRequestLife, HoldsComUntilItsObjectIsReleased) {
    int count_at_release = -1;
    auto source = std::make_unique<HttpRequest>();
    Recorder object;
    source->http_request_set_object(
        ComObject(&object, [&](Automation*) { count_at_release = com_initialization_count(); }));
    auto clone = source->http_request_clone();
    EXPECT_EQ(com_initialization_count(), 2);

    source.reset();
    EXPECT_EQ(clone->http_request_get_object().get(), &object);
    clone.reset();
    EXPECT_EQ(count_at_release, 1);
    EXPECT_EQ(com_initialization_count(), 0);
}

// Readers

using HttpRequestReaders = RecordedRequest;

TEST_F(HttpRequestReaders, StatusIsTruncated) {
    const std::pair<double, int> cases[] = {{200.9, 200}, {-1.5, -1}, {1e10, 0}, {NAN, 0}};
    for (const auto& [number, status] : cases) {
        object->results["get Status"] = {number};
        EXPECT_EQ(request.http_request_status(), status) << number;
    }
}

TEST_F(HttpRequestReaders, EachReadsItsOwnMember) {
    object->results = {
        {"get StatusText", {u"OK"s}},       {"get ResponseText", {u"文"s}},
        {"get ResponseStream", {7}},        {"get ResponseBody", {ByteSet("你😀\0好"s)}},
        {"GetResponseHeader", {u"/next"s}}, {"GetAllResponseHeaders", {u"A: 1"s}}};
    EXPECT_EQ(request.http_request_status_text(), "OK"_text);
    EXPECT_EQ(request.http_request_response_text(), "文"_text);
    EXPECT_EQ(request.http_request_response_stream(), Variant(7));
    EXPECT_EQ(request.http_request_response_bytes(), ByteSet("你😀\0好"s));
    EXPECT_EQ(request.http_request_response_local_text().gbk(), "你😀");
    EXPECT_EQ(request.http_request_response_utf8_text(), "你?"_text);
    EXPECT_EQ(request.http_request_get_all_response_headers(), "A: 1"_text);
    EXPECT_EQ(request.http_request_get_location(), "/next"_text);
    EXPECT_EQ(calls().back(), R"(GetResponseHeader("Location"))");
}

TEST(BytesToText, TakesAStreamThroughEveryStepWhateverFails) {
    const auto stream = std::make_shared<Recorder>();
    stream->results = {{"Open", ComError::member_failed}, {"ReadText", {u"text"s}}};
    const ScopedClass recording("adodb.stream"_text, stream);
    std::optional<Text> charset;
    EXPECT_EQ(bytes_to_text_by_charset(ByteSet("ab"), charset), "text"_text);
    EXPECT_EQ(charset, "UTF-8"_text);
    EXPECT_EQ(stream->take_calls(), (Calls{"put Type(1)", "put Mode(3)", "Open()",
                                           R"(Write(bytes "ab"))", "put Position(0)", "put Type(2)",
                                           R"(put Charset("UTF-8"))", "ReadText()", "Close()"}));
}

TEST(BytesToText, DecodesByTheGivenCharsetOrGivesNothing) {
    const ByteSet big5("\xA4\xA4");
    std::optional<Text> charset = "klingon"_text;
    EXPECT_EQ(bytes_to_text_by_charset(big5, charset), Text());
    charset = "big5"_text;
    EXPECT_EQ(bytes_to_text_by_charset(big5, charset), "中"_text);
    EXPECT_EQ(charset, "big5"_text);

    const ScopedClass missing("adodb.stream"_text, nullptr);
    EXPECT_EQ(bytes_to_text_by_charset(big5, charset), Text());
    EXPECT_EQ(com_last_error_text({}), "对象为空"_text);
}

// Settings

using HttpRequestSettings = RecordedRequest;

TEST_F(HttpRequestSettings, ArePassedOnWithTheirDefaults) {
    request.http_request_enable_redirects();
    request.http_request_enable_redirects(false);
    request.http_request_set_timeouts();
    request.http_request_set_timeouts(1, 0, {}, 4);
    request.http_request_set_proxy({}, "p:1"_text);
    request.http_request_set_proxy(0, {}, "b"_text);
    request.http_request_set_credentials("u"_text, "p"_text);
    request.http_request_set_credentials("u"_text, "p"_text, 1);
    request.http_request_set_client_certificate("c.pem"_text);
    request.http_request_set_auto_logon_policy(2);
    EXPECT_EQ(calls(), (Calls{
                           "put Option(6, true)",
                           "put Option(6, false)",
                           "SetTimeouts(10000, 20000, 30000, 60000)",
                           "SetTimeouts(1, 0, 30000, 4)",
                           R"(SetProxy(2, "p:1", ""))",
                           R"(SetProxy(0, "", "b"))",
                           R"(SetCredentials("u", "p", 0))",
                           R"(SetCredentials("u", "p", 1))",
                           R"(SetClientCertificate("c.pem"))",
                           "SetAutoLogonPolicy(2)",
                       }));
}

TEST_F(HttpRequestSettings, OptionWritesTheFirstValueGivenAndAlwaysReads) {
    object->results = {{"put Option", ComError::member_failed}, {"get Option", {42}}};
    EXPECT_EQ(request.http_request_option(1, 0, "t"_text, ByteSet("b"), true), Variant(42));
    request.http_request_option(2, {}, Text(), ByteSet("b"), true);
    request.http_request_option(3, {}, {}, ByteSet("b"), true);
    request.http_request_option(4, {}, {}, {}, true);
    request.http_request_option(5);
    EXPECT_EQ(calls(), (Calls{"put Option(1, 0)", "get Option(1)", R"(put Option(2, ""))",
                              "get Option(2)", R"(put Option(3, bytes "b"))", "get Option(3)",
                              "put Option(4, true)", "get Option(4)", "get Option(5)"}));
}

}  // namespace
}  // namespace tandrel
