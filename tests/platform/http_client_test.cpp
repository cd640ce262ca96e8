/*
 * Tests the HTTP client through its COM members against real loopback servers, comparing the raw
 * bytes of the requests that arrive. The usual path is Open, then headers, then Send, then reading
 * the reply; a refused call or a missing reply shows up as false or as the text "failed". Settings
 * such as options, proxies and timeouts outlive Open, while headers and the last reply do not. One
 * client is often used for several cases on purpose, so that leftovers of an earlier request would
 * show.
 */
#include <future>

#include "tests/support/client.h"
#include "tests/support/eventually.h"
#include "tests/support/loopback_server.h"
#include "tests/support/process.h"

namespace tandrel {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// An empty answer that does not close the connection either, so the client is left waiting.
const Answer silence;

/// The start of a request, up to and including its Host header.
std::string head(const std::string& method_and_path, const LoopbackServer& server) {
    // The blank line is left out, so that callers can append further headers before it.
    return method_and_path + " HTTP/1.1\r\nHost: " + server.address() + "\r\n";
}

/// Redirects /STATUS/LOCATION with that status to that location, and answers anything else.
Answer redirect_by_path(const std::string& request) {
    // For "GET /302//end HTTP/1.1" the path is "302//end": the status is its first three
    // characters, and the location, from the fifth on, is "/end". Nested paths give chains, since
    // "/302//302//end" leads to "/302//end".
    const std::size_t start = request.find('/') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    if (!path.starts_with('3')) return reply("arrived");
    return reply("moved", path.substr(0, 3) + " Moved",
                 "X-Hop: 1\r\nLocation: " + path.substr(4) + "\r\n");
}

// The request

TEST(HttpClient, SendsWhatItWasGivenAndNothingElse) {
    const LoopbackServer server(reply(""));
    const Client client;
    // The method is sent in upper case, the space and 中 are percent-encoded as UTF-8, and the
    // fragment stays behind.
    client.open("post", server.url("/a b/中?q=1#fragment"));
    client.set_header("Zeta", "replaced");
    client.set_header("Empty", "");
    client.call("SetRequestHeader", {"Zero"_text, 0});
    // Names are compared regardless of case. The new value takes the place of the old one in the
    // order, but is sent under the new spelling.
    client.set_header("zeta", "中");
    EXPECT_TRUE(client.call("Send", {"文"_text}));
    EXPECT_THAT(server.requests(),
                ElementsAre(head("POST /a%20b/%e4%b8%ad?q=1", server) +
                            "zeta: 中\r\nEmpty:\r\nZero: 0\r\nContent-Length: 3\r\n\r\n文"));
}

TEST(HttpClient, SendsALargeByteBodyUnchangedAndWithoutExpect) {
    const LoopbackServer server(reply(""));
    const Client client;
    // A byte that is not valid UTF-8 and a NUL come first: a body treated as text would be altered
    // or cut there. The length is 2 + 2,000,000 bytes.
    const std::string body = "\xFF\0"s + std::string(2'000'000, '\0');
    client.open("Upload", server.url());
    EXPECT_TRUE(client.call("Send", {Variant(ByteSet(body))}));
    // A plain comparison, because EXPECT_EQ would print both two-megabyte strings on failure.
    EXPECT_TRUE(server.requests().at(0) ==
                head("Upload /", server) + "Content-Length: 2000002\r\n\r\n" + body);
}

TEST(HttpClient, OpenForgetsTheLastRequestButKeepsSettingsAndConnection) {
    const LoopbackServer server([](const std::string& request) {
        if (request.starts_with("HEAD"))
            return Answer{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n"};
        return reply("page", "200 OK", "Set-Cookie: a=1\r\n");
    });
    const Client client;
    client.set_option(0, "Agent"_text);
    client.open("POST", server.url());
    // The request's own header wins over the agent set as option 0, but for this request alone:
    // the next two send "Agent" again.
    client.set_header("User-Agent", "Own");
    client.call("Send", {"body"_text});
    client.open("HEAD", server.url());
    // Open has already discarded the reply to the POST, so there is no status until the next Send.
    EXPECT_EQ(client.read("Status"), "failed");
    EXPECT_TRUE(client.call("Send"));
    EXPECT_EQ(client.get(server.url()), "page");

    // Neither later request carries a Cookie header, although the first reply set one.
    EXPECT_THAT(
        server.requests(),
        ElementsAre(head("POST /", server) + "User-Agent: Own\r\nContent-Length: 4\r\n\r\nbody",
                    head("HEAD /", server) + "User-Agent: Agent\r\n\r\n",
                    head("GET /", server) + "User-Agent: Agent\r\n\r\n"));
    EXPECT_EQ(server.connection_count(), 1);
}

TEST(HttpClient, LetsNothingBreakOutOfItsLine) {
    const LoopbackServer server(reply(""));
    const Client client;
    // Kept as a UTF-16 string so that each breaker, the NUL included, can be appended to it.
    const Variant url = Text::from_utf8(server.url()).utf16();
    for (const std::u16string& breaker : {u"\r"s, u"\n"s, u"\0"s}) {
        const Variant evil = u"a" + breaker + u"Evil";
        EXPECT_FALSE(client.call("Open", {evil, url}));
        EXPECT_FALSE(
            client.call("Open", {"GET"_text, Variant(get<std::u16string>(url) + breaker)}));
        // After a refused Open there is nothing to send, also in later passes, where an earlier
        // request has been completed.
        EXPECT_FALSE(client.call("Send"));
        EXPECT_FALSE(client.set_option(0, evil));
        client.open("GET", server.url());
        EXPECT_FALSE(client.call("SetRequestHeader", {evil, "1"_text}));
        EXPECT_FALSE(client.call("SetRequestHeader", {"Name"_text, evil}));
        EXPECT_TRUE(client.call("Send"));
    }
    // Three passes, three identical requests: none of the refused values left a trace in the
    // request that was finally sent.
    EXPECT_EQ(server.requests(), std::vector(3, head("GET /", server) + "\r\n"));
}

TEST(HttpClient, SendsNothingUnderAFalseContentLength) {
    const LoopbackServer server(reply(""));
    const Client client;
    client.open("POST", server.url());
    client.set_header("Content-Length", "4");
    // 中文 takes 6 bytes in UTF-8, not the promised 4, so Send refuses it before anything reaches
    // the server. The request stays open, and 中a, with 3 + 1 bytes, goes out.
    EXPECT_FALSE(client.call("Send", {"中文"_text}));
    EXPECT_TRUE(client.call("Send", {"中a"_text}));
    EXPECT_THAT(server.requests(), ElementsAre(EndsWith("中a")));
}

TEST(HttpClient, FailsWhatItCannotHonour) {
    const Client client;
    EXPECT_FALSE(client.set_header("Before", "Open"));
    EXPECT_FALSE(client.call("WaitForResponse", {0}));
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "http://", "127.0.0.1/"}) {
        EXPECT_FALSE(client.open("GET", url)) << url;
    }
    EXPECT_FALSE(client.open("", "http://127.0.0.1/"));
    // Option 1 is the address that was finally reached, as the redirect tests read it. It cannot
    // be set.
    EXPECT_FALSE(client.set_option(1, "http://127.0.0.1/"_text));
    EXPECT_FALSE(client.set_option(4, 1));
    EXPECT_EQ(client.read("Option", {4}), "failed");
    EXPECT_FALSE(client.set_option(14, -1));
    EXPECT_FALSE(client.call("SetTimeouts", {0, 0, -2, 0}));
    EXPECT_FALSE(client.call("SetProxy", {3}));
    // Mode 2 uses a given proxy and therefore needs an address.
    EXPECT_FALSE(client.call("SetProxy", {2, Text()}));
    // The last argument says whom the credentials are for. The tests below use 0 for the server
    // and 1 for the proxy; 2 is refused.
    EXPECT_FALSE(client.call("SetCredentials", {"user"_text, "secret"_text, 2}));
    EXPECT_FALSE(client.call("SetClientCertificate", {"/no/such.pem"_text}));
    EXPECT_FALSE(client.call("SetAutoLogonPolicy", {3}));
    EXPECT_TRUE(client.call("SetAutoLogonPolicy", {0}));
}

