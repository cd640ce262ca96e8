#pragma once

#include <curl/curl.h>

#include <optional>
#include <stop_token>

#include "platform/c_handle.h"
#include "platform/objects/http_message.h"
#include "platform/objects/http_settings.h"

namespace tandrel {

/// Carries requests over libcurl and keeps their connections for the next. It runs one request at
/// a time, on any thread.
class HttpTransport {
public:
    HttpTransport();

    /// Sends the request, follows its redirects and returns the final reply, whatever its status.
    /// Returns nothing when a transfer fails, runs out of time or is stopped.
    std::optional<HttpReply> fetch(OutgoingRequest request, HttpSettings settings,
                                   const std::stop_token& stop);

private:
    CHandle<CURLM, curl_multi_cleanup> multi_;
    CHandle<CURL, curl_easy_cleanup> easy_;
};

}  // namespace tandrel
