#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace tandrel {

/// A counted array of bytes. Copies share their storage until one is written to, so a large reply
/// passes from the socket to its reader without being copied.
class ByteSet {
public:
    ByteSet() = default;
    explicit ByteSet(std::string bytes);

    std::string_view view() const { return bytes_ ? *bytes_ : std::string_view(""); }
    /// The bytes, to be written in place. Good until this ByteSet is next copied or assigned.
    char* writable_data();

    bool operator==(const ByteSet& other) const { return view() == other.view(); }

private:
    std::shared_ptr<std::string> bytes_;
};

int bytes_len(const ByteSet& bytes);

/// `count` zero bytes; none when `count` is below 1.
ByteSet blank_bytes(int count);

template <class... More>
ByteSet bytes_concat(const ByteSet& first, const More&... more) {
    std::string all(first.view());
    (all.append(more.view()), ...);
    return ByteSet(std::move(all));
}

/// The bytes before the first zero byte, taken as GBK without any conversion.
Text to_text(const ByteSet& bytes);

}  // namespace tandrel