// The reply

TEST(HttpClient, ReadsAReplyOfAnyStatus) {
    // The interim 103 reply must be skipped along with its Link header. The final one has a header
    // without a space, a repeated name in another case, a quoted character set and a trailer,
    // which does not count as a header.
    const LoopbackServer server(Answer{
        "HTTP/1.1 103 Early Hints\r\nLink: early\r\n\r\n"
        "HTTP/1.1 404 Not Here\r\nA:1\r\nContent-Type: text/html; Charset=\"gbk\"\r\na:  2\r\n"
        "Transfer-Encoding: chunked\r\n\r\n3\r\n\xD6\xD0\0\r\n0\r\nTrailer: late\r\n\r\n"s});
    const Client client;
    // As text the reply ends at the NUL behind 中, whereas ResponseBody and ResponseStream below
    // keep all three bytes.
    EXPECT_EQ(client.get(server.url()), "中");
    EXPECT_EQ(client.read("Status"), "404");
    EXPECT_EQ(client.read("StatusText"), "Not Here");
    EXPECT_EQ(client.read("GetAllResponseHeaders"),
              "A: 1\r\nContent-Type: text/html; Charset=\"gbk\"\r\na: 2\r\n"
              "Transfer-Encoding: chunked\r\n");
    EXPECT_EQ(client.read("GetResponseHeader", {"TRANSFER-encoding"_text}), "chunked");
    EXPECT_EQ(client.read("GetResponseHeader", {"Link"_text}), "failed");

    const Variant body = ByteSet("\xD6\xD0\0"s);
    EXPECT_EQ(com_get_variant(client.object, "ResponseBody"_text), body);
    const auto stream = get<ComObject>(com_get_variant(client.object, "ResponseStream"_text));
    EXPECT_EQ(com_call_variant(stream, "Read"_text), body);
}

