#pragma once

#include "platform/text/text.h"

namespace tandrel {

/// Posts the two names to the service, waits for its page and shows the verdict. Any failure
/// leaves the result box empty.
void on_match_button_clicked();

/// The seconds since 1970 as ten digits; empty when the script host does not work.
Text get_timestamp_seconds();

}  // namespace tandrel
