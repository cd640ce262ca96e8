/*
 * Runs script code in a Duktape engine that belongs to the host object. Setting Language creates
 * the engine, AddCode evaluates source in it, and Run calls a global function that such code
 * defined. Until Language has been set, the other two fail. Globals last from call to call, as
 * they live in the engine's heap.
 */
#include "platform/objects/script_host.h"

#include <duktape.h>

#include "platform/c_handle.h"
#include "platform/com/member_table.h"
#include "platform/text/charset.h"

namespace tandrel {
namespace {

/// Duktape leaves this function by longjmp when the script throws, so it must own nothing.
duk_ret_t call_global_function(duk_context* engine, void* name) {
    const std::string& function_name = *static_cast<const std::string*>(name);
    duk_get_global_lstring(engine, function_name.data(), function_name.size());
    // A name that is undefined or no function makes this call throw, which ends in the
    // duk_safe_call of ScriptHost::run.
    duk_call(engine, 0);
    return 1;
}

ComResult top_value(duk_context* engine) {
    switch (duk_get_type(engine, -1)) {
    case DUK_TYPE_UNDEFINED:
    case DUK_TYPE_NULL:
        return {};
    case DUK_TYPE_BOOLEAN:
        return {duk_get_boolean(engine, -1) != 0};
    case DUK_TYPE_NUMBER:
        return {duk_get_number(engine, -1)};
    case DUK_TYPE_STRING: {
        duk_size_t size = 0;
        const char* bytes = duk_get_lstring(engine, -1, &size);
        return {utf8_to_utf16({bytes, size})};
    }
    default:
        return ComError::result_type_mismatch;
    }
}

class ScriptHost final : public Automation {
public:
    ComResult invoke(std::string_view name, MemberKind kind,
                     std::span<const ComArgument> arguments) override {
        static const Member<ScriptHost> members[] = {
            {"Language", MemberKind::put, &ScriptHost::set_language},
            {"AddCode", MemberKind::method, &ScriptHost::add_code},
            {"Run", MemberKind::method, &ScriptHost::run},
        };
        return invoke_member(*this, members, name, kind, arguments);
    }

private:
    ComResult set_language(const std::u16string& language) {
        if (!ascii::equal_ignoring_case(utf16_to_utf8(language), "JScript")) return failed;
        // Replacing the engine discards the code and globals of the previous one. An unsupported
        // language returns before this and leaves the current engine in place.
        engine_.reset(duk_create_heap_default());
        if (!engine_) return failed;
        return {};
    }

    ComResult add_code(const std::u16string& code) {
        if (!engine_) return failed;
        const std::string source = utf16_to_utf8(code);
        // The protected form turns a syntax error or a throw into a nonzero result and leaves
        // nothing on the stack. Statements that ran before a throw keep their effect.
        if (duk_peval_lstring_noresult(engine_.get(), source.data(), source.size()) != 0) {
            return failed;
        }
        return {};
    }

    ComResult run(const std::u16string& function) {
        if (!engine_) return failed;
        std::string name = utf16_to_utf8(function);
        // `name` lives in this frame, outside the protected call, so a longjmp out of the callback
        // does not skip its destructor.
        const duk_int_t status = duk_safe_call(engine_.get(), call_global_function, &name, 0, 1);
        // The result is built before the pop, since the bytes of a Duktape string may go once it
        // leaves the stack.
        ComResult result = status == DUK_EXEC_SUCCESS ? top_value(engine_.get()) : failed;
        // One result was asked for, so one value is on the stack either way: the function's result
        // or the error.
        duk_pop(engine_.get());
        return result;
    }

    CHandle<duk_context, duk_destroy_heap> engine_;
};

}  // namespace

ComObject make_script_host() {
    return std::make_shared<ScriptHost>();
}

}  // namespace tandrel
