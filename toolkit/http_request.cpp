// A request's life, its readers and its settings.

#include "toolkit/http_request.h"

#include <cmath>
#include <limits>

#include "platform/com/apartment.h"
#include "platform/com/calls.h"
#include "platform/com/registry.h"

namespace tandrel {

// Life

HttpRequest::HttpRequest() {
    CoInitialize(nullptr);
    HttpRequest::http_request_create();
    HttpRequest::http_request_set_default_headers();
}

HttpRequest::HttpRequest(const HttpRequest& source)
    : default_headers_on(source.default_headers_on),
      default_header_state(source.default_header_state) {
    CoInitialize(nullptr);
    com_copy(request_object, source.request_object);
}

HttpRequest::~HttpRequest() {
    http_request_on_destroy();
}

void HttpRequest::http_request_on_destroy() {
    HttpRequest::http_request_clear();
    CoUninitialize();
}

std::unique_ptr<HttpRequest> HttpRequest::http_request_clone() const {
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<HttpRequest>(new HttpRequest(*this));
}

bool HttpRequest::http_request_create() {
    return !http_request_is_empty() ||
           com_create(request_object, "WinHttp.WinHttpRequest.5.1"_text);
}

void HttpRequest::http_request_clear() {
    com_clear(request_object);
}

bool HttpRequest::http_request_recreate() {
    http_request_clear();
    return http_request_create();
}

bool HttpRequest::http_request_is_empty() const {
    return com_is_empty(request_object);
}

ComObject HttpRequest::http_request_get_object() const {
    return request_object;
}

void HttpRequest::http_request_set_object(const ComObject& object) {
    http_request_clear();
    com_copy(request_object, object);
}

void HttpRequest::http_request_no_op() {}

// Readers

Text HttpRequest::http_request_last_error_text() const {
    return com_last_error_text(request_object);
}

int HttpRequest::http_request_status() const {
    using Limits = std::numeric_limits<int>;
    const double status = std::trunc(com_get_number(request_object, "Status"_text));
    return status >= Limits::min() && status <= Limits::max() ? static_cast<int>(status) : 0;
}

Text HttpRequest::http_request_status_text() const {
    return com_get_text(request_object, "StatusText"_text);
}

Text HttpRequest::http_request_response_text() const {
    return com_get_text(request_object, "ResponseText"_text);
}

ByteSet HttpRequest::http_request_response_bytes() const {
    return variant_to_bytes(com_get_variant(request_object, "ResponseBody"_text));
}

Text HttpRequest::http_request_response_local_text() const {
    return to_text(HttpRequest::http_request_response_bytes());
}

Text HttpRequest::http_request_response_utf8_text() const {
    std::optional<Text> charset = "UTF-8"_text;
    return bytes_to_text_by_charset(HttpRequest::http_request_response_bytes(), charset);
}

Variant HttpRequest::http_request_response_stream() const {
    return com_get_variant(request_object, "ResponseStream"_text);
}

Text HttpRequest::http_request_get_response_header(const Text& name) const {
    return com_call_text(request_object, "GetResponseHeader"_text, {name});
}

Text HttpRequest::http_request_get_all_response_headers() const {
    return com_call_text(request_object, "GetAllResponseHeaders"_text);
}

Text HttpRequest::http_request_get_location() const {
    return http_request_get_response_header("Location"_text);
}

Text bytes_to_text_by_charset(const ByteSet& bytes, std::optional<Text>& charset) {
    constexpr int bytes_type = 1;
    constexpr int text_type = 2;
    constexpr int read_and_write = 3;
    if (!charset) charset = "UTF-8"_text;

    ComObject stream;
    com_create(stream, "adodb.stream"_text);
    com_set(stream, "Type"_text, {bytes_type});
    com_set(stream, "Mode"_text, {read_and_write});
    com_call(stream, "Open"_text);
    com_call(stream, "Write"_text, {Variant(bytes)});
    com_set(stream, "Position"_text, {0});
    com_set(stream, "Type"_text, {text_type});
    com_set(stream, "Charset"_text, {*charset});
    Text text = com_call_text(stream, "ReadText"_text);
    com_call(stream, "Close"_text);
    return text;
}

// Settings

void HttpRequest::http_request_enable_redirects(bool on) {
    constexpr int redirects_option = 6;
    com_set(request_object, "Option"_text, {redirects_option, on});
}

void HttpRequest::http_request_set_timeouts(std::optional<int> resolve, std::optional<int> connect,
                                            std::optional<int> send, std::optional<int> receive) {
    com_call(request_object, "SetTimeouts"_text,
             {resolve.value_or(10'000), connect.value_or(20'000), send.value_or(30'000),
              receive.value_or(60'000)});
}

void HttpRequest::http_request_set_proxy(std::optional<int> setting, const Text& server,
                                         const Text& bypass_list) {
    constexpr int given_server = 2;
    com_call(request_object, "SetProxy"_text,
             {setting.value_or(given_server), server, bypass_list});
}

Variant HttpRequest::http_request_option(int index, std::optional<int> integer,
                                         const std::optional<Text>& text,
                                         const std::optional<ByteSet>& bytes,
                                         const std::optional<Variant>& variant) {
    const auto write = [&](const ComArgument& value) {
        com_set(request_object, "Option"_text, {index, value});
    };
    if (integer) {
        write(*integer);
    } else if (text) {
        write(*text);
    } else if (bytes) {
        write(Variant(*bytes));
    } else if (variant) {
        write(*variant);
    }
    return com_get_variant(request_object, "Option"_text, {index});
}

void HttpRequest::http_request_set_credentials(const Text& user_name, const Text& password,
                                               int flags) {
    com_call(request_object, "SetCredentials"_text, {user_name, password, flags});
}

void HttpRequest::http_request_set_client_certificate(const Text& certificate) {
    com_call(request_object, "SetClientCertificate"_text, {certificate});
}

void HttpRequest::http_request_set_auto_logon_policy(int policy) {
    com_call(request_object, "SetAutoLogonPolicy"_text, {policy});
}

}  // namespace tandrel
