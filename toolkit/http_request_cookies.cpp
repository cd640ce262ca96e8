// Reading cookies out of a reply, and merging cookie texts.

#include <vector>

#include "platform/com/calls.h"
#include "toolkit/http_request.h"
#include "toolkit/text_cut.h"

namespace tandrel {
namespace {

/// What stands in each cookie header between the colon and the first ";" or the end of the line.
std::vector<Text> reply_pairs(const ComObject& request_object) {
    const Text headers = com_get_text(request_object, "GetAllResponseHeaders"_text);
    std::vector<Text> pairs;
    for (const Text& line : text_split(text_replace(headers, "\r\n"_text, "\n"_text), "\n"_text)) {
        if (text_starts_with(text_to_lower(line), "set-cookie:"_text)) {
            pairs.push_back(extract_between(text_concat(line, ";"_text), ":"_text, ";"_text));
        }
    }
    return pairs;
}

/// What follows `prefix` in the first of the pairs that begins with it.
Text value_behind(const Text& prefix, const std::vector<Text>& pairs) {
    for (const Text& pair : pairs) {
        if (text_starts_with(pair, prefix)) return extract_between(pair, prefix);
    }
    return {};
}

bool ends_with(const Text& text, const Text& suffix) {
    return text_equals(text_right(text, text_len(suffix)), suffix);
}

bool is_deletion(const Text& pair) {
    return ends_with(pair, "=deleted"_text) || ends_with(pair, "=DELETED"_text) ||
           ends_with(pair, "=Deleted"_text);
}

/// An item of a cookie text as merging compares it.
struct Cookie {
    Text name;  ///< Trimmed and in lower case.
    Text value;

    bool operator==(const Cookie&) const = default;
};

/// Nothing for an item without "=".
std::optional<Cookie> parse_cookie(const Text& item) {
    const int equals_sign = text_find(item, "="_text);
    if (equals_sign == not_found) return std::nullopt;
    return Cookie{.name = text_to_lower(text_trim(text_left(item, equals_sign - 1))),
                  .value = text_right(item, text_len(item) - equals_sign)};
}

/// Replaces the first item of the new one's name, and its repeats, or else appends the new one.
void merge_item(std::vector<Text>& items, const Text& new_item) {
    const std::optional<Cookie> new_cookie = parse_cookie(new_item);
    if (!new_cookie) return;
    std::optional<Cookie> replaced;
    for (Text& item : items) {
        const std::optional<Cookie> cookie = parse_cookie(item);
        if (!cookie || cookie->name != new_cookie->name) continue;
        if (!replaced) replaced = cookie;
        if (cookie == replaced) item = new_item;
    }
    if (!replaced) items.push_back(new_item);
}

bool is_dropped(const Text& item) {
    const std::optional<Cookie> cookie = parse_cookie(item);
    return cookie && (cookie->value.empty() || text_equals(cookie->value, "deleted"_text));
}

void normalise(Text& cookies) {
    cookies = text_trim(cookies);
    if (!cookies.empty() && !ends_with(cookies, ";"_text)) cookies += ";"_text;
}

}  // namespace

Text HttpRequest::http_request_get_cookie(const Text& cookie_name) const {
    const std::vector<Text> pairs = reply_pairs(request_object);
    Text value = value_behind(text_concat(" "_text, cookie_name, "="_text), pairs);
    if (value.empty()) value = value_behind(text_concat(cookie_name, "="_text), pairs);
    return value;
}

Text HttpRequest::http_request_get_all_cookies() const {
    const Text separator = "; "_text;
    Text cookies;
    for (const Text& pair : reply_pairs(request_object)) {
        if (!is_deletion(pair)) cookies += text_concat(text_trim_leading(pair), separator);
    }
    return text_left(cookies, text_len(cookies) - text_len(separator));
}

Text HttpRequest::http_request_merge_cookies(Text& old_cookies, Text& new_cookies) const {
    normalise(old_cookies);
    normalise(new_cookies);
    std::vector<Text> items = text_split(old_cookies, ";"_text);
    for (const Text& new_item : text_split(new_cookies, ";"_text)) merge_item(items, new_item);

    Text merged;
    for (const Text& item : items) {
        if (!is_dropped(item)) merged += text_concat(text_trim(item), "; "_text);
    }
    old_cookies = text_trim(merged);
    return old_cookies;
}

}  // namespace tandrel
