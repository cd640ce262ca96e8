#include "platform/objects/http_client.h"

#include <unistd.h>

#include <filesystem>
#include <future>

#include "platform/com/member_table.h"
#include "platform/objects/http_transport.h"
#include "platform/objects/stream.h"
#include "platform/text/charset.h"

namespace tandrel {
namespace {

/// The text as UTF-8, unless it could break out of its line of the request.
std::optional<std::string> wire_text(const std::u16string& units) {
    std::string text = utf16_to_utf8(units);
    if (!is_single_line(text)) return std::nullopt;
    return text;
}

std::optional<ByteSet> wire_body(const Variant& body) {
    if (const auto* bytes = std::get_if<ByteSet>(&body)) return *bytes;
    std::u16string units;
    if (!variant_convert(body, units)) return std::nullopt;
    return ByteSet(utf16_to_utf8(units));
}

class HttpClient final : public Automation {
public:
    explicit HttpClient(std::string trusted_certificates_file) {
        settings_.trusted_certificates_file = std::move(trusted_certificates_file);
    }

    ~HttpClient() override { abort(); }

    ComResult invoke(std::string_view name, MemberKind kind,
                     std::span<const ComArgument> arguments) override {
        static const Member<HttpClient> members[] = {
            {"Open", MemberKind::method, &HttpClient::open},
            {"SetRequestHeader", MemberKind::method, &HttpClient::set_request_header},
            {"Send", MemberKind::method, &HttpClient::send},
            {"WaitForResponse", MemberKind::method, &HttpClient::wait_for_response},
            {"Abort", MemberKind::method, &HttpClient::abort},
            {"Status", MemberKind::get, &HttpClient::status},
            {"StatusText", MemberKind::get, &HttpClient::status_text},
            {"ResponseBody", MemberKind::get, &HttpClient::response_body},
            {"ResponseText", MemberKind::get, &HttpClient::response_text},
            {"ResponseStream", MemberKind::get, &HttpClient::response_stream},
            {"GetResponseHeader", MemberKind::method, &HttpClient::response_header},
            {"GetAllResponseHeaders", MemberKind::method, &HttpClient::all_response_headers},
            {"Option", MemberKind::get, &HttpClient::option},
            {"Option", MemberKind::put, &HttpClient::set_option},
            {"SetTimeouts", MemberKind::method, &HttpClient::set_timeouts},
            {"SetProxy", MemberKind::method, &HttpClient::set_proxy},
            {"SetCredentials", MemberKind::method, &HttpClient::set_credentials},
            {"SetClientCertificate", MemberKind::method, &HttpClient::set_client_certificate},
            {"SetAutoLogonPolicy", MemberKind::method, &HttpClient::set_auto_logon_policy},
        };
        return invoke_member(*this, members, name, kind, arguments);
    }

private:
    enum OptionIndex { user_agent = 0, final_url = 1, follow_redirects = 6, max_redirects = 14 };

    // The request

    ComResult open(const std::u16string& method, const std::u16string& url,
                   std::optional<bool> asynchronous) {
        abort();
        request_.reset();
        // Servers match the method case-sensitively and answer "post" with 400.
        std::string verb = canonical_method(utf16_to_utf8(method));
        std::optional<HttpUrl> target = HttpUrl::parse(utf16_to_utf8(url));
        if (!is_token(verb) || !target) return failed;
        request_ = OutgoingRequest{.method = std::move(verb), .url = std::move(*target)};
        asynchronous_ = asynchronous.value_or(false);
        return {};
    }

    ComResult set_request_header(const std::u16string& name, const std::u16string& value) {
        const std::string wire_name = utf16_to_utf8(name);
        const std::optional<std::string> wire_value = wire_text(value);
        if (!request_ || !is_token(wire_name) || !wire_value) return failed;
        set_header(request_->headers, wire_name, ascii::trim(*wire_value));
        return {};
    }

    ComResult send(const std::optional<Variant>& body) {
        if (!request_ || (outcome_.valid() && !has_ended_within(0))) return failed;
        outcome_ = {};
        const std::optional<ByteSet> bytes = body ? wire_body(*body) : ByteSet();
        if (!bytes) return ComError::type_mismatch;
        if (request_->method == "HEAD" && bytes_len(*bytes) > 0) return failed;
        // With a false length, part of the body would pass for the start of the next request.
        const auto length = find_header(request_->headers, "Content-Length");
        if (length && *length != std::to_string(bytes_len(*bytes))) return failed;
        request_->body = *bytes;

        // The transfer takes copies of the request and the settings, so later calls cannot race it.
        stop_ = std::stop_source();
        outcome_ =
            std::async(asynchronous_ ? std::launch::async : std::launch::deferred,
                       &HttpTransport::fetch, &transport_, *request_, settings_, stop_.get_token());
        if (!asynchronous_ && !outcome_.get()) return failed;
        return {};
    }

    ComResult wait_for_response(std::optional<int> timeout) {
        constexpr int for_ever = -1;
        const int seconds = timeout.value_or(for_ever);
        if (!outcome_.valid() || seconds < for_ever) return failed;
        if (seconds != for_ever && !has_ended_within(seconds)) return {false};
        if (!outcome_.get()) return failed;
        return {true};
    }

