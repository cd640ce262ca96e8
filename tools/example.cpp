#include <iostream>

#include "toolkit/http_request.h"
#include "toolkit/text_cut.h"

int main(int argc, char** argv) {
    using namespace tandrel;
    std::optional<Text> method;  // Left out, so it becomes "GET".
    Text url = Text::from_utf8(argc > 1 ? argv[1] : "localhost");
    HttpRequest request;
    request.http_request_open(method, url);
    request.http_request_send_text();
    const Text page = request.http_request_response_text();
    std::cout << text_between(page, "<title>"_text, "</title>"_text).utf8() << '\n';
    return request.http_request_status() == 200 ? 0 : 1;
}
