#include "platform/objects/http_exchange.h"

#include <fnmatch.h>

#include <algorithm>
#include <limits>

#include "platform/c_handle.h"
#include "platform/text/ascii.h"

namespace tandrel {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int longest_wait_ms = std::numeric_limits<int>::max();

// Negotiate and NTLM are left out: they can log on as the logged-in user.
constexpr unsigned long password_schemes = CURLAUTH_BASIC | CURLAUTH_DIGEST;

// How far a server's Content-Length is believed before the bytes have come.
constexpr curl_off_t largest_reservation = 64 << 20;

bool is_bypassed(const std::string& host, std::string_view bypass_list) {
    while (!bypass_list.empty()) {
        const std::string pattern(ascii::take_until(bypass_list, ";, \t"));
        if (pattern == host || fnmatch(pattern.c_str(), host.c_str(), FNM_CASEFOLD) == 0) {
            return true;
        }
    }
    return false;
}

class Exchange {
public:
    Exchange(CURL* easy, const OutgoingRequest& request, const HttpSettings& settings)
        : easy_(easy), request_(request), settings_(settings) {
        curl_easy_reset(easy_);
        set_connection();
        set_proxy();
        set_credentials();
        set_method_and_body();
        set_headers();
        set_callbacks();
    }

    std::optional<HttpReply> run(CURLM* multi, const std::stop_token& stop) {
        if (!configured_ || curl_multi_add_handle(multi, easy_) != CURLM_OK) return std::nullopt;
        const bool transferred = transfer(multi, stop);
        curl_multi_remove_handle(multi, easy_);
        // libcurl reports success when the connection closes in the middle of the headers.
        if (!transferred || !head_complete_) return std::nullopt;

        HttpReply reply{.url = request_.url.text,
                        .status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)),
                        .body = ByteSet(std::move(body_))};
        parse_reply_head(head_, reply);
        return reply;
    }

