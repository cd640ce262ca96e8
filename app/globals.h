#pragma once

// The objects that live from the program's start to its end, all on the window's thread.

#include <memory>

#include "platform/com/com_object.h"
#include "platform/text/text.h"
#include "toolkit/http_request.h"

namespace tandrel {

/// Carries the request of every click.
extern std::unique_ptr<HttpRequest> global_http_request;
/// Holds a script host only while a time stamp is being taken.
extern std::unique_ptr<ComObject> global_script_object;
/// The last time stamp; empty until the first click.
extern Text global_timestamp_text;

void create_global_objects();
void destroy_global_objects();

}  // namespace tandrel
