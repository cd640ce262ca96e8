#pragma once

#include "tests/support/printing.h"
#include "tests/support/recorder.h"
#include "toolkit/http_request.h"

namespace tandrel {

/// A fixture: a request whose request object is a Recorder.
class RecordedRequest : public testing::Test {
protected:
    Calls calls() { return object->take_calls(); }

    std::shared_ptr<Recorder> object = std::make_shared<Recorder>();
    ScopedClass recording{request_class, object};
    HttpRequest request;
};

}  // namespace tandrel
