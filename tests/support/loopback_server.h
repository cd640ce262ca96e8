#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tandrel {

/// The bytes that answer a request, whether or not they make a reply. None make a stalled server.
struct Answer {
    std::string bytes;
    bool then_close = false;
};

/// A whole reply. Each line of `headers` ends in CR LF.
Answer reply(const std::string& body, const std::string& status = "200 OK",
             const std::string& headers = "");

/// An HTTP server on 127.0.0.1 that shows requests exactly as they were on the wire, and can
/// misbehave.
class LoopbackServer {
public:
    /// Is given a request's head and body. Its calls never overlap.
    using Handler = std::function<Answer(const std::string& request)>;

    explicit LoopbackServer(Handler handler, int port = 0);
    explicit LoopbackServer(const Answer& always, int port = 0);
    ~LoopbackServer();

    int port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path = "/") const { return "http://" + address() + path; }

    std::vector<std::string> requests() const;
    std::size_t connection_count() const;

private:
    void accept_connections();
    void serve(int socket);

    Handler handler_;
    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::list<std::pair<int, std::thread>> connections_;
    std::thread acceptor_;
};

}  // namespace tandrel
