#pragma once

// Lets an object list its members as rows of name, kind and handler. A handler is an ordinary
// member function: the arguments of a call are counted and converted to its parameter types before
// it runs, and a std::optional parameter may be left out.

#include <functional>
#include <type_traits>

#include "platform/com/automation.h"
#include "platform/text/ascii.h"

namespace tandrel {
namespace detail {

template <class T>
ComError read_argument(std::span<const ComArgument> arguments, std::size_t index, T& target) {
    if (index >= arguments.size()) return ComError::wrong_argument_count;
    const std::optional<Variant>& value = arguments[index].value;
    if (!value) return ComError::required_argument_missing;
    return variant_convert(*value, target) ? ComError::none : ComError::type_mismatch;
}

template <class T>
ComError read_argument(std::span<const ComArgument> arguments, std::size_t index,
                       std::optional<T>& target) {
    if (index >= arguments.size() || !arguments[index].value) return ComError::none;
    return read_argument(arguments, index, target.emplace());
}

template <class... Parameters>
auto adapt(auto handler) {
    return [handler](auto& object, std::span<const ComArgument> arguments) -> ComResult {
        if (arguments.size() > sizeof...(Parameters)) return ComError::too_many_arguments;
        const auto read_and_call = [&](auto&&... values) -> ComResult {
            ComError error = ComError::none;
            [[maybe_unused]] std::size_t index = 0;
            const bool all_read =
                (... && ((error = read_argument(arguments, index++, values)) == ComError::none));
            return all_read ? (object.*handler)(values...) : ComResult(error);
        };
        return read_and_call(std::decay_t<Parameters>()...);
    };
}

}  // namespace detail

template <class Object>
struct Member {
    template <class... Parameters>
    Member(std::string_view member_name, MemberKind member_kind,
           ComResult (Object::*handler)(Parameters...))
        : name(member_name), kind(member_kind), call(detail::adapt<Parameters...>(handler)) {}

    std::string_view name;
    MemberKind kind;
    std::function<ComResult(Object&, std::span<const ComArgument>)> call;
};

/// Automation::invoke for an object with this table. Names match in any letter case.
template <class Object, std::size_t count>
ComResult invoke_member(Object& object, const Member<Object> (&members)[count],
                        std::string_view name, MemberKind kind,
                        std::span<const ComArgument> arguments) {
    for (const Member<Object>& member : members) {
        if (member.kind == kind && ascii::equal_ignoring_case(member.name, name)) {
            return member.call(object, arguments);
        }
    }
    return ComError::no_such_member;
}

}  // namespace tandrel
