#pragma once

#include <memory>
#include <optional>

#include "platform/com/com_object.h"
#include "platform/com/variant.h"
#include "platform/text/byte_set.h"
#include "platform/text/text.h"

namespace tandrel {

/// The browser-like headers that a request adds by itself. A header whose flag is clear is
/// pending: the next send hands its value over.
struct DefaultHeaderState {
    bool referer_set = false;
    Text referer;
    bool accept_set = false;
    Text accept;
    bool accept_language_set = false;
    Text accept_language;
    bool user_agent_set = false;
    Text user_agent;
    bool is_post = false;  ///< Of the last open. Only a POST gets the default Content-Type.
    bool content_type_set = false;
    Text content_type;
};

struct DefaultHeader;

/// A web request: open it, set headers, send it, read the reply, and open it again for the next.
///
/// The work is done by a request object; platform/objects/http_client.h says what that accepts.
/// Nothing is reported: an operation that fails returns the empty value of its kind, and
/// http_request_last_error_text tells why. A request is used and destroyed on the thread that made
/// it, and holds one initialisation of COM on that thread.
///
/// A non-const std::optional reference is an argument that may be left empty, and then receives
/// the value used in its place.
class HttpRequest {
public:
    /// Creates the request object, or stays empty when it cannot, and sets the default headers.
    HttpRequest();
    HttpRequest& operator=(const HttpRequest&) = delete;
    virtual ~HttpRequest();

    /// A request with its own copy of the default headers that shares this one's request object.
    virtual std::unique_ptr<HttpRequest> http_request_clone() const;

    /// Turns the default headers on and restores their values, all but the Referer.
    virtual void http_request_set_default_headers();
    /// While they are off, none is sent and their state does not change.
    virtual void http_request_enable_default_headers(bool on = true);

    // The request object

    /// Creates one unless one is held. Returns whether one is held afterwards.
    virtual bool http_request_create();
    virtual void http_request_clear();
    /// Replaces it by a new one, which has none of its settings. False when that fails.
    virtual bool http_request_recreate();
    virtual bool http_request_is_empty() const;
    virtual ComObject http_request_get_object() const;
    virtual void http_request_set_object(const ComObject& object);

    // The reply

    /// Why the thread's last automation call failed, on whichever object; empty if it did not.
    virtual Text http_request_last_error_text() const;
    /// The reply's status code, or 0 when there is no reply.
    virtual int http_request_status() const;
    virtual Text http_request_status_text() const;
    /// The body, decoded by the character set that the reply names.
    virtual Text http_request_response_text() const;
    virtual ByteSet http_request_response_bytes() const;
    /// The body up to its first zero byte, taken as GBK.
    virtual Text http_request_response_local_text() const;
    /// The body decoded from UTF-8. The last error then tells of the decoding, not of the reply.
    virtual Text http_request_response_utf8_text() const;
    /// A stream object over the body.
    virtual Variant http_request_response_stream() const;

    // Settings, which live in the request object

    virtual void http_request_enable_redirects(bool on = true);
    /// In milliseconds; those left out are 10, 20, 30 and 60 seconds.
    virtual void http_request_set_timeouts(std::optional<int> resolve = {},
                                           std::optional<int> connect = {},
                                           std::optional<int> send = {},
                                           std::optional<int> receive = {});
    /// A `setting` left out is 2: go through `server`.
    virtual void http_request_set_proxy(std::optional<int> setting, const Text& server,
                                        const Text& bypass_list = {});
    /// Writes the first of the values that is given, if any, and then reads the option back.
    virtual Variant http_request_option(int index, std::optional<int> integer = {},
                                        const std::optional<Text>& text = {},
                                        const std::optional<ByteSet>& bytes = {},
                                        const std::optional<Variant>& variant = {});
    /// `flags` is 0 for the server and 1 for the proxy.
    virtual void http_request_set_credentials(const Text& user_name, const Text& password,
                                              int flags = 0);
    virtual void http_request_set_client_certificate(const Text& certificate);
    virtual void http_request_set_auto_logon_policy(int policy);

    // Sending

    /// Starts a new request, by default a GET. Puts "http://" in front of a `url` that begins with
    /// neither that nor "https://". Makes all default headers pending, with the URL as the Referer.
    /// As the Referer follows redirects, it leaves out a user name and password in the URL; `url`
    /// keeps them, and the request logs on with them.
    virtual void http_request_open(std::optional<Text>& method, Text& url,
                                   bool asynchronous = false);
    /// Hand over the pending default headers, then send. A text goes out as UTF-8.
    virtual void http_request_send_text(const std::optional<Text>& body = {});
    virtual void http_request_send_bytes(const std::optional<ByteSet>& body = {});
    /// Whether the reply to an asynchronous request came within `timeout` seconds (-1: for ever).
    virtual bool http_request_wait_for_response(int timeout = 0);
    virtual void http_request_abort();

    // Headers

    /// Sets a header of the open request; does nothing for an empty name. Unless the value is
    /// empty, it takes the place of a default header of that name until the next open.
    virtual void http_request_set_header(const Text& name, const Text& value);
    /// The same with the value 0.
    virtual void http_request_set_header_zero(const Text& name);
    virtual Text http_request_get_response_header(const Text& name) const;
    virtual Text http_request_get_all_response_headers() const;
    virtual void http_request_no_op();

    /// The value that the reply gives the cookie of exactly this name, be it "deleted".
    virtual Text http_request_get_cookie(const Text& cookie_name) const;
    /// The cookies that the reply sets and does not delete, as "a=1; b=2".
    virtual Text http_request_get_all_cookies() const;
    virtual Text http_request_get_location() const;

    /// Set the header of the open request and, unless the value is empty, keep it as the default
    /// for later ones (the Referer: until the next open). A value left out is the present default.
    virtual void http_request_set_accept(std::optional<Text>& value);
    virtual void http_request_set_user_agent(std::optional<Text>& value);
    virtual void http_request_set_referer(std::optional<Text>& value);
    virtual void http_request_set_content_type(std::optional<Text>& value);

    virtual void http_request_set_cookie(const Text& cookies);
    /// Names `address` as the client's in the four headers where servers look for it.
    virtual void http_request_set_forwarded_ip(const Text& address);
    virtual void http_request_set_ajax_header();

    /// Updates `old_cookies` with the pairs of `new_cookies`, matching names in any letter case,
    /// drops the cookies whose value is empty or "deleted", and returns it, as "a=1; b=2;".
    /// `new_cookies` is left trimmed and closed by ";".
    virtual Text http_request_merge_cookies(Text& old_cookies, Text& new_cookies) const;

private:
    HttpRequest(const HttpRequest& source);

    void http_request_on_destroy();
    void hand_over_pending_headers();
    void mark_as_set(const Text& header_name);
    void set_and_remember(const DefaultHeader& header, std::optional<Text>& value);

    ComObject request_object;
    bool default_headers_on = false;
    DefaultHeaderState default_header_state;
};

/// Decodes the bytes from the named character set; a `charset` left out becomes "UTF-8". Returns
/// the empty text when the character set is unknown.
Text bytes_to_text_by_charset(const ByteSet& bytes, std::optional<Text>& charset);

}  // namespace tandrel
