// Opening a request, giving it its headers and sending it.

#include "platform/com/calls.h"
#include "toolkit/http_request.h"

namespace tandrel {

/// One of the default headers, and where a DefaultHeaderState keeps it.
struct DefaultHeader {
    const char* name;
    bool DefaultHeaderState::*is_set;
    Text DefaultHeaderState::*value;
    bool only_for_post = false;
};

namespace {

using State = DefaultHeaderState;

constexpr DefaultHeader accept{"Accept", &State::accept_set, &State::accept};
constexpr DefaultHeader accept_language{"Accept-Language", &State::accept_language_set,
                                        &State::accept_language};
constexpr DefaultHeader referer{"Referer", &State::referer_set, &State::referer};
constexpr DefaultHeader user_agent{"User-Agent", &State::user_agent_set, &State::user_agent};
constexpr DefaultHeader content_type{"Content-Type", &State::content_type_set, &State::content_type,
                                     true};

/// In the order in which they go out.
constexpr DefaultHeader default_headers[] = {accept, accept_language, referer, user_agent,
                                             content_type};

bool has_http_scheme(const Text& url) {
    const Text lower_case = text_to_lower(url);
    return text_starts_with(lower_case, "http://"_text) ||
           text_starts_with(lower_case, "https://"_text);
}

/// `url`, which has a scheme, without the "name:password@" in front of its host.
Text without_user_information(const Text& url) {
    const std::string_view bytes = url.gbk();
    // The request object overlooks a slash too many behind the scheme.
    const std::size_t start = bytes.find_first_not_of('/', bytes.find("://") + 3);
    if (start == std::string_view::npos) return url;
    const std::string_view rest = bytes.substr(start);
    const Text authority = Text::from_gbk(rest.substr(0, rest.find_first_of("/?#")));
    // Unlike those delimiters, "@" can be the second byte of a character.
    const int at = text_find_last(authority, "@"_text);
    if (at == not_found) return url;
    return text_concat(Text::from_gbk(bytes.substr(0, start)),
                       Text::from_gbk(rest.substr(static_cast<std::size_t>(at))));
}

void set_request_header(const ComObject& object, const Text& name, const ComArgument& value) {
    com_call(object, "SetRequestHeader"_text, {name, value});
}

}  // namespace

// Sending

void HttpRequest::http_request_open(std::optional<Text>& method, Text& url, bool asynchronous) {
    if (!method) method = "GET"_text;
    if (!has_http_scheme(url)) url = text_concat("http://"_text, url);
    if (default_headers_on) {
        for (const DefaultHeader& header : default_headers) {
            default_header_state.*header.is_set = false;
        }
        default_header_state.is_post = text_equals(text_to_upper(*method), "POST"_text);
        default_header_state.referer = without_user_information(url);
    }
    com_call(request_object, "Open"_text, {*method, url, asynchronous});
}

void HttpRequest::http_request_send_text(const std::optional<Text>& body) {
    hand_over_pending_headers();
    com_call(request_object, "Send"_text, {body ? ComArgument(*body) : std::nullopt});
}

void HttpRequest::http_request_send_bytes(const std::optional<ByteSet>& body) {
    hand_over_pending_headers();
    com_call(request_object, "Send"_text, {body ? ComArgument(Variant(*body)) : std::nullopt});
}

bool HttpRequest::http_request_wait_for_response(int timeout) {
    return com_call_bool(request_object, "WaitForResponse"_text, {timeout});
}

void HttpRequest::http_request_abort() {
    com_call(request_object, "Abort"_text);
}

// The default headers

void HttpRequest::http_request_set_default_headers() {
    default_headers_on = true;
    default_header_state.accept = "*/*"_text;
    default_header_state.accept_language = "zh-cn"_text;
    default_header_state.user_agent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)"_text;
    default_header_state.content_type = "application/x-www-form-urlencoded"_text;
}

void HttpRequest::http_request_enable_default_headers(bool on) {
    default_headers_on = on;
}

void HttpRequest::http_request_set_accept(std::optional<Text>& value) {
    set_and_remember(accept, value);
}

void HttpRequest::http_request_set_user_agent(std::optional<Text>& value) {
    set_and_remember(user_agent, value);
}

void HttpRequest::http_request_set_referer(std::optional<Text>& value) {
    set_and_remember(referer, value);
}

void HttpRequest::http_request_set_content_type(std::optional<Text>& value) {
    set_and_remember(content_type, value);
}

void HttpRequest::set_and_remember(const DefaultHeader& header, std::optional<Text>& value) {
    if (!value) value = default_header_state.*header.value;
    if (default_headers_on && !value->empty()) {
        default_header_state.*header.is_set = true;
        default_header_state.*header.value = *value;
    }
    set_request_header(request_object, Text::from_utf8(header.name), *value);
}

void HttpRequest::hand_over_pending_headers() {
    if (!default_headers_on) return;
    for (const DefaultHeader& header : default_headers) {
        if (default_header_state.*header.is_set) continue;
        if (header.only_for_post && !default_header_state.is_post) continue;
        default_header_state.*header.is_set = true;
        set_request_header(request_object, Text::from_utf8(header.name),
                           default_header_state.*header.value);
    }
}

void HttpRequest::mark_as_set(const Text& header_name) {
    if (!default_headers_on) return;
    for (const DefaultHeader& header : default_headers) {
        if (text_compare(header_name, Text::from_utf8(header.name), false) == 0) {
            default_header_state.*header.is_set = true;
        }
    }
}

// Other headers

void HttpRequest::http_request_set_header(const Text& name, const Text& value) {
    if (name.empty()) return;
    if (!value.empty()) mark_as_set(name);
    set_request_header(request_object, name, value);
}

void HttpRequest::http_request_set_header_zero(const Text& name) {
    if (name.empty()) return;
    mark_as_set(name);
    set_request_header(request_object, name, 0);
}

void HttpRequest::http_request_set_cookie(const Text& cookies) {
    set_request_header(request_object, "Cookie"_text, cookies);
}

void HttpRequest::http_request_set_forwarded_ip(const Text& address) {
    for (const char* name : {"X-Forwarded-For", "CLIENT_IP", "VIA", "REMOTE_ADDR"}) {
        set_request_header(request_object, Text::from_utf8(name), address);
    }
}

void HttpRequest::http_request_set_ajax_header() {
    set_request_header(request_object, "x-requested-with"_text, "XMLHttpRequest"_text);
}

}  // namespace tandrel
