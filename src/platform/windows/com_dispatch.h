// An outside object, called through its IDispatch.
#pragma once

#include "platform/automation.h"
#include "platform/windows/scoped.h"

namespace keldrin {

class ComDispatch final : public Dispatch {
public:
    // A null interface and the empty reference stand for each other.
    static ObjectRef Wrap(IDispatch* object);
    // Throws a type mismatch on an object that is no ComDispatch.
    static ComPtr<IDispatch> InterfaceOf(const ObjectRef& object);

    explicit ComDispatch(IDispatch& object) : object_(&object) {}

    std::vector<DispatchId> LookUp(std::span<const std::string_view> names) override;
    Variant Invoke(const Invocation& invocation) override;
    std::vector<Variant> Enumerate() override;

private:
    void Call(DISPID member, WORD flags, DISPPARAMS parameters, VARIANT* result) const;

    ComPtr<IDispatch> object_;
};

}  // namespace keldrin
