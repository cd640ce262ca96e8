#pragma once

#include <httplib.h>

#include <thread>

#include "tests/support/eventually.h"

namespace tandrel {

/// Runs a full web server on a free port of 127.0.0.1 for as long as it lives. Its end waits for
/// idle connections, so let the client go first.
class RunningServer {
public:
    explicit RunningServer(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&server] { server.listen_after_bind(); }) {
        eventually([&server] { return server.is_running(); });
    }
    ~RunningServer() { server_.stop(); }

    std::string port() const { return std::to_string(port_); }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

}  // namespace tandrel
