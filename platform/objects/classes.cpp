#include "platform/com/registry.h"
#include "platform/objects/http_client.h"
#include "platform/objects/script_host.h"
#include "platform/objects/stream.h"

namespace tandrel {

std::vector<ComClass> built_in_classes() {
    return {
        {"WinHttp.WinHttpRequest.5.1"_text, [] { return make_http_client(); }},
        {"adodb.stream"_text, make_stream},
        {"ScriptControl"_text, make_script_host},
    };
}

}  // namespace tandrel