    ComResult abort() {
        stop_.request_stop();
        if (outcome_.valid()) outcome_.wait();
        outcome_ = {};
        return {};
    }

    bool has_ended_within(int seconds) const {
        return outcome_.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready;
    }

    // The reply

    /// Null until a reply has arrived whole.
    const HttpReply* reply() const {
        if (!outcome_.valid() || !has_ended_within(0) || !outcome_.get()) return nullptr;
        return &*outcome_.get();
    }

    ComResult status() {
        if (!reply()) return failed;
        return {reply()->status};
    }

    ComResult status_text() {
        if (!reply()) return failed;
        return {utf8_to_utf16(reply()->status_text)};
    }

    ComResult response_body() {
        if (!reply()) return failed;
        return {reply()->body};
    }

    ComResult response_text() {
        if (!reply()) return failed;
        auto text = decode_document(reply()->charset(), reply()->body.view());
        if (!text) return failed;
        return {std::move(*text)};
    }

    ComResult response_stream() {
        if (!reply()) return failed;
        return {make_stream_over(reply()->body)};
    }

    ComResult response_header(const std::u16string& name) {
        if (!reply()) return failed;
        const auto value = find_header(reply()->headers, utf16_to_utf8(name));
        if (!value) return failed;
        return {utf8_to_utf16(*value)};
    }

    ComResult all_response_headers() {
        if (!reply()) return failed;
        std::string lines;
        for (const auto& [name, value] : reply()->headers) {
            lines.append(name).append(": ").append(value).append("\r\n");
        }
        return {utf8_to_utf16(lines)};
    }

    // The settings

    ComResult option(int index) {
        switch (index) {
        case user_agent:
            return {utf8_to_utf16(settings_.user_agent)};
        case final_url:
            if (!reply()) return failed;
            return {utf8_to_utf16(reply()->url)};
        case follow_redirects:
            return {settings_.follow_redirects};
        case max_redirects:
            return {settings_.max_redirects};
        default:
            return failed;
        }
    }

    ComResult set_option(int index, const Variant& value) {
        switch (index) {
        case user_agent: {
            std::u16string units;
            if (!variant_convert(value, units)) return ComError::type_mismatch;
            const std::optional<std::string> agent = wire_text(units);
            if (!agent) return failed;
            settings_.user_agent = *agent;
            return {};
        }
        case follow_redirects:
            if (!variant_convert(value, settings_.follow_redirects)) return ComError::type_mismatch;
            return {};
        case max_redirects: {
            int limit = 0;
            if (!variant_convert(value, limit)) return ComError::type_mismatch;
            if (limit < 0) return failed;
            settings_.max_redirects = limit;
            return {};
        }
        default:
            return failed;
        }
    }

    ComResult set_timeouts(int resolve, int connect, int sending, int receiving) {
        if (std::min({resolve, connect, sending, receiving}) < 0) return failed;
        using ms = std::chrono::milliseconds;
        settings_.timeouts = {ms(resolve), ms(connect), ms(sending), ms(receiving)};
        return {};
    }

    ComResult set_proxy(int setting, const std::optional<std::u16string>& server,
                        const std::optional<std::u16string>& bypass_list) {
        using Mode = HttpProxy::Mode;
        const auto mode = static_cast<Mode>(setting);
        const std::optional<std::string> address = wire_text(server.value_or(u""));
        if (mode < Mode::system || mode > Mode::given || !address) return failed;
        if (mode == Mode::given && address->empty()) return failed;
        settings_.proxy = {mode, *address, utf16_to_utf8(bypass_list.value_or(u""))};
        return {};
    }

    ComResult set_credentials(const std::u16string& user, const std::u16string& password,
                              int target) {
        constexpr int server = 0;
        constexpr int proxy = 1;
        const std::optional<std::string> wire_user = wire_text(user);
        const std::optional<std::string> wire_password = wire_text(password);
        if ((target != server && target != proxy) || !wire_user || !wire_password) return failed;
        (target == server ? settings_.server_credentials : settings_.proxy_credentials) =
            HttpCredentials{*wire_user, *wire_password};
        return {};
    }

    ComResult set_client_certificate(const std::u16string& path) {
        const std::optional<std::string> file = wire_text(path);
        std::error_code error;
        if (!file || !std::filesystem::is_regular_file(*file, error)) return failed;
        if (access(file->c_str(), R_OK) != 0) return failed;
        settings_.client_certificate_file = *file;
        return {};
    }

    ComResult set_auto_logon_policy(int policy) {
        // A policy says when automatic logon is allowed, and never logging on keeps all three.
        if (policy < 0 || policy > 2) return failed;
        return {};
    }

    HttpTransport transport_;
    HttpSettings settings_;
    std::optional<OutgoingRequest> request_;
    bool asynchronous_ = false;
    std::stop_source stop_;
    std::shared_future<std::optional<HttpReply>> outcome_;  ///< Valid from Send on.
};

}  // namespace

ComObject make_http_client(std::string trusted_certificates_file) {
    return std::make_shared<HttpClient>(std::move(trusted_certificates_file));
}

}  // namespace tandrel
