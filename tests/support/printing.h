#pragma once

// Makes the values in a failed expectation readable.

#include <gmock/gmock.h>

#include "platform/text/byte_set.h"

namespace tandrel {

inline void PrintTo(const Text& text, std::ostream* out) {
    *out << testing::PrintToString(text.utf8());
}

inline void PrintTo(const ByteSet& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.view());
}

}  // namespace tandrel
