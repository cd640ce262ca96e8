#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/automation.h"
#include "platform/com/registry.h"

namespace tandrel {

using Calls = std::vector<std::string>;

/// An automation object that has every member and writes down its calls, in the forms
/// `Open("GET", false)`, `get Status()` and `put Option(6, bytes "abc")`.
class Recorder final : public Automation {
public:
    ComResult invoke(std::string_view name, MemberKind kind,
                     std::span<const ComArgument> arguments) override;

    /// The calls since the last time they were taken.
    Calls take_calls() { return std::exchange(calls_, {}); }

    /// What members return, by the call up to its parenthesis. The others succeed with nothing.
    std::map<std::string, ComResult> results;

private:
    Calls calls_;
};

/// While it lives, creating the class yields `object`, or fails when that is empty.
class ScopedClass {
public:
    ScopedClass(const Text& class_text, const ComObject& object)
        : class_text_(class_text),
          usual_(com_register_class(class_text, [object] { return object; })) {}
    ScopedClass(const ScopedClass&) = delete;
    ScopedClass& operator=(const ScopedClass&) = delete;
    ~ScopedClass() { com_register_class(class_text_, usual_); }

private:
    Text class_text_;
    ComFactory usual_;
};

inline const Text request_class = "WinHttp.WinHttpRequest.5.1"_text;

}  // namespace tandrel
