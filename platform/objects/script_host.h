#pragma once

// A script host. A script error is a failed call.
//
//   Language       must be set to "JScript", which starts a fresh engine
//   AddCode(code)  evaluates the code in the global scope
//   Run(name)      calls the global function and returns its number, text, logical or nothing

#include "platform/com/com_object.h"

namespace tandrel {

ComObject make_script_host();

}  // namespace tandrel
