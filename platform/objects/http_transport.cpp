#include "platform/objects/http_transport.h"

#include "platform/objects/http_exchange.h"

namespace tandrel {
namespace {

bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool turns_into_get(int status, std::string_view method) {
    if (status == 303) return method != "HEAD";
    return (status == 301 || status == 302) && method == "POST";
}

/// Turns the request and its settings into those for the redirect's target.
void redirect(OutgoingRequest& request, HttpSettings& settings, int status, HttpUrl target) {
    if (turns_into_get(status, request.method)) {
        request.method = "GET";
        request.body = {};
        remove_headers(request.headers,
                       {"Content-Type", "Content-Length", "Content-Encoding", "Transfer-Encoding"});
    }
    if (!request.url.shares_secrets_with(target)) {
        remove_headers(request.headers, {"Cookie", "Authorization", "Proxy-Authorization", "Host"});
        settings.server_credentials.reset();
        settings.client_certificate_file.clear();
    }
    request.url = std::move(target);
}

}  // namespace

HttpTransport::HttpTransport() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    easy_.reset(curl_easy_init());
}

std::optional<HttpReply> HttpTransport::fetch(OutgoingRequest request, HttpSettings settings,
                                              const std::stop_token& stop) {
    if (!multi_ || !easy_) return std::nullopt;

    // Redirects are followed here because libcurl would repeat a PUT without its body, send
    // Content-Type with the GET that replaces a POST, and choose the proxy only once.
    for (int redirects = 0;; ++redirects) {
        std::optional<HttpReply> reply =
            http_exchange(multi_.get(), easy_.get(), request, settings, stop);
        if (!reply || !settings.follow_redirects || !is_redirect(reply->status)) return reply;

        // libcurl's own idea of the target would have the user's password written into it.
        const std::string location(find_header(reply->headers, "Location").value_or(""));
        if (location.empty()) return reply;

        std::optional<HttpUrl> target = HttpUrl::parse(location, &request.url);
        if (!target || redirects == settings.max_redirects) return std::nullopt;
        redirect(request, settings, reply->status, std::move(*target));
    }
}

}  // namespace tandrel
