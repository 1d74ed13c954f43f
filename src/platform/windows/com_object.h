// The base of the COM objects that a DLL serves: identity, reference count, and keeping the DLL
// loaded.
#pragma once

#include <atomic>
#include <tuple>
#include <utility>

#include "platform/windows/scoped.h"

namespace keldrin {

// The DLL's live objects and its callers' locks. It may be unloaded only while there are none.
inline std::atomic<long>& ModuleLocks() {
    static std::atomic<long> locks;
    return locks;
}

template <class... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) final {
        if (!object) return E_POINTER;
        *object = iid == IID_IUnknown ? static_cast<First*>(this) : InterfaceFor(iid);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() final { return ++references_; }

    STDMETHODIMP_(ULONG) Release() final {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    ComObject() { ++ModuleLocks(); }
    virtual ~ComObject() { --ModuleLocks(); }

    // A class overrides this to offer the bases of its interfaces too, or to withhold one.
    virtual void* InterfaceFor(REFIID iid) {
        void* found = nullptr;
        ((found = iid == __uuidof(Interfaces) ? static_cast<Interfaces*>(this) : found), ...);
        return found;
    }

private:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

    std::atomic<ULONG> references_ = 0;
};

template <class Object, class... Arguments>
ComPtr<Object> MakeComObject(Arguments&&... arguments) {
    return new Object(std::forward<Arguments>(arguments)...);
}

}  // namespace keldrin
