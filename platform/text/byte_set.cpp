#include "platform/text/byte_set.h"

#include <algorithm>

namespace tandrel {

ByteSet::ByteSet(std::string bytes) : bytes_(std::make_shared<std::string>(std::move(bytes))) {}

char* ByteSet::writable_data() {
    if (bytes_.use_count() != 1) bytes_ = std::make_shared<std::string>(view());
    return bytes_->data();
}

int bytes_len(const ByteSet& bytes) {
    return static_cast<int>(bytes.view().size());
}

ByteSet blank_bytes(int count) {
    return ByteSet(std::string(static_cast<std::size_t>(std::max(count, 0)), '\0'));
}

Text to_text(const ByteSet& bytes) {
    return Text::from_gbk(bytes.view());
}

}  // namespace tandrel
