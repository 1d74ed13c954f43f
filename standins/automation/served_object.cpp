/*
 * Turns names into ids and ids into calls on a table of members that the derived class supplies. A
 * caller first gets ids from LookUp, then passes them to Invoke, which finds the table row, counts
 * the call, binds the arguments and serves it. The counters live in a Traffic object that is
 * shared, so they outlast the objects counted.
 */
#include "standins/automation/served_object.h"

#include <algorithm>
#include <string>

#include "common/text.h"
#include "platform/error.h"

namespace keldrin::standin {

// The kind and the default member are kept as views, so their text must outlive the object.
ServedObjectBase::ServedObjectBase(std::string_view kind, std::shared_ptr<Traffic> traffic,
                                   std::string_view default_member)
    : kind_(kind), traffic_(std::move(traffic)), default_member_(default_member) {
    ++traffic_->live_objects;
}

ServedObjectBase::~ServedObjectBase() {
    --traffic_->live_objects;
}

// The first name is the member and must be present; the others are its parameters, whose ids are
// their positions. A member at index 2 asked for with its second parameter gives FirstId() + 2 and
// 1.
std::vector<DispatchId> ServedObjectBase::LookUp(std::span<const std::string_view> names) {
    ++traffic_->look_ups;
    const std::size_t index = IndexOf(names.front());
    const std::vector<Parameter>& parameters = SignatureAt(index).parameters;
    std::vector<DispatchId> ids{FirstId() + static_cast<DispatchId>(index)};
    for (const std::string_view name : names.subspan(1)) {
        const auto parameter = std::ranges::find_if(
            parameters, [&](const Parameter& p) { return EqualsIgnoringCase(p.name, name); });
        if (parameter == parameters.end()) {
            throw Error(errors::kUnknownArgument, "Named argument not found: " + std::string(name));
        }
        ids.push_back(static_cast<DispatchId>(parameter - parameters.begin()));
    }
    return ids;
}

Variant ServedObjectBase::Invoke(const Invocation& invocation) {
    // An id below this kind's block gives a negative difference, which the cast makes huge. With a
    // first id of 512, member 514 is index 2, while 256 is refused below.
    const std::size_t index =
        invocation.member == kDefaultMember
            ? IndexOf(default_member_)
            : static_cast<std::size_t>(std::int64_t{invocation.member} - FirstId());
    if (index >= MemberCount()) RefuseMember("number " + std::to_string(invocation.member));
    const Signature& signature = SignatureAt(index);
    // Counted before the arguments are bound, so a call with bad arguments counts too, and one
    // made to fail changes nothing in the object.
    Count(signature.name, invocation.access == Access::Put);
    return Serve(index, invocation.access, Arguments(signature.parameters, invocation));
}

std::vector<Variant> ServedObjectBase::Enumerate() {
    // An enumeration is counted even when the object turns out to be no collection.
    Count("_NewEnum", false);
    return Items();
}

std::vector<Variant> ServedObjectBase::Items() {
    RefuseMember("_NewEnum");
}

void ServedObjectBase::RefuseMember(std::string_view member) const {
    throw Error(errors::kUnknownMember, "Object doesn't support this property or method: " +
                                            std::string(kind_) + "." + std::string(member));
}

std::size_t ServedObjectBase::IndexOf(std::string_view member) const {
    for (std::size_t index = 0; index < MemberCount(); ++index) {
        if (EqualsIgnoringCase(SignatureAt(index).name, member)) return index;
    }
    RefuseMember(member);
}

// Each kind has a block of 256 ids, placed by a hash of its name.
DispatchId ServedObjectBase::FirstId() const {
    constexpr std::size_t kBlocks = 1U << 20U;
    // Adding 1 keeps ids at 256 or above, clear of zero and the negative ids. The highest block
    // starts at 1048576 * 256 = 268435456, which fits in 32 bits.
    return static_cast<DispatchId>((std::hash<std::string_view>{}(kind_) % kBlocks + 1) * 256);
}

void ServedObjectBase::Count(std::string_view member, bool is_write) {
    // Raised before the comparison below, so calls is at least 1 there and a failing_call of 0
    // does not match.
    ++traffic_->calls;
    if (traffic_->on_call) traffic_->on_call(kind_, member, is_write);
    if (traffic_->calls == traffic_->failing_call) {
        throw Error(errors::kApplicationDefined,
                    std::string(kind_) + "." + std::string(member) + " was made to fail");
    }
}

}  // namespace keldrin::standin
