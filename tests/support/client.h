#pragma once

#include "platform/com/calls.h"
#include "platform/objects/http_client.h"
#include "tests/support/printing.h"

namespace tandrel {

/// An HTTP client, called in UTF-8.
struct Client {
    /// Calls the member and says whether it succeeded.
    bool call(const std::string& member, ComArguments arguments = {}) const {
        com_call(object, Text::from_utf8(member), arguments);
        return com_last_error_text(object).empty();
    }

    /// The member's value, or "failed".
    std::string read(const std::string& member, ComArguments arguments = {}) const {
        const Text value = com_get_text(object, Text::from_utf8(member), arguments);
        return com_last_error_text(object).empty() ? value.utf8() : "failed";
    }

    bool set_option(int index, const ComArgument& value) const {
        return com_set(object, "Option"_text, {index, value});
    }

    bool open(const std::string& method, const std::string& url, bool asynchronous = false) const {
        return call("Open", {Text::from_utf8(method), Text::from_utf8(url), asynchronous});
    }

    bool set_header(const std::string& name, const std::string& value) const {
        return call("SetRequestHeader", {Text::from_utf8(name), Text::from_utf8(value)});
    }

    /// The text of the reply to a GET, or "failed".
    std::string get(const std::string& url) const {
        return open("GET", url) && call("Send") ? read("ResponseText") : "failed";
    }

    ComObject object = make_http_client();
};

}  // namespace tandrel
