#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tandrel {

/// Zero means no limit.
struct HttpTimeouts {
    std::chrono::milliseconds resolve{0};
    std::chrono::milliseconds connect{60'000};  ///< From the name lookup to the end of TLS set-up.
    std::chrono::milliseconds send{30'000};     ///< Without progress in sending.
    std::chrono::milliseconds receive{30'000};  ///< Of silence once the request is out.
};

struct HttpProxy {
    enum class Mode { system = 0, direct = 1, given = 2 };

    Mode mode = Mode::system;
    std::string server;
    std::string bypass_list;
};

struct HttpCredentials {
    std::string user;
    std::string password;
};

/// What a client keeps from one request to the next.
struct HttpSettings {
    std::string user_agent;
    bool follow_redirects = true;
    int max_redirects = 10;
    HttpTimeouts timeouts;
    HttpProxy proxy;
    std::optional<HttpCredentials> server_credentials;
    std::optional<HttpCredentials> proxy_credentials;
    std::string client_certificate_file;
    std::string trusted_certificates_file;  ///< Empty for the system's.
};

}  // namespace tandrel
