#pragma once

#include <optional>
#include <string>

namespace tandrel {

/// An absolute http or https URL.
struct HttpUrl {
    /// Returns nothing for a malformed URL, one with a control character, or another scheme.
    /// Given a `base`, the URL may be relative to it.
    static std::optional<HttpUrl> parse(const std::string& url, const HttpUrl* base = nullptr);

    bool is_loopback() const;

    /// Whether secrets meant for this URL may go to `other`: it is the same server, or the same
    /// host reached by https instead of http.
    bool shares_secrets_with(const HttpUrl& other) const;

    std::string text;  ///< Blanks and non-ASCII bytes behind the host are percent-encoded.
    std::string scheme;
    std::string host;
    std::string port;
};

}  // namespace tandrel
