// The base of every stand-in object: answers late-bound calls from a table of members, counting
// them. No two kinds of object share a member id, so an id used on the wrong kind is an error.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/automation.h"
#include "standins/automation/arguments.h"
#include "standins/automation/traffic.h"

namespace keldrin::standin {

// What a member looks like to a caller.
struct Signature {
    std::string_view name;
    std::vector<Parameter> parameters;
};

// The part of ServedObject that does not depend on the kind of object.
class ServedObjectBase : public Dispatch {
public:
    ServedObjectBase(const ServedObjectBase&) = delete;
    ServedObjectBase& operator=(const ServedObjectBase&) = delete;
    ~ServedObjectBase() override;

    std::vector<DispatchId> LookUp(std::span<const std::string_view> names) final;
    Variant Invoke(const Invocation& invocation) final;
    std::vector<Variant> Enumerate() final;

protected:
    // `default_member` is empty for a kind that has none.
    ServedObjectBase(std::string_view kind, std::shared_ptr<Traffic> traffic,
                     std::string_view default_member = {});

    // A collection overrides this.
    virtual std::vector<Variant> Items();
    [[noreturn]] void RefuseMember(std::string_view member) const;

private:
    virtual std::size_t MemberCount() const = 0;
    virtual const Signature& SignatureAt(std::size_t index) const = 0;
    virtual Variant Serve(std::size_t index, Access access, const Arguments& arguments) = 0;

    std::size_t IndexOf(std::string_view member) const;
    DispatchId FirstId() const;
    void Count(std::string_view member, bool is_write);

    std::string_view kind_;
    std::shared_ptr<Traffic> traffic_;
    std::string_view default_member_;
};

// `Self` provides `static const std::vector<Member>& Members()`.
template <class Self>
class ServedObject : public ServedObjectBase {
public:
    // A method or a readable property has `get`; a writable one has `put`, whose value is the
    // argument kNewValue.
    struct Member {
        Signature signature;
        Variant (*get)(Self&, const Arguments&) = nullptr;
        void (*put)(Self&, const Arguments&) = nullptr;
    };

protected:
    using ServedObjectBase::ServedObjectBase;

private:
    std::size_t MemberCount() const final { return Self::Members().size(); }

    const Signature& SignatureAt(std::size_t index) const final {
        return Self::Members()[index].signature;
    }

    Variant Serve(std::size_t index, Access access, const Arguments& arguments) final {
        const Member& member = Self::Members()[index];
        auto& self = static_cast<Self&>(*this);
        if (access == Access::Get && member.get) return member.get(self, arguments);
        if (access == Access::Get || !member.put) RefuseMember(member.signature.name);
        member.put(self, arguments);
        return {};
    }
};

// An object that can also be got by the path of a document.
class Loadable {
public:
    virtual ~Loadable() = default;
    virtual void Load(std::string_view path) = 0;
};

}  // namespace keldrin::standin
