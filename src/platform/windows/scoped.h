// Owners of Windows resources: each gives its resource back when it goes out of scope.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <type_traits>

namespace keldrin {

using Microsoft::WRL::ComPtr;

template <auto Close>
struct Closer {
    template <class Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

// For example Scoped<HKEY, RegCloseKey>. A null handle is none.
template <class Handle, auto Close>
using Scoped = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

using ScopedHandle = Scoped<HANDLE, CloseHandle>;

// For the functions that answer INVALID_HANDLE_VALUE when they fail.
inline HANDLE NullIfInvalid(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

}  // namespace keldrin
