// A stand-in for the matching service, so that Tandrel can be tried without one.
//
// Usage: demo_service PORT
// Listens on 127.0.0.1, says so in one line, and runs until it is killed.

#include <httplib.h>

#include <charconv>
#include <cstdint>
#include <iostream>
#include <regex>
#include <string>

namespace {

/// The name with nothing in it that could open a tag. Tandrel would show "&lt;" as it stands, so
/// the full-width sign takes its place.
std::string shown(const std::string& name) {
    return std::regex_replace(name, std::regex("<"), "＜");
}

void answer(const httplib::Request& request, httplib::Response& response) {
    response.set_content(
        "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>姓名配对</title>\n"
        "<div style=\"border: 1px solid #CCC;\">「" +
            shown(request.get_param_value("xing_ming_1")) + "」与「" +
            shown(request.get_param_value("xing_ming_2")) +
            "」：天作之合。\n\n这只是本机演示，并非真实的配对结果。</div>\n",
        "text/html; charset=utf-8");
}

bool parse_port(std::string_view text, std::uint16_t& port) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end();
}

}  // namespace

int main(int argc, char** argv) {
    std::uint16_t port = 0;
    if (argc != 2 || !parse_port(argv[1], port)) {
        std::cerr << "Usage: demo_service PORT\n";
        return 2;
    }

    httplib::Server server;
    server.Post("/web_system/morvane_com_www/system/file/kestrove/get/", answer);
    // By default the library would share the port with a service that already has it.
    server.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    if (!server.bind_to_port("127.0.0.1", port)) {
        std::cerr << "The demo service cannot start: port " << port
                  << " is in use or not allowed.\n";
        return 1;
    }
    std::cout << "The demo service is listening on 127.0.0.1:" << port << "." << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
