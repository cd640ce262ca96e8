#pragma once

// HTTP requests and replies as plain values. All strings are as they are on the wire.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/http_url.h"
#include "platform/text/byte_set.h"

namespace tandrel {

struct HttpHeader {
    std::string name;
    std::string value;
};

/// Headers in their order. Names match in any letter case.
using HttpHeaders = std::vector<HttpHeader>;

/// The value of the first header of this name.
std::optional<std::string_view> find_header(const HttpHeaders& headers, std::string_view name);
/// Replaces the header of this name in its place, or appends one.
void set_header(HttpHeaders& headers, std::string_view name, std::string_view value);
void remove_headers(HttpHeaders& headers, std::initializer_list<std::string_view> names);

/// Whether this may be a method or a header name.
bool is_token(std::string_view text);
/// Whether this is free of the bytes that would end its line early: CR, LF and zero.
bool is_single_line(std::string_view text);

/// A standard method in upper case; any other as it is.
std::string canonical_method(std::string_view method);
/// Whether sending a request with this canonical method twice does no more than sending it once.
bool is_idempotent(std::string_view method);

struct OutgoingRequest {
    std::string method;
    HttpUrl url;
    HttpHeaders headers;
    ByteSet body;
};

struct HttpReply {
    /// The character set that Content-Type names, else UTF-8.
    std::string_view charset() const;

    std::string url;  ///< Where the reply came from, after all redirects.
    int status = 0;
    std::string status_text;
    HttpHeaders headers;
    ByteSet body;
};

/// Reads the status text and the headers out of a reply's status line and header lines.
void parse_reply_head(std::string_view head, HttpReply& reply);

}  // namespace tandrel
