#pragma once

#include <curl/curl.h>

#include <optional>
#include <stop_token>

#include "platform/objects/http_message.h"
#include "platform/objects/http_settings.h"

namespace tandrel {

/// Sends one request on these idle handles and waits for its reply; a redirect is not followed.
/// Returns nothing unless the reply arrives whole. `stop` may be triggered from any thread.
std::optional<HttpReply> http_exchange(CURLM* multi, CURL* easy, const OutgoingRequest& request,
                                       const HttpSettings& settings, const std::stop_token& stop);

}  // namespace tandrel
