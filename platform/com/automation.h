#pragma once

// What an automation object looks like from the inside.

#include <optional>
#include <span>
#include <string_view>

#include "platform/com/variant.h"

namespace tandrel {

enum class ComError {
    none = 0,
    empty_object = -1,
    no_automation_interface = -2,
    no_such_member = -3,
    no_type_information = -4,
    too_many_arguments = -5,
    not_a_font = -6,
    unpassable_argument = -7,
    result_type_mismatch = -8,
    wrong_argument_count = -9,
    invalid_argument_type = -10,
    member_failed = -11,
    member_not_found = -12,
    named_arguments_unsupported = -13,
    overflow = -14,
    argument_not_found = -15,
    type_mismatch = -16,
    required_argument_missing = -17,
    other = -18,
};

/// What a member returns: a value, an error, or `{}` for success without a value.
struct ComResult {
    ComResult() = default;
    ComResult(Variant result) : value(std::move(result)) {}
    ComResult(ComError failure) : error(failure) {}

    Variant value;
    ComError error = ComError::none;
};

/// One argument of a call, made implicitly from the caller's value; std::nullopt leaves it out.
struct ComArgument {
    ComArgument(std::nullopt_t /*left_out*/) {}
    ComArgument(bool logical) : value(logical) {}
    ComArgument(int integer) : value(integer) {}
    ComArgument(const Text& text) : value(text.utf16()) {}
    ComArgument(Variant variant) : value(std::move(variant)) {}
    /// Makes the call fail: bytes travel inside a Variant.
    ComArgument(const ByteSet& /*bytes*/) : passable(false) {}
    /// A bare literal would pass for a logical.
    ComArgument(const char*) = delete;

    std::optional<Variant> value;
    bool passable = true;
};

enum class MemberKind { method, get, put, put_reference };

class Automation {
public:
    Automation() = default;
    Automation(const Automation&) = delete;
    Automation& operator=(const Automation&) = delete;
    virtual ~Automation() = default;

    /// Runs the member of this name and kind; ComError::no_such_member when there is none.
    virtual ComResult invoke(std::string_view name, MemberKind kind,
                             std::span<const ComArgument> arguments) = 0;

protected:
    /// What a member returns when it cannot do what it was asked.
    static constexpr ComError failed = ComError::member_failed;
};

}  // namespace tandrel