TEST(HttpClient, ABrokenTransferLeavesNoReplyAndNoHarm) {
    const struct {
        const char* why;
        Answer answer;
    } cases[] = {
        {"closed at once", {"", true}},
        {"cut short in the head", {"HTTP/1.1 200 OK\r\nA: 1\r\n", true}},
        {"cut short in the body", {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf", true}},
        {"cut short in a chunk",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nhalf", true}},
        {"a length that no memory holds",
         {"HTTP/1.1 200 OK\r\nContent-Length: 999999999999999\r\n\r\nhalf", true}},
        {"not HTTP", {"hello\r\n", true}},
        {"stalled at once", silence},
        {"stalled in the body", {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"}},
    };
    const LoopbackServer healthy(reply("中"));
    const Client client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const LoopbackServer broken(c.answer);
        // The stalled servers do not close the connection, so a time limit has to end those
        // transfers. The others get none, and their failure must come from the broken reply
        // itself.
        client.call("SetTimeouts", {0, 0, 0, c.answer.then_close ? 0 : 100});
        client.open("GET", broken.url());
        EXPECT_FALSE(client.call("Send"));
        // A part that did arrive, such as "half" or a complete status line, must not be offered as
        // a reply.
        for (const char* member : {"Status", "ResponseBody", "GetAllResponseHeaders"}) {
            EXPECT_FALSE(client.call(member)) << member;
        }
        client.call("SetTimeouts", {0, 0, 0, 0});
        // The same client then has to work with another server, so no broken state may remain.
        EXPECT_EQ(client.get(healthy.url()), "中");
    }
}

TEST(HttpClient, FailsWhenTheConnectionIsRefused) {
    const Client client;
    std::optional<LoopbackServer> server(reply("up"));
    const std::string url = server->url();
    EXPECT_EQ(client.get(url), "up");
    server.reset();
    // The client got an answer from this address a moment ago. With the server gone it must report
    // a failure and not show the old reply.
    EXPECT_EQ(client.get(url), "failed");
}

TEST(HttpClient, NeverRepeatsAPostThatGotNoAnswer) {
    const LoopbackServer server([](const std::string& request) {
        return request.starts_with("GET") ? reply("kept") : Answer{"", true};
    });
    const Client client;
    // Leaves an open connection for the POST to reuse. A client that finds a reused connection
    // closed may be tempted to send again on a fresh one, which could carry out a payment twice. A
    // repeat would be a third request.
    EXPECT_EQ(client.get(server.url()), "kept");
    client.open("POST", server.url());
    EXPECT_FALSE(client.call("Send", {"pay=1"_text}));
    EXPECT_THAT(server.requests(), SizeIs(2));
}

// Redirects

TEST(HttpClient, RedirectsChangeTheMethodAsBrowsersDo) {
    const struct {
        std::string method, status;
        bool becomes_get;
    } cases[] = {
        {"POST", "301", true},  {"POST", "302", true},  {"POST", "303", true}, {"PUT", "303", true},
        {"POST", "307", false}, {"POST", "308", false}, {"PUT", "302", false},
    };
    const LoopbackServer server(redirect_by_path);
    const Client client;
    for (const auto& [method, status, becomes_get] : cases) {
        SCOPED_TRACE(method + " " + status);
        client.open(method, server.url("/" + status + "//end"));
        client.set_header("Content-Type", "t");
        client.call("Send", {"x"_text});
        // When the method turns into GET, the body goes and its Content-Type with it. Otherwise
        // both are sent again unchanged.
        EXPECT_EQ(server.requests().back(),
                  becomes_get ? head("GET /end", server) + "\r\n"
                              : head(method + " /end", server) +
                                    "Content-Type: t\r\nContent-Length: 1\r\n\r\nx");
        EXPECT_EQ(client.read("Option", {1}), server.url("/end"));
        // The headers are those of the final reply only: X-Hop and Location of the redirect are
        // gone, and 7 is the length of "arrived".
        EXPECT_EQ(client.read("GetAllResponseHeaders"), "Content-Length: 7\r\n");
    }
}

TEST(HttpClient, RedirectsHaveLimits) {
    const LoopbackServer endless(reply("", "302 Found", "Location: /\r\n"));
    const LoopbackServer server(redirect_by_path);
    const Client client;
    EXPECT_EQ(client.get(endless.url()), "failed");
    // The first request and ten redirects; the eleventh redirect is not followed.
    EXPECT_THAT(endless.requests(), SizeIs(11));
    // The limits on schemes hold for redirects too, so a server cannot point the client at a local
    // file.
    EXPECT_EQ(client.get(server.url("/302/file:///etc/passwd")), "failed");

    // Option 14 is the number of redirects allowed: with 1, a single hop arrives and a chain of
    // two fails.
    client.set_option(14, 1);
    EXPECT_EQ(client.get(server.url("/302//end")), "arrived");
    EXPECT_EQ(client.get(server.url("/302//302//end")), "failed");
    // With option 6 off, the redirect itself is the reply, and that is no failure.
    client.set_option(6, false);
    EXPECT_EQ(client.get(server.url("/302//end")), "moved");
    EXPECT_EQ(client.read("Option", {6}) + " " + client.read("Option", {14}), "0 1");
}

TEST(HttpClient, SecretsFollowARedirectOnlyToTheSameServer) {
    const auto guarded = [](const std::string& request) {
        // Answers like a server with a login: without the credentials set below it refuses, so
        // "arrived" proves that they were sent, and "refused" that they were not.
        if (request.find("Authorization: Basic dXNlcjpzZWNyZXQ=") != std::string::npos) {
            return redirect_by_path(request);
        }
        return reply("refused", "401 Unauthorized", "WWW-Authenticate: Basic realm=\"r\"\r\n");
    };
    const LoopbackServer server(guarded);
    const LoopbackServer other(guarded);
    const Client client;
    client.call("SetCredentials", {"user"_text, "secret"_text, 0});
    const auto follow = [&](const std::string& target) {
        client.open("GET", server.url("/302/" + target));
        client.set_header("Cookie", "a=1");
        client.set_header("Harmless", "1");
        client.call("Send");
        return client.read("ResponseText");
    };
    // Harmless has to be there, which shows that the redirect drops the secrets and not simply all
    // headers.
    const auto has_no_secret =
        AllOf(HasSubstr("Harmless"), Not(HasSubstr("Cookie")), Not(HasSubstr("Authorization")));

    EXPECT_EQ(follow("/end"), "arrived");
    EXPECT_THAT(server.requests().back(), HasSubstr("Cookie: a=1"));
    EXPECT_EQ(client.read("Option", {1}), server.url("/end"));
    // The same port, reached under another host name, already counts as another server.
    EXPECT_EQ(follow("http://localhost:" + std::to_string(server.port()) + "/end"), "refused");
    EXPECT_THAT(server.requests().back(), has_no_secret);
    EXPECT_EQ(follow(other.url("/end")), "refused");
    // Exactly one request: the client does not answer the 401 of the other server by sending the
    // credentials after all.
    EXPECT_THAT(other.requests(), ElementsAre(has_no_secret));
}

// Proxies

TEST(HttpClient, ChoosesItsProxy) {
    const LoopbackServer server(reply("direct"));
    const LoopbackServer system_proxy(reply("system"));
    const LoopbackServer given_proxy(reply("given"));
    const ScopedVariable proxy_variable("http_proxy", system_proxy.url());
    const ScopedVariable exception_variable("no_proxy", "elsewhere.invalid");
    const Text given = Text::from_utf8(given_proxy.address());
    const Client client;

    // Names under .invalid do not resolve, so an answer can only have come through a proxy.
    EXPECT_EQ(client.get("http://service.invalid/"), "system");
    // A loopback address bypasses the system's proxy even though no_proxy does not list it.
    EXPECT_EQ(client.get(server.url()), "direct");
    client.call("SetProxy", {2, given, "*.example"_text});
    // A proxy given by SetProxy is used for loopback addresses as well, and the next line shows
    // that no_proxy has no say in it. Only its own list makes exceptions.
    EXPECT_EQ(client.get(server.url()), "given");
    EXPECT_EQ(client.get("http://elsewhere.invalid/"), "given");
    client.call("SetProxy", {1});
    EXPECT_EQ(client.get(server.url()), "direct");
    // The list is split at semicolons, and blanks around an entry do not matter: "127.*" matches
    // the server's address.
    client.call("SetProxy", {2, given, "*.example; 127.*"_text});
    EXPECT_EQ(client.get(server.url()), "direct");
}

TEST(HttpClient, LogsOnToTheProxy) {
    const LoopbackServer proxy([](const std::string& request) {
        if (request.find("Proxy-Authorization") != std::string::npos) return reply("through");
        return reply("", "407 Who", "Proxy-Authenticate: Basic realm=\"r\"\r\n");
    });
    const Client client;
    client.call("SetProxy", {2, Text::from_utf8(proxy.address())});
    client.call("SetCredentials", {"user"_text, "secret"_text, 1});
    EXPECT_EQ(client.get("http://service.invalid/a"), "through");
    // A proxy needs the full URL in the request line, unlike a server, which gets the path alone.
    EXPECT_THAT(proxy.requests().back(),
                AllOf(StartsWith("GET http://service.invalid/a "),
                      EndsWith("Proxy-Authorization: Basic dXNlcjpzZWNyZXQ=\r\n\r\n")));
}

// Asynchronous requests

TEST(HttpClient, AnAsynchronousTransferGoesOnByItself) {
    // Declared before the server, so that they outlive the handler that refers to them.
    std::promise<void> arrived;
    std::promise<void> released;
    const LoopbackServer server([&](const std::string&) {
        // A promise can be set only once, so a repeated request would make this throw.
        arrived.set_value();
        released.get_future().wait();
        return reply("late");
    });
    const Client client;
    client.open("GET", server.url(), true);
    EXPECT_TRUE(client.call("Send"));
    // No client call is made between Send and this wait: the request has to reach the server
    // without any help from the caller.
    arrived.get_future().wait();
    // A timeout of 0 asks and returns at once. The -1 further down waits for as long as it takes.
    EXPECT_FALSE(com_call_bool(client.object, "WaitForResponse"_text, {0}));
    EXPECT_EQ(client.read("Status"), "failed");
    EXPECT_FALSE(client.call("Send")) << "one is under way";

    released.set_value();
    EXPECT_TRUE(com_call_bool(client.object, "WaitForResponse"_text, {-1}));
    EXPECT_EQ(client.read("ResponseText"), "late");
}

TEST(HttpClient, AStalledAsynchronousTransferCanBeEnded) {
    const LoopbackServer stalled(silence);
    const LoopbackServer healthy(reply("next"));
    Client client;
    client.call("SetTimeouts", {0, 0, 0, 0});
    // Returns once the server has seen the new request, so that what follows hits a transfer under
    // way and not one still to begin.
    const auto stall = [&] {
        const std::size_t earlier = stalled.requests().size();
        client.open("GET", stalled.url(), true);
        client.call("Send");
        EXPECT_TRUE(eventually([&] { return stalled.requests().size() > earlier; }));
    };

    stall();
    EXPECT_TRUE(client.call("Abort"));
    // After Abort nothing is left to wait for. The unlimited wait has to fail at once instead of
    // blocking.
    EXPECT_FALSE(client.call("WaitForResponse", {-1}));
    stall();
    // Opening a new request ends the stalled one too, without an Abort.
    EXPECT_EQ(client.get(healthy.url()), "next");
    stall();
    // Releasing the object has to end the transfer as well; if it waited for the reply, the test
    // would hang here.
    com_clear(client.object);
}

}  // namespace
}  // namespace tandrel
