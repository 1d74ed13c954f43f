// The base of a class with one dual interface: answers late-bound calls from the type library, and
// gives every failure a description.
#pragma once

#include <algorithm>

#include "platform/windows/com_error.h"
#include "platform/windows/com_object.h"
#include "platform/windows/ole_values.h"
#include "typelib/type_library.h"

namespace keldrin {

// The derived class implements the methods of Interface itself. A late-bound call enters through
// Invoke, which checks the argument block and passes it to InvokeMember, where the type
// information turns it into a call on one of those methods.
template <class Interface>
class DualObject : public ComObject<Interface, ISupportErrorInfo> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) final {
        return AtBoundary([&] { Required(count) = 1; });
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) final {
        return AtBoundary([&] {
            // Cleared before the index is looked at, so a refused index leaves null in the
            // caller's pointer.
            Required(info) = nullptr;
            if (index == 0) info_.CopyTo(info);
            return index == 0 ? S_OK : DISP_E_BADINDEX;
        });
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) final {
        return AtBoundary([&] {
            if (!names || !ids || count == 0) return E_INVALIDARG;
            if (std::find(names, names + count, nullptr) != names + count) return E_INVALIDARG;
            return info_->GetIDsOfNames(names, count, ids);
        });
    }

    // A flag word with a write bit is replaced as a whole by kDispatchWrites; one without keeps
    // its bits.
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments,
                        VARIANT* result, EXCEPINFO* exception, UINT* faulty_argument) final {
        return AtBoundary([&] {
            if (!arguments || !IsWellFormed(*arguments)) return E_INVALIDARG;
            // An object may be assigned with or without Set, whichever accessor the property has.
            return InvokeMember(member, flags & kDispatchWrites ? kDispatchWrites : flags,
                                *arguments, {result, exception, faulty_argument});
        });
    }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) final {
        return iid == __uuidof(Interface) || iid == IID_IDispatch ? S_OK : S_FALSE;
    }

protected:
    // Where the outcome of a late-bound call goes. Each may be null.
    struct Reply {
        VARIANT* result;
        EXCEPINFO* exception;
        UINT* faulty_argument;
    };

    virtual HRESULT InvokeMember(DISPID member, WORD flags, DISPPARAMS& arguments,
                                 const Reply& reply) {
        // The type information calls through the method table of Interface, so it needs that exact
        // base pointer and not the bare address of the object.
        return info_->Invoke(static_cast<Interface*>(this), member, flags, &arguments, reply.result,
                             reply.exception, reply.faulty_argument);
    }

private:
    // Named arguments are counted within cArgs, so 3 named of 2 in all is refused. A null array
    // passes when its count is 0.
    static bool IsWellFormed(const DISPPARAMS& arguments) {
        return arguments.cNamedArgs <= arguments.cArgs && (arguments.rgvarg || !arguments.cArgs) &&
               (arguments.rgdispidNamedArgs || !arguments.cNamedArgs);
    }

    // A dual interface begins with IDispatch's methods, so one pointer answers for both.
    void* InterfaceFor(REFIID iid) final {
        return ComObject<Interface, ISupportErrorInfo>::InterfaceFor(
            iid == IID_IDispatch ? __uuidof(Interface) : iid);
    }

    // Loaded while the object is constructed; a failure throws, so no object exists without it.
    ComPtr<ITypeInfo> info_ = LoadInterfaceInfo(__uuidof(Interface));
};

}  // namespace keldrin
