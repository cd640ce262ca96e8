/*
 * Turns each call on the recording object into a readable line and answers it with a result
 * prepared by the test. The text before the parenthesis serves both as the start of that line and
 * as the key of the result.
 */
#include "tests/support/recorder.h"

#include "platform/text/charset.h"

namespace tandrel {
namespace {

struct Describe {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(bool logical) const { return logical ? "true" : "false"; }
    std::string operator()(int integer) const { return std::to_string(integer); }
    // Gives six decimals, so 1.5 is written as 1.500000.
    std::string operator()(double number) const { return std::to_string(number); }
    std::string operator()(const ComObject&) const { return "object"; }
    std::string operator()(const std::u16string& text) const {
        return '"' + utf16_to_utf8(text) + '"';
    }
    std::string operator()(const ByteSet& bytes) const {
        return "bytes \"" + std::string(bytes.view()) + '"';
    }
};

}  // namespace

ComResult Recorder::invoke(std::string_view name, MemberKind kind,
                           std::span<const ComArgument> arguments) {
    // Indexed by the numeric value of MemberKind, so the order must follow that enumeration.
    constexpr const char* kinds[] = {"", "get ", "put ", "put_reference "};
    const std::string member = kinds[static_cast<int>(kind)] + std::string(name);
    std::string list;
    for (const ComArgument& argument : arguments) {
        if (!list.empty()) list += ", ";
        // An argument without a value is one the caller left out, which differs from an empty
        // value, written as "nothing".
        list += argument.value ? std::visit(Describe(), *argument.value) : "missing";
    }
    calls_.push_back(member + "(" + list + ")");
    // A member without a prepared result gets a default one, which this lookup also adds to the
    // map.
    return results[member];
}

}  // namespace tandrel
