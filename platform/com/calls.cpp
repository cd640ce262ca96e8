/*
 * Turns the typed com_ functions into calls by name on an automation object. Each picks a result
 * type and a list of member kinds; call() hands the list to dispatch(), which tries the kinds in
 * order, and then converts the result. The outcome goes into last_error, which the next call on
 * the same thread overwrites, so com_last_error_text has to be asked before that.
 */
#include "platform/com/calls.h"

#include <algorithm>
#include <array>

namespace tandrel {
namespace {

using enum MemberKind;

// The kinds of member that each family of calls looks for, in order.
constexpr std::array for_reading = {get, method};
constexpr std::array for_writing = {put, put_reference, method};
constexpr std::array for_calling = {method, get, put, put_reference};

/// Indexed by the negated ComError.
constexpr std::string_view error_messages[] = {
    "",
    "对象为空",
    "指定对象没有调用接口",
    "未找到指定属性或方法",
    "指定对象没有类型信息",
    "提供了过多的参数",
    "该对象不是字体对象",
    "参数数据类型错误",
    "执行成功，但返回值类型不匹配",
    "参数数目错误",
    "参数类型值无效",
    "发现异常",
    "未找到指定成员",
    "不支持命名参数",
    "溢出",
    "未找到指定参数",
    "类型不匹配",
    "必需的参数数据被省略",
    "其他原因调用失败",
};

thread_local ComError last_error = ComError::none;

ComResult dispatch(const ComObject& object, const Text& name, std::span<const MemberKind> kinds,
                   std::span<const ComArgument> arguments) {
    if (com_is_empty(object)) return ComError::empty_object;
    if (!std::ranges::all_of(arguments, &ComArgument::passable)) {
        return ComError::unpassable_argument;
    }
    // Arguments left out at the end are dropped, so {1, nullopt} counts as one argument. One in
    // the middle, as in {1, nullopt, 3}, stays to keep the later positions right.
    while (!arguments.empty() && !arguments.back().value) {
        arguments = arguments.first(arguments.size() - 1);
    }
    for (const MemberKind kind : kinds) {
        ComResult result = object->invoke(name.gbk(), kind, arguments);
        // Only a missing member moves the search to the next kind. A member that was found and
        // failed ends it, so a failed call is not repeated through another kind.
        if (result.error != ComError::no_such_member) return result;
    }
    return ComError::no_such_member;
}

template <class Result>
Result call(const ComObject& object, const Text& name, std::span<const MemberKind> kinds,
            ComArguments arguments) {
    const ComResult result = dispatch(object, name, kinds, arguments);
    // Value-initialised, because a failed call returns it as it is: 0, false or empty.
    Result converted{};
    last_error = result.error;
    // The member has already run when its result turns out not to convert, so this error does not
    // mean that nothing happened.
    if (last_error == ComError::none && !variant_convert(result.value, converted)) {
        last_error = ComError::result_type_mismatch;
    }
    return converted;
}

}  // namespace

Text com_get_text(const ComObject& object, const Text& name, ComArguments arguments) {
    return call<Text>(object, name, for_reading, arguments);
}

double com_get_number(const ComObject& object, const Text& name, ComArguments arguments) {
    return call<double>(object, name, for_reading, arguments);
}

Variant com_get_variant(const ComObject& object, const Text& name, ComArguments arguments) {
    return call<Variant>(object, name, for_reading, arguments);
}

bool com_set(const ComObject& object, const Text& name, ComArguments arguments) {
    // Any result converts to a Variant, so a value returned by the method fallback cannot turn a
    // successful write into a failure.
    call<Variant>(object, name, for_writing, arguments);
    return last_error == ComError::none;
}

void com_call(const ComObject& object, const Text& name, ComArguments arguments) {
    com_call_variant(object, name, arguments);
}

Text com_call_text(const ComObject& object, const Text& name, ComArguments arguments) {
    return call<Text>(object, name, for_calling, arguments);
}

Variant com_call_variant(const ComObject& object, const Text& name, ComArguments arguments) {
    return call<Variant>(object, name, for_calling, arguments);
}

bool com_call_bool(const ComObject& object, const Text& name, ComArguments arguments) {
    return call<bool>(object, name, for_calling, arguments);
}

Text com_last_error_text(const ComObject& /*ignored*/) {
    // Errors run from 0 down to -18, so no_such_member, -3, picks entry 3. A new ComError needs
    // its message at the matching index.
    return Text::from_utf8(error_messages[-static_cast<int>(last_error)]);
}

}  // namespace tandrel
