/*
 * Serves a fixed list of items as an object with Count, Item and enumeration. Items builds the
 * list for enumeration by asking the source for each position in turn. Callers count positions
 * from 1 and the source from 0, and PositionIn turns one into the other.
 */
#include "standins/project/collection.h"

#include "standins/project/refusal.h"

namespace keldrin::standin::project {
namespace {

class Collection : public ServedObject<Collection> {
public:
    Collection(std::string_view kind, std::shared_ptr<Traffic> traffic, CollectionSource source)
        : ServedObject(kind, std::move(traffic), "Item"), source_(std::move(source)) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"Count"},
             [](Collection& c, const Arguments&) { return CountValue(c.source_.count); }},
            {{"Item", {"Index"}}, [](Collection& c, const Arguments& a) { return c.Item(a); }}};
        return members;
    }

private:
    Variant Item(const Arguments& arguments) const {
        const auto* name = arguments.Value("Index").If<std::string>();
        // A text is taken as a name only where the source can look names up; otherwise the
        // argument goes on to PositionIn.
        if (name && source_.named_item) return source_.named_item(*name);
        return source_.item(PositionIn(source_.count, arguments));
    }

    std::vector<Variant> Items() override {
        std::vector<Variant> items;
        items.reserve(source_.count);
        for (std::size_t i = 0; i < source_.count; ++i) items.push_back(source_.item(i));
        return items;
    }

    CollectionSource source_;
};

}  // namespace

ObjectRef MakeCollection(std::string_view kind, std::shared_ptr<Traffic> traffic,
                         CollectionSource source) {
    return std::make_shared<Collection>(kind, std::move(traffic), std::move(source));
}

std::size_t PositionIn(std::size_t count, const Arguments& arguments) {
    const std::int32_t index = arguments.Integer("Index");
    // The test against 1 comes first because the cast would turn a negative index into a huge
    // number. With a count of 3, Index 3 gives 2, while 0 and 4 throw.
    if (index < 1 || static_cast<std::size_t>(index) > count) {
        throw NoSuch("item", std::to_string(index));
    }
    return static_cast<std::size_t>(index) - 1;
}

}  // namespace keldrin::standin::project
