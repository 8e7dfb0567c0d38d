#pragma once

#include <memory>

namespace kestrune {

template <auto release>
struct ReleaseWith {
    template <class T>
    void operator()(T* handle) const {
        release(handle);
    }
};

/// Owns an object of a C library, as in `Handle<sqlite3, sqlite3_close>`.
template <class T, auto release>
using Handle = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace kestrune