private:
    enum class Stage { resolving, connecting, connected };

    void set(CURLoption option, auto value) {
        if (curl_easy_setopt(easy_, option, value) != CURLE_OK) configured_ = false;
    }

    template <class T>
    T info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(easy_, what, &value);
        return value;
    }

    void set_connection() {
        set(CURLOPT_URL, request_.url.text.c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, ending a transfer waits for a name lookup that is still running.
        set(CURLOPT_QUICK_EXIT, 1L);
        // To libcurl 0 means five minutes.
        const long connect_ms = settings_.timeouts.connect.count();
        set(CURLOPT_CONNECTTIMEOUT_MS, connect_ms != 0 ? connect_ms : longest_wait_ms);
        if (!settings_.trusted_certificates_file.empty()) {
            set(CURLOPT_CAINFO, settings_.trusted_certificates_file.c_str());
        }
    }

    void set_proxy() {
        const HttpProxy& proxy = settings_.proxy;
        // Left alone, libcurl takes the system's proxy from the environment.
        if (proxy.mode == HttpProxy::Mode::system && !request_.url.is_loopback()) return;
        const bool proxied = proxy.mode == HttpProxy::Mode::given &&
                             !is_bypassed(request_.url.host, proxy.bypass_list);
        set(CURLOPT_PROXY, proxied ? proxy.server.c_str() : "");
        set(CURLOPT_NOPROXY, "");
    }

    void set_credentials() {
        if (const auto& credentials = settings_.server_credentials) {
            set(CURLOPT_HTTPAUTH, password_schemes);
            set(CURLOPT_USERNAME, credentials->user.c_str());
            set(CURLOPT_PASSWORD, credentials->password.c_str());
        }
        if (const auto& credentials = settings_.proxy_credentials) {
            set(CURLOPT_PROXYAUTH, password_schemes);
            set(CURLOPT_PROXYUSERNAME, credentials->user.c_str());
            set(CURLOPT_PROXYPASSWORD, credentials->password.c_str());
        }
        if (!settings_.client_certificate_file.empty()) {
            set(CURLOPT_SSLCERT, settings_.client_certificate_file.c_str());
        }
    }

    void set_method_and_body() {
        const std::string& method = request_.method;
        set(CURLOPT_CUSTOMREQUEST, method.c_str());
        if (method == "HEAD") {
            set(CURLOPT_NOBODY, 1L);
        } else if (body_size() > 0 || method == "POST" || method == "PUT" || method == "PATCH") {
            set(CURLOPT_POSTFIELDSIZE_LARGE, body_size());
            set(CURLOPT_POSTFIELDS, request_.body.view().data());
        }
    }

    void set_headers() {
        // To libcurl "Name;" is a header with an empty value, and "Name:" one not to be added.
        for (const auto& [name, value] : request_.headers) {
            add_header_line(std::string(name).append(value.empty() ? ";" : ": ").append(value));
        }
        for (const char* own : {"Accept", "Content-Type", "Expect", "Proxy-Connection"}) {
            if (!find_header(request_.headers, own)) add_header_line(std::string(own) + ":");
        }
        set(CURLOPT_HTTPHEADER, header_lines_.get());
        if (!settings_.user_agent.empty()) set(CURLOPT_USERAGENT, settings_.user_agent.c_str());
    }

    void add_header_line(const std::string& line) {
        curl_slist* list = curl_slist_append(header_lines_.get(), line.c_str());
        if (list == nullptr) configured_ = false;
        if (!header_lines_) header_lines_.reset(list);
    }

    void set_callbacks() {
        set(CURLOPT_SOCKOPTFUNCTION, on_socket);
        set(CURLOPT_PREREQFUNCTION, on_connected);
        set(CURLOPT_HEADERFUNCTION, on_received<&Exchange::take_head_line>);
        set(CURLOPT_WRITEFUNCTION, on_received<&Exchange::take_body>);
        for (const CURLoption option :
             {CURLOPT_SOCKOPTDATA, CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA}) {
            set(option, this);
        }
        set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    }

    static int on_socket(void* self, curl_socket_t /*socket*/, curlsocktype /*purpose*/) {
        static_cast<Exchange*>(self)->enter(Stage::connecting);
        return CURL_SOCKOPT_OK;
    }

    static int on_connected(void* self, char* /*ip*/, char* /*local_ip*/, int /*port*/,
                            int /*local_port*/) {
        auto& exchange = *static_cast<Exchange*>(self);
        if (exchange.unanswered_ && !exchange.may_repeat()) return CURL_PREREQFUNC_ABORT;
        exchange.unanswered_ = true;
        exchange.enter(Stage::connected);
        return CURL_PREREQFUNC_OK;
    }

    template <void (Exchange::*take)(std::string_view)>
    static std::size_t on_received(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        exchange.last_progress_ = Clock::now();
        (exchange.*take)({data, size});
        return size;
    }

    /// When a kept connection closes without an answer, libcurl sends the request again, though
    /// the server may have acted on it. Over TLS that has to stay: only by sending does libcurl
    /// learn that the server closed the connection while it was idle.
    bool may_repeat() const {
        return is_idempotent(request_.method) || request_.url.scheme == "https";
    }

    void enter(Stage stage) {
        stage_ = stage;
        last_progress_ = Clock::now();
    }

    void take_head_line(std::string_view line) {
        unanswered_ = false;
        if (head_complete_) {
            // A new status line shows that the last head was an interim one or a logon challenge.
            // Any other line here is a trailer.
            if (!line.starts_with("HTTP/")) return;
            head_.clear();
        }
        head_ += line;
        head_complete_ = line == "\r\n" || line == "\n";
    }

    void take_body(std::string_view bytes) {
        if (body_.empty()) {
            const auto announced = info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
            body_.reserve(static_cast<std::size_t>(
                std::clamp<curl_off_t>(announced, 0, largest_reservation)));
        }
        body_ += bytes;
    }

    /// Drives the transfer to its end; true when libcurl counts it a success.
    bool transfer(CURLM* multi, const std::stop_token& stop) {
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        while (!stop.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(multi, &count) != CURLM_OK) return false;
            if (const CURLMsg* done = curl_multi_info_read(multi, &count)) {
                return done->data.result == CURLE_OK;
            }
            note_upload_progress();
            const int wait_ms = time_left_ms();
            if (wait_ms <= 0) return false;
            if (curl_multi_poll(multi, nullptr, 0, wait_ms, nullptr) != CURLM_OK) return false;
        }
        return false;
    }

    void note_upload_progress() {
        const auto uploaded = info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        if (uploaded != uploaded_) last_progress_ = Clock::now();
        uploaded_ = uploaded;
    }

    /// libcurl limits the connecting itself, but measures silence only in whole seconds.
    int time_left_ms() const {
        const HttpTimeouts& timeouts = settings_.timeouts;
        milliseconds limit{0};
        if (stage_ == Stage::resolving) limit = timeouts.resolve;
        if (stage_ == Stage::connected) {
            limit = uploaded_ < body_size() && head_.empty() ? timeouts.send : timeouts.receive;
        }
        if (limit.count() == 0) return longest_wait_ms;
        const auto left = std::chrono::ceil<milliseconds>(last_progress_ + limit - Clock::now());
        return static_cast<int>(left.count());
    }

    curl_off_t body_size() const { return std::ssize(request_.body.view()); }

    CURL* easy_;
    const OutgoingRequest& request_;
    const HttpSettings& settings_;
    CHandle<curl_slist, curl_slist_free_all> header_lines_;
    bool configured_ = true;

    Stage stage_ = Stage::resolving;
    Clock::time_point last_progress_ = Clock::now();
    curl_off_t uploaded_ = 0;
    bool unanswered_ = false;

    std::string head_;
    bool head_complete_ = false;
    std::string body_;
};

}  // namespace

std::optional<HttpReply> http_exchange(CURLM* multi, CURL* easy, const OutgoingRequest& request,
                                       const HttpSettings& settings, const std::stop_token& stop) {
    return Exchange(easy, request, settings).run(multi, stop);
}

}  // namespace tandrel
