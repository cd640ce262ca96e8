#pragma once

#include <memory>

namespace tandrel {

template <auto release>
struct Releaser {
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): `release` may be free, and this is its owner.
    void operator()(auto* handle) const { release(handle); }
};

/// The one owner of a C library's handle, which it gives back through `release`.
template <class T, auto release>
using CHandle = std::unique_ptr<T, Releaser<release>>;

}  // namespace tandrel
