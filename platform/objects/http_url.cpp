/*
 * Parses URLs with libcurl's URL API and compares the resulting parts. Parsing brings the host to
 * lower case and fills in the default port, so that shares_secrets_with can compare plain strings.
 */
#include "platform/objects/http_url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "platform/c_handle.h"
#include "platform/text/ascii.h"

namespace tandrel {
namespace {

std::string url_part(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* raw = nullptr;
    curl_url_get(url, part, &raw, flags);
    const CHandle<char, curl_free> text(raw);
    return text ? text.get() : "";
}

}  // namespace

std::optional<HttpUrl> HttpUrl::parse(const std::string& url, const HttpUrl* base) {
    // The byte is taken as unsigned because, where char is signed, non-ASCII bytes are negative
    // and would count as control characters.
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) return std::nullopt;

    const CHandle<CURLU, curl_url_cleanup> handle(curl_url());
    const auto go_to = [&handle](const std::string& target) {
        constexpr unsigned flags = CURLU_URLENCODE | CURLU_ALLOW_SPACE;
        return curl_url_set(handle.get(), CURLUPART_URL, target.c_str(), flags) == CURLUE_OK;
    };
    if ((base != nullptr && !go_to(base->text)) || !go_to(url)) return std::nullopt;
    HttpUrl parsed{
        .text = url_part(handle.get(), CURLUPART_URL),
        .scheme = url_part(handle.get(), CURLUPART_SCHEME),
        .host = url_part(handle.get(), CURLUPART_HOST),
        .port = url_part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT),
    };
    if (parsed.scheme != "http" && parsed.scheme != "https") return std::nullopt;
    std::ranges::transform(parsed.host, parsed.host.begin(), ascii::to_lower);
    return parsed;
}

bool HttpUrl::is_loopback() const {
    in_addr address{};
    // The prefix counts only for a real IPv4 address; a name such as "127.example.com" fails
    // inet_pton.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return host.starts_with("127.");
    const std::string_view name = ascii::trim(host, ".");
    return name == "localhost" || name.ends_with(".localhost") || host == "[::1]" ||
           host.starts_with("[::ffff:127.");
}

bool HttpUrl::shares_secrets_with(const HttpUrl& other) const {
    if (host != other.host) return false;
    // http to https on one host passes whatever the ports; https to http is refused.
    return scheme == other.scheme ? port == other.port : other.scheme == "https";
}

}  // namespace tandrel
