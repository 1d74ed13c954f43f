/*
 * Carries calls to an outside object over IDispatch: names become ids, arguments become VARIANTs,
 * and results come back as Variants. LookUp supplies the ids that Invoke expects for the member
 * and its named arguments. Invoke and Enumerate both go through Call, which turns a failed status
 * or a raised exception into an Error. Each wrapper holds a reference to its object for as long as
 * it lives.
 */
#include "platform/windows/com_dispatch.h"

#include <algorithm>

#include "platform/windows/com_error.h"
#include "platform/windows/ole_values.h"
#include "platform/windows/wide.h"

namespace keldrin {
namespace {

// The arguments in the order in which they travel: a written value, the named ones, then the
// positional ones from last to first.
class PackedArguments {
public:
    // COM matches names to the first arguments by position, so names_[i] must belong to
    // arguments_[i]. A put of the positional values 1, 2, 9 travels as 9, 2, 1 with
    // DISPID_PROPERTYPUT as the only name: 9 is the value written, 1 and 2 are the indexes.
    explicit PackedArguments(const Invocation& invocation) {
        std::span positional(invocation.positional);
        if (invocation.access == Access::Put && !positional.empty()) {
            AddNamed(DISPID_PROPERTYPUT, positional.back());
            positional = positional.first(positional.size() - 1);
        }
        for (const auto& [parameter, value] : invocation.named) AddNamed(parameter, value);
        values_.insert(values_.end(), positional.rbegin(), positional.rend());
        // Only once values_ is complete: a by-reference argument points into its element, and a
        // later insertion could move the elements away.
        for (Variant& value : values_) arguments_.push_back(ToOle(value));
    }

    // The result borrows the vectors' storage, so this object must outlive the call that uses it.
    DISPPARAMS Parameters() {
        return {arguments_.data(), names_.data(), static_cast<UINT>(arguments_.size()),
                static_cast<UINT>(names_.size())};
    }

private:
    void AddNamed(DISPID name, const Variant& value) {
        names_.push_back(name);
        values_.push_back(value);
    }

    std::vector<DISPID> names_;
    std::vector<Variant> values_;  // what by-reference arguments point to
    std::vector<OleVariant> arguments_;
};

Error UnknownName(std::span<const std::string_view> names, std::span<const DISPID> ids) {
    // The first name is the member and the others its parameters. Ids 5, 7, -1 give index 2, an
    // unknown argument. When no id is marked unknown, the search ends at the size, which the
    // remainder turns into 0, so the member is blamed. The ids must not be empty.
    const std::size_t unknown = (std::ranges::find(ids, DISPID_UNKNOWN) - ids.begin()) % ids.size();
    const Error error = ErrorOf(unknown == 0 ? DISP_E_MEMBERNOTFOUND : DISP_E_PARAMNOTFOUND);
    return {error.Number(), error.Description() + ": " + std::string(names[unknown])};
}

}  // namespace

ObjectRef ComDispatch::Wrap(IDispatch* object) {
    return object ? std::make_shared<ComDispatch>(*object) : nullptr;
}

ComPtr<IDispatch> ComDispatch::InterfaceOf(const ObjectRef& object) {
    if (!object) return nullptr;
    const auto* wrapper = dynamic_cast<const ComDispatch*>(object.get());
    if (!wrapper) throw ErrorOf(DISP_E_TYPEMISMATCH);
    // The copy holds its own reference, so it stays valid after the wrapper has gone.
    return wrapper->object_;
}

std::vector<DispatchId> ComDispatch::LookUp(std::span<const std::string_view> names) {
    std::vector<std::wstring> wide_names(names.size());
    std::vector<LPOLESTR> pointers(names.size());
    std::ranges::transform(names, wide_names.begin(), Widen);
    // These point into the strings of wide_names, which must stay unchanged until the call below
    // is done.
    std::ranges::transform(wide_names, pointers.begin(), [](auto& name) { return name.data(); });

    // Marked unknown beforehand, so that UnknownName can work even if the object leaves the ids
    // unfilled.
    std::vector<DISPID> ids(names.size(), DISPID_UNKNOWN);
    const HRESULT result =
        object_->GetIDsOfNames(IID_NULL, pointers.data(), static_cast<UINT>(names.size()),
                               LOCALE_USER_DEFAULT, ids.data());
    // Handled before Check, which could not say which name was at fault.
    if (result == DISP_E_UNKNOWNNAME) throw UnknownName(names, ids);
    Check(result);
    return {ids.begin(), ids.end()};
}

Variant ComDispatch::Invoke(const Invocation& invocation) {
    PackedArguments arguments(invocation);
    OleVariant result;
    if (invocation.access == Access::Put) {
        Call(invocation.member, DISPATCH_PROPERTYPUT, arguments.Parameters(), nullptr);
    } else {
        Call(invocation.member, kDispatchReads, arguments.Parameters(), &result);
    }
    // After a put the result is still empty, and so is the answer.
    return FromOle(result);
}

std::vector<Variant> ComDispatch::Enumerate() {
    OleVariant source;
    Call(DISPID_NEWENUM, kDispatchReads, {}, &source);
    // The enumerator may arrive as either kind of interface pointer. The flag keeps an object from
    // being replaced by the value of its default property.
    Check(VariantChangeType(&source, &source, VARIANT_NOVALUEPROP, VT_UNKNOWN));
    ComPtr<IEnumVARIANT> enumerator;
    Check(Required(source.punkVal).QueryInterface(IID_PPV_ARGS(&enumerator)));

    // One at a time, as scripts do: not every collection's enumerator can give more.
    std::vector<Variant> items;
    while (true) {
        // A fresh variant each time, since Next overwrites its target without releasing what was
        // there.
        OleVariant item;
        ULONG fetched = 0;
        const HRESULT result = enumerator->Next(1, &item, &fetched);
        Check(result);
        // S_FALSE marks the end and is no failure, so Check lets it through.
        if (result != S_OK) return items;
        items.push_back(FromOle(item));
    }
}

void ComDispatch::Call(DISPID member, WORD flags, DISPPARAMS parameters, VARIANT* result) const {
    ExceptionInfo exception;
    UINT faulty_argument = 0;
    const HRESULT status = object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags,
                                           &parameters, result, &exception, &faulty_argument);
    // Only with this status has the callee filled in the exception, which says more than the code
    // does.
    if (status == DISP_E_EXCEPTION) throw exception.ToError();
    Check(status);
}

}  // namespace keldrin
