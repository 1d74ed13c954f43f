#include "standins/com/served_dispatch.h"

#include <algorithm>
#include <unordered_map>

#include "common/text.h"
#include "platform/windows/com_dispatch.h"
#include "platform/windows/com_error.h"
#include "platform/windows/com_object.h"
#include "platform/windows/ole_values.h"
#include "platform/windows/wide.h"
#include "standins/automation/served_object.h"

namespace keldrin::standin {
namespace {

OleVariant Export(Variant value) {
    if (const auto* number = value.If<Int16ByRef>()) value = number->value;
    const auto* object = value.If<ObjectRef>();
    if (!object) return ToOle(value);
    OleVariant exported;
    exported.vt = VT_DISPATCH;
    exported.pdispVal = Serve(*object).Detach();
    return exported;
}

class Enumerator final : public ComObject<IEnumVARIANT> {
public:
    Enumerator(std::vector<Variant> items, std::size_t next)
        : items_(std::move(items)), next_(next) {}

    STDMETHODIMP Next(ULONG wanted, VARIANT* items, ULONG* fetched) override {
        ULONG count = 0;
        const HRESULT result = AtBoundary([&] {
            for (; count < wanted && next_ < items_.size(); ++count, ++next_) {
                (&Required(items))[count] = Export(items_[next_]).Detach();
            }
        });
        if (fetched) *fetched = count;
        return result == S_OK && count < wanted ? S_FALSE : result;
    }

    STDMETHODIMP Skip(ULONG count) override {
        next_ += count;
        return next_ <= items_.size() ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        next_ = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(IEnumVARIANT** copy) override {
        return AtBoundary([&] {
            IEnumVARIANT*& target = Required(copy);
            target = MakeComObject<Enumerator>(items_, next_).Detach();
        });
    }

private:
    std::vector<Variant> items_;
    std::size_t next_;
};

class ServedDispatch final : public ComObject<IDispatch, IPersistFile, ISupportErrorInfo> {
public:
    using Directory = std::unordered_map<const Dispatch*, ServedDispatch*>;

    // The objects that Windows callers hold now. Never destroyed: one may be released very late.
    static Directory& Served() {
        static auto* const served = new Directory;
        return *served;
    }

    explicit ServedDispatch(ObjectRef object) : object_(std::move(object)) {
        Served()[object_.get()] = this;
    }
    ~ServedDispatch() override { Served().erase(object_.get()); }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        return AtBoundary([&] { Required(count) = 0; });
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }

    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                               DISPID* ids) override {
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        if (!names || !ids || count == 0) return E_INVALIDARG;
        std::fill_n(ids, count, DISPID_UNKNOWN);
        const HRESULT result = AtBoundary([&] { LookUp({names, count}, ids); });
        return FAILED(result) ? DISP_E_UNKNOWNNAME : S_OK;
    }

    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT*) override {
        if (const HRESULT fault = FaultOf(iid, flags, parameters); FAILED(fault)) return fault;
        try {
            OleVariant value = member == DISPID_NEWENUM
                                   ? NewEnumerator()
                                   : Export(object_->Invoke(Unpack(member, flags, *parameters)));
            if (result) *result = value.Detach();
            return S_OK;
        } catch (...) {
            DescribeCurrentError(exception);
            return DISP_E_EXCEPTION;
        }
    }

    STDMETHODIMP Load(LPCOLESTR path, DWORD) override {
        return AtBoundary([&] { Required(Document()).Load(Narrow(&Required(path))); });
    }
    STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP IsDirty() override { return E_NOTIMPL; }
    STDMETHODIMP Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP SaveCompleted(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }

private:
    // A call either reads or writes, and a write, only a write, names its value first.
    static HRESULT FaultOf(REFIID iid, WORD flags, const DISPPARAMS* parameters) {
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        if (!parameters || parameters->cNamedArgs > parameters->cArgs) return E_INVALIDARG;
        const bool writes = (flags & kDispatchWrites) != 0;
        if (writes == ((flags & kDispatchReads) != 0)) return DISP_E_MEMBERNOTFOUND;
        const bool names_value =
            parameters->cNamedArgs > 0 && parameters->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
        return writes == names_value ? S_OK : DISP_E_PARAMNOTFOUND;
    }

    // One of our own objects, passed back in, is itself again.
    static Variant Import(const VARIANT& argument) {
        Variant value = FromOle(argument);
        if (const auto* object = value.If<ObjectRef>()) {
            const IDispatch* passed = ComDispatch::InterfaceOf(*object).Get();
            for (const auto& [portable, served] : Served()) {
                if (served == passed) return served->object_;
            }
        }
        return value;
    }

    static Invocation Unpack(DISPID member, WORD flags, const DISPPARAMS& parameters) {
        Invocation invocation{member, flags & kDispatchWrites ? Access::Put : Access::Get};
        for (UINT index = parameters.cArgs; index-- > 0;) {
            Variant value = Import(parameters.rgvarg[index]);
            if (index >= parameters.cNamedArgs ||
                (index == 0 && invocation.access == Access::Put)) {
                invocation.positional.push_back(std::move(value));
            } else {
                invocation.named.push_back({parameters.rgdispidNamedArgs[index], std::move(value)});
            }
        }
        return invocation;
    }

    void* InterfaceFor(REFIID iid) override {
        return iid == IID_IPersistFile && !Document() ? nullptr : ComObject::InterfaceFor(iid);
    }

    Loadable* Document() const { return dynamic_cast<Loadable*>(object_.get()); }

    void LookUp(std::span<const LPOLESTR> wide_names, DISPID* ids) const {
        std::vector<std::string> texts(wide_names.size());
        std::ranges::transform(wide_names, texts.begin(), Narrow);
        const std::vector<std::string_view> names(texts.begin(), texts.end());
        if (names.size() == 1 && EqualsIgnoringCase(names.front(), "_NewEnum")) {
            *ids = DISPID_NEWENUM;
            return;
        }
        try {
            std::ranges::copy(object_->LookUp(names), ids);
        } catch (const Error&) {
            // The names before the unknown one still get their ids, which tells the caller which.
            if (names.size() > 1) LookUp(wide_names.first(names.size() - 1), ids);
            throw;
        }
    }

    OleVariant NewEnumerator() const {
        OleVariant enumerator;
        enumerator.vt = VT_UNKNOWN;
        enumerator.punkVal = MakeComObject<Enumerator>(object_->Enumerate(), 0).Detach();
        return enumerator;
    }

    ObjectRef object_;
};

}  // namespace

ComPtr<IDispatch> Serve(const ObjectRef& object) {
    if (!object) return nullptr;
    const auto known = ServedDispatch::Served().find(object.get());
    if (known != ServedDispatch::Served().end()) return known->second;
    return MakeComObject<ServedDispatch>(object);
}

}  // namespace keldrin::standin
