#include "platform/late_bound.h"

#include "platform/error.h"

namespace keldrin {

LateBound::LateBound(ObjectRef object, std::string_view kind)
    : LateBound(std::move(object), kind, std::make_shared<IdCache>()) {}

LateBound::LateBound(ObjectRef object, std::string_view kind, std::shared_ptr<IdCache> ids)
    : object_(std::move(object)), kind_(kind), ids_(std::move(ids)) {
    if (!object_) {
        throw Error(errors::kObjectNotSet, "Object not set: there is no " + std::string(kind));
    }
}

Variant LateBound::Call(std::string_view member, const Arguments& arguments) const {
    std::vector<std::string_view> names{member};
    for (const Argument& argument : arguments) {
        if (!argument.name.empty()) names.push_back(argument.name);
    }
    auto id = IdsOf(names).begin();
    Invocation invocation{.member = *id};
    for (const Argument& argument : arguments) {
        if (argument.name.empty()) {
            invocation.positional.push_back(argument.value);
        } else {
            invocation.named.push_back({*++id, argument.value});
        }
    }
    return object_->Invoke(invocation);
}

void LateBound::Put(std::string_view member, Variant value) const {
    object_->Invoke({IdsOf({&member, 1}).front(), Access::Put, {std::move(value)}});
}

LateBound LateBound::Child(std::string_view kind, std::string_view member,
                           const Arguments& arguments) const {
    return {Call(member, arguments).ToObject(), kind, ids_};
}

std::optional<LateBound> LateBound::OptionalChild(std::string_view kind, std::string_view member,
                                                  const Arguments& arguments) const {
    ObjectRef child = Call(member, arguments).ToObject();
    if (!child) return std::nullopt;
    return LateBound(std::move(child), kind, ids_);
}

LateBound LateBound::Item(std::string_view kind, Variant index) const {
    const Variant item = object_->Invoke({kDefaultMember, Access::Get, {std::move(index)}});
    return {item.ToObject(), kind, ids_};
}

std::vector<LateBound> LateBound::Items(std::string_view kind) const {
    std::vector<LateBound> items;
    for (const Variant& item : object_->Enumerate()) {
        if (ObjectRef object = item.ToObject()) items.push_back({std::move(object), kind, ids_});
    }
    return items;
}

const std::vector<DispatchId>& LateBound::IdsOf(std::span<const std::string_view> names) const {
    std::string key(kind_);
    for (const std::string_view name : names) key.append(1, '.').append(name);
    auto known = ids_->find(key);
    if (known == ids_->end()) known = ids_->emplace(std::move(key), object_->LookUp(names)).first;
    return known->second;
}

}  // namespace keldrin
