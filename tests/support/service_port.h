#pragma once

#include <stdexcept>
#include <string>

namespace tandrel {

/// The port on which the program under test looks for its service. Throws when it was built for a
/// service that is not on loopback, so that no test talks to one.
inline int service_port() {
    const std::string host = TANDREL_SERVICE_HOST;
    const std::string loopback = "127.0.0.1:";
    if (!host.starts_with(loopback))
        throw std::runtime_error("the tests need " + loopback + "PORT");
    return std::stoi(host.substr(loopback.size()));
}

}  // namespace tandrel
