/*
 * Handles a click in one run: takes a time stamp, encodes both names, posts them as a form, cuts
 * the verdict out of the reply and shows it. It works through the two global objects, which must
 * already exist, and leaves the script object empty again.
 */
#include "app/match.h"

#include "app/globals.h"
#include "app/main_window.h"
#include "platform/com/calls.h"
#include "platform/com/registry.h"
#include "platform/gui/runtime.h"
#include "toolkit/text_codec.h"
#include "toolkit/text_cut.h"

namespace tandrel {
namespace {

constexpr std::string_view service_url =
    "http://" TANDREL_SERVICE_HOST
    "/web_system/morvane_com_www/system/file/kestrove/get/?ajaxtimestamp=";

constexpr std::string_view timestamp_script =
    "function getTimeStamp(){\r\n"
    "return new Date().getTime();\r\n"
    "}";
constexpr int timestamp_length = 10;

/// The content of a name box as the value of a form field.
Text encoded_name(const Text& box) {
    Text name = unit_get_property(main_window(), box, content_property, no_element);
    // UTF-8 mode lets these four pass, and they would change the form's meaning. "%" comes first
    // because the others bring one of their own.
    for (const Text& delimiter : {"%"_text, "&"_text, "="_text, "+"_text}) {
        // A typed "&" becomes "%26"; if "%" were replaced last, that would turn into "%2526" and
        // the service would read the wrong name.
        name = text_replace(name, delimiter, url_encode_local(delimiter));
    }
    return url_encode(name, /*utf8_mode=*/true);
}

}  // namespace

void on_match_button_clicked() {
    Text url = text_concat(Text::from_utf8(service_url), get_timestamp_seconds());
    const Text own_name = encoded_name("编辑框1"_text);
    const Text partner_name = encoded_name("编辑框2"_text);
    const Text body =
        text_concat("xing_ming_1="_text, own_name, "&xing_ming_2="_text, partner_name);

    std::optional<Text> method = "post"_text;
    global_http_request->http_request_open(method, url);
    global_http_request->http_request_send_text(body);
    const Text reply = global_http_request->http_request_response_utf8_text();

    // The verdict is found by the page's exact markup, so these two markers must match what the
    // service sends.
    const Text verdict = text_between(reply, "#CCC;\">"_text, "</div>"_text);
    unit_set_property(main_window(), "编辑框3"_text, content_property, no_element, verdict);
}

Text get_timestamp_seconds() {
    ComObject& script = *global_script_object;
    // The result needs no check: after a failure the object is still null, the calls below return
    // empty values, and the milliseconds come out as an empty text.
    com_create(script, "ScriptControl"_text);
    com_set(script, "Language"_text, {"JScript"_text});
    com_call(script, "AddCode"_text, {Text::from_utf8(timestamp_script)});
    const Text milliseconds =
        variant_to_text(com_call_variant(script, "Run"_text, {"getTimeStamp"_text}));
    com_clear(script);
    // A whole number is converted in fixed notation, so 1700000000000 arrives as thirteen digits
    // and its first ten, 1700000000, are the seconds.
    global_timestamp_text = text_left(milliseconds, timestamp_length);
    return global_timestamp_text;
}

}  // namespace tandrel
