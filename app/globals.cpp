/*
 * Defines the shared objects behind a click. Both pointers are null before create_global_objects
 * and after destroy_global_objects, so click handling has to fall between the two.
 */
#include "app/globals.h"

namespace tandrel {

std::unique_ptr<HttpRequest> global_http_request;
std::unique_ptr<ComObject> global_script_object;
Text global_timestamp_text;

void create_global_objects() {
    global_http_request = std::make_unique<HttpRequest>();
    global_script_object = std::make_unique<ComObject>();
}

void destroy_global_objects() {
    global_http_request.reset();
    global_script_object.reset();
    global_timestamp_text = {};
}

}  // namespace tandrel
