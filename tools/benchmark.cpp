// Times the toolkit's hot paths, each beside a reference. Every row runs the two in turns, so
// that noise hits both alike, and gives the ratio of their medians.

#include <curl/curl.h>
#include <httplib.h>
#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "platform/c_handle.h"
#include "toolkit/http_request.h"
#include "toolkit/text_codec.h"
#include "toolkit/text_cut.h"

namespace tandrel {
namespace {

constexpr std::size_t kib = 1024;
constexpr std::size_t mib = 1024 * kib;

/// One run of what is measured. Returns whether it gave the right result.
using Work = std::function<bool()>;

double microseconds_for(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    if (!work()) {
        std::fputs("A measured operation gave the wrong result.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void report(const char* name, double goal, int rounds, const Work& work, const Work& reference) {
    std::vector<double> work_times;
    std::vector<double> reference_times;
    for (int round = 0; round < rounds; ++round) {
        work_times.push_back(microseconds_for(work));
        reference_times.push_back(microseconds_for(reference));
    }
    const double time = median(work_times);
    const double reference_time = median(reference_times);
    std::printf("%-28s %8.1f us against %8.1f us  ratio %.2f (goal %.2f)\n", name, time,
                reference_time, time / reference_time, goal);
}

/// About `size` bytes of Chinese and markup in UTF-8, with the verdict at the very end.
std::string page_of(std::size_t size) {
    std::string page;
    while (page.size() < size) page += "<li class=\"entry\">姓名配对，缘分测试：天作之合</li>\n";
    return page + "<div style=\"color: #CCC;\">般配</div>";
}

bool holds_verdict(const Text& page) {
    return text_between(page, "#CCC;\">"_text, "</div>"_text) == "般配"_text;
}

/// Answers every POST with the same body, over connections that stay open.
class Service {
public:
    explicit Service(std::string body) : body_(std::move(body)) {
        server_.set_tcp_nodelay(true).set_keep_alive_max_count(SIZE_MAX);
        server_.Post("/", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(body_.size(), "text/html",
                                          [this](std::size_t at, std::size_t size, auto& sink) {
                                              return sink.write(&body_[at], size);
                                          });
        });
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1")) + "/";
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
    }
    ~Service() { server_.stop(); }

    const std::string& url() const { return url_; }

private:
    std::string body_;
    std::string url_;
    httplib::Server server_;
    std::jthread thread_;
};

constexpr const char* form = "xing_ming_1=a&xing_ming_2=b";

void post(HttpRequest& request, const Service& service) {
    std::optional<Text> method = "post"_text;
    Text url = Text::from_utf8(service.url());
    request.http_request_open(method, url);
    request.http_request_send_text(Text::from_utf8(form));
}

std::size_t append_to_string(char* data, std::size_t /*one*/, std::size_t size, void* body) {
    static_cast<std::string*>(body)->append(data, size);
    return size;
}

/// The reference sends the same headers from a handle that is set up only once.
void report_exchange(const char* name, double goal, int rounds, std::size_t size) {
    const Service service(std::string(size, 'x'));
    HttpRequest request;
    const auto through_toolkit = [&] {
        post(request, service);
        return request.http_request_response_bytes().view().size() == size;
    };

    const CHandle<CURL, curl_easy_cleanup> curl(curl_easy_init());
    const CHandle<curl_slist, curl_slist_free_all> headers(
        curl_slist_append(nullptr, "Accept-Language: zh-cn"));
    curl_easy_setopt(curl.get(), CURLOPT_URL, service.url().c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_REFERER, service.url().c_str());
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT,
                     "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)");
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, form);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, append_to_string);
    report(name, goal, rounds, through_toolkit, [&] {
        std::string body;
        body.reserve(size);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
        return curl_easy_perform(curl.get()) == CURLE_OK && body.size() == size;
    });
}

void report_verdict() {
    std::string page = page_of(mib);
    const Service service(page);
    HttpRequest request;
    post(request, service);
    const auto to_verdict = [&] {
        return holds_verdict(request.http_request_response_utf8_text());
    };

    const CHandle<void, iconv_close> converter(iconv_open("GBK", "UTF-8"));
    std::string gbk(page.size(), '\0');
    report("reply to verdict, 1 MiB", 3.0, 101, to_verdict, [&] {
        char* in = page.data();
        char* out = gbk.data();
        std::size_t in_left = page.size();
        std::size_t out_left = gbk.size();
        return iconv(converter.get(), &in, &in_left, &out, &out_left) == 0;
    });
}

/// Compares 1 MiB in one piece with as many bytes in pieces of 16 KiB.
void report_growth(const char* name, bool (*work)(const Text& page)) {
    const auto gbk_page = [](std::size_t size) {
        return text_right(Text::from_utf8(page_of(2 * size)), static_cast<int>(size));
    };
    const Text whole = gbk_page(mib);
    const Text piece = gbk_page(16 * kib);
    const auto in_one_piece = [&] { return work(whole); };
    report(name, 1.5, 31, in_one_piece, [&] {
        bool right = true;
        for (std::size_t done = 0; done < mib; done += 16 * kib) right = work(piece) && right;
        return right;
    });
}

}  // namespace
}  // namespace tandrel

int main() {
    using namespace tandrel;
    report_exchange("exchange, 20 KiB", 1.15, 5001, 20 * kib);
    report_exchange("exchange, 16 MiB", 1.25, 101, 16 * mib);
    report_verdict();
    report_growth("url_encode, 1 MiB", [](const Text& page) {
        return text_len(url_encode(page, /*utf8_mode=*/true)) > text_len(page);
    });
    report_growth("text_between, 1 MiB", holds_verdict);
}
