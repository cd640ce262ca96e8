/*
 * Accepts connections on loopback and answers each complete request with whatever bytes the
 * handler returns. One thread accepts, and each connection gets a thread that collects bytes, cuts
 * them into requests, records these and sends the answers. One mutex guards the recorded requests
 * and the connection list and is held while the handler runs.
 */
#include "tests/support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace tandrel {
namespace {

/// The size of the request at the front of `received`; 0 while it is incomplete.
std::size_t request_size(const std::string& received) {
    constexpr std::string_view length_header = "\r\nContent-Length:";
    const std::size_t head_end = received.find("\r\n\r\n");
    if (head_end == std::string::npos) return 0;
    std::size_t size = head_end + 4;
    // Only a match within the head counts, so the same words in a body are ignored. The comparison
    // is exact, including capitals. For "POST / HTTP/1.1" with "Content-Length: 3", the head ends
    // at 34 and the size is 34 + 4 + 3 = 41; with 40 bytes received the result is still 0.
    if (const std::size_t at = received.find(length_header); at < head_end) {
        size += std::stoul(received.substr(at + length_header.size(), 20));
    }
    return size <= received.size() ? size : 0;
}

}  // namespace

Answer reply(const std::string& body, const std::string& status, const std::string& headers) {
    return {"HTTP/1.1 " + status + "\r\n" + headers +
            "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body};
}

LoopbackServer::LoopbackServer(Handler handler, int port)
    : handler_(std::move(handler)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), "port " + std::to_string(port));
    }
    // Port 0 lets the system choose, so the real port has to be asked for. The acceptor starts
    // after that, when all that its thread uses is in place.
    getsockname(listener_, generic, &size);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread(&LoopbackServer::accept_connections, this);
}

LoopbackServer::LoopbackServer(const Answer& always, int port)
    : LoopbackServer([always](const std::string&) { return always; }, port) {}

LoopbackServer::~LoopbackServer() {
    // Makes the blocked accept fail, which ends the acceptor's loop. Once it is joined,
    // connections_ no longer grows and can be walked without the lock. Holding the lock here could
    // deadlock, since a serving thread may need it before it can end.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    for (auto& [socket, thread] : connections_) {
        // Ends a blocked read. The socket is closed after the join, so its number cannot be reused
        // while the thread still works with it.
        shutdown(socket, SHUT_RDWR);
        thread.join();
        close(socket);
    }
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t LoopbackServer::connection_count() const {
    const std::lock_guard lock(mutex_);
    return connections_.size();
}

void LoopbackServer::accept_connections() {
    for (int socket = 0; (socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::lock_guard lock(mutex_);
        // Entries stay until the destructor, so connection_count includes connections that have
        // already ended.
        connections_.emplace_back(socket, std::thread(&LoopbackServer::serve, this, socket));
    }
}

void LoopbackServer::serve(int socket) {
    std::string received;
    std::array<char, 65536> buffer;
    for (ssize_t count = 0; (count = read(socket, buffer.data(), buffer.size())) > 0;) {
        received.append(buffer.data(), static_cast<std::size_t>(count));
        // One read may bring several requests or a part of one, and an incomplete rest waits for
        // more bytes.
        while (const std::size_t size = request_size(received)) {
            // The lock covers the handler, so a handler that calls requests() or
            // connection_count() would deadlock.
            std::unique_lock lock(mutex_);
            const Answer answer = handler_(requests_.emplace_back(received, 0, size));
            lock.unlock();
            received.erase(0, size);
            // Without MSG_NOSIGNAL, a client that has already gone would end the whole test
            // process with SIGPIPE.
            send(socket, answer.bytes.data(), answer.bytes.size(), MSG_NOSIGNAL);
            if (answer.then_close) shutdown(socket, SHUT_RDWR);
        }
    }
}

}  // namespace tandrel
