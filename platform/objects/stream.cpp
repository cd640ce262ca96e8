/*
 * Keeps a byte buffer with one position that reading and writing share. Open state, mode and type
 * together decide which calls are allowed, and a refused call leaves the position alone. To turn
 * bytes into text, a caller opens the stream with type bytes, writes, sets Position to 0, sets
 * Type to text and calls ReadText.
 */
#include "platform/objects/stream.h"

#include "platform/com/member_table.h"
#include "platform/text/charset.h"

namespace tandrel {
namespace {

class Stream final : public Automation {
public:
    Stream() = default;
    explicit Stream(ByteSet content)
        : content_(std::move(content)), type_(bytes_type), mode_(may_read), is_open_(true) {}

    ComResult invoke(std::string_view name, MemberKind kind,
                     std::span<const ComArgument> arguments) override {
        static const Member<Stream> members[] = {
            {"Type", MemberKind::put, &Stream::set_type},
            {"Mode", MemberKind::put, &Stream::set_mode},
            {"Charset", MemberKind::put, &Stream::set_charset},
            {"Position", MemberKind::put, &Stream::set_position},
            {"Open", MemberKind::method, &Stream::open},
            {"Close", MemberKind::method, &Stream::close},
            {"Write", MemberKind::method, &Stream::write},
            {"Read", MemberKind::method, &Stream::read},
            {"ReadText", MemberKind::method, &Stream::read_text},
        };
        return invoke_member(*this, members, name, kind, arguments);
    }

private:
    static constexpr int bytes_type = 1;
    static constexpr int text_type = 2;
    static constexpr int may_read = 1;
    static constexpr int may_write = 2;

    ComResult set_type(int type) {
        // Writing moves the position on, so after a nonempty Write the type can't change until
        // Position is set back to 0. A closed stream is at 0 already.
        if ((type != bytes_type && type != text_type) || position_ != 0) return failed;
        type_ = type;
        return {};
    }

    ComResult set_mode(int mode) {
        // The modes are bits, so the valid range is 1 to 3, where 3 is both. 0 and 4 are refused.
        if (mode < may_read || mode > (may_read | may_write) || is_open_) return failed;
        mode_ = mode;
        return {};
    }

    ComResult set_charset(const std::u16string& charset) {
        // An unknown name is kept, so that ReadText fails instead of decoding by an earlier one.
        charset_ = utf16_to_utf8(charset);
        if (!decode_document(charset_, "")) return failed;
        return {};
    }

    ComResult set_position(int position) {
        // The end itself is a valid position: Write appends there and Read returns no bytes.
        if (!is_open_ || position < 0 || position > bytes_len(content_)) return failed;
        position_ = static_cast<std::size_t>(position);
        return {};
    }

    ComResult open() {
        if (is_open_) return failed;
        is_open_ = true;
        return {};
    }

    ComResult close() {
        if (!is_open_) return failed;
        is_open_ = false;
        // Reopening starts with an empty buffer at position 0, while type, mode and charset stay
        // as they were.
        content_ = {};
        position_ = 0;
        return {};
    }

    ComResult write(const ByteSet& bytes) {
        if (!allows(may_write, bytes_type)) return failed;
        std::string content(content_.view());
        // Overwrites in place and grows at the end: "XYZ" written at 2 into "abcd" gives "abXYZ"
        // and position 5. replace() cuts the count to the bytes that are there.
        content.replace(position_, bytes.view().size(), bytes.view());
        content_ = ByteSet(std::move(content));
        position_ += bytes.view().size();
        return {};
    }

    ComResult read(std::optional<int> count) {
        // A negative count must be refused before the cast below, which would make it a huge size.
        // Without a count the rest is read; a count past the end gives what is left.
        if (!allows(may_read, bytes_type) || count.value_or(0) < 0) return failed;
        const std::string_view bytes =
            unread().substr(0, count ? static_cast<std::size_t>(*count) : std::string_view::npos);
        position_ += bytes.size();
        return {ByteSet(std::string(bytes))};
    }

    ComResult read_text() {
        if (!allows(may_read, text_type)) return failed;
        std::optional<std::u16string> text = decode_document(charset_, unread());
        if (!text) return failed;
        // The position moves to the end after decoding has worked, so a failed ReadText can be
        // repeated with another charset.
        position_ = content_.view().size();
        return {std::move(*text)};
    }

    bool allows(int access, int type) const {
        return is_open_ && (mode_ & access) != 0 && type_ == type;
    }

    // substr throws when position_ lies past the end, so code that sets position_ or content_ must
    // keep it within the content. The view lasts until content_ is replaced.
    std::string_view unread() const { return content_.view().substr(position_); }

    ByteSet content_;
    std::size_t position_ = 0;
    std::string charset_ = "UTF-8";
    int type_ = text_type;
    int mode_ = may_read | may_write;
    bool is_open_ = false;
};

}  // namespace

ComObject make_stream() {
    return std::make_shared<Stream>();
}

// Close drops `content` for good; a later Open gives an empty stream that is still read-only
// unless Mode was set in between.
ComObject make_stream_over(ByteSet content) {
    return std::make_shared<Stream>(std::move(content));
}

}  // namespace tandrel
