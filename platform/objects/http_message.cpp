/*
 * Edits header lists, checks and normalises protocol words, and splits the head of a reply into
 * status text and headers. Lookup, replacement and removal share one predicate that ignores letter
 * case. The parsing shrinks a view from the front, piece by piece, and copies text when it is
 * stored in the reply. HttpReply::charset later searches the headers that parse_reply_head stored.
 */
#include "platform/objects/http_message.h"

#include <algorithm>

#include "platform/text/ascii.h"

namespace tandrel {
namespace {

auto is_named(std::string_view name) {
    return
        [name](const HttpHeader& header) { return ascii::equal_ignoring_case(header.name, name); };
}

}  // namespace

std::optional<std::string_view> find_header(const HttpHeaders& headers, std::string_view name) {
    const auto found = std::ranges::find_if(headers, is_named(name));
    if (found == headers.end()) return std::nullopt;
    // The view points into `headers`, so it must not be used after that entry is changed or
    // removed.
    return found->value;
}

void set_header(HttpHeaders& headers, std::string_view name, std::string_view value) {
    const auto found = std::ranges::find_if(headers, is_named(name));
    HttpHeader& header = found != headers.end() ? *found : headers.emplace_back();
    header.name = name;
    header.value = value;
}

void remove_headers(HttpHeaders& headers, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) std::erase_if(headers, is_named(name));
}

bool is_token(std::string_view text) {
    return ascii::is_word(text, "!#$%&'*+-.^_`|~");
}

bool is_single_line(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::string canonical_method(std::string_view method) {
    for (const char* standard :
         {"GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH"}) {
        if (ascii::equal_ignoring_case(method, standard)) return standard;
    }
    return std::string(method);
}

bool is_idempotent(std::string_view method) {
    // The comparison is exact, so pass the result of canonical_method: "get" would count as not
    // idempotent.
    constexpr std::string_view methods[] = {"GET", "HEAD", "PUT", "DELETE", "OPTIONS", "TRACE"};
    return std::ranges::count(methods, method) != 0;
}

std::string_view HttpReply::charset() const {
    std::string_view parameters = find_header(headers, "Content-Type").value_or("");
    while (!parameters.empty()) {
        std::string_view parameter = ascii::take_until(parameters, ";");
        const std::string_view name = ascii::trim(ascii::take_until(parameter, "="));
        const std::string_view value = ascii::trim(parameter, " \t\"'");
        // For `text/html; charset="utf-8"` the first round finds no "=" and so an empty value; the
        // second yields utf-8 without its quotes. An empty `charset=` is passed over.
        if (ascii::equal_ignoring_case(name, "charset") && !value.empty()) return value;
    }
    return "UTF-8";
}

void parse_reply_head(std::string_view head, HttpReply& reply) {
    std::string_view status_line = ascii::take_until(head, "\n");
    ascii::take_until(status_line, " ");  // the version
    ascii::take_until(status_line, " ");  // the code
    // "HTTP/1.1 404 Not Found" leaves "Not Found" here; a status line that ends after the code
    // leaves an empty text.
    reply.status_text = ascii::trim(status_line);

    while (!head.empty()) {
        std::string_view line = ascii::take_until(head, "\n");
        const bool continues_header = line.starts_with(' ') || line.starts_with('\t');
        // An indented line continues the value above it and is joined to it by one blank.
        if (continues_header && !reply.headers.empty()) {
            reply.headers.back().value.append(" ").append(ascii::trim(line));
        } else if (line.find(':') != std::string_view::npos) {
            const std::string_view name = ascii::trim(ascii::take_until(line, ":"));
            reply.headers.push_back({std::string(name), std::string(ascii::trim(line))});
        }
    }
}

}  // namespace tandrel
