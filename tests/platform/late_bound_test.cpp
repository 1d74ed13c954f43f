/*
 * Exercises calls made by name on an automation object, using a small served object in place of a
 * real application. Node publishes a table of members, LateBound resolves names against it, and
 * both share one Traffic record that counts the look-ups. The cases cover named arguments, the
 * reuse of resolved names and empty references.
 */
#include "platform/late_bound.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "standins/automation/served_object.h"

namespace keldrin {
namespace {

using standin::Arguments;

// A kind of object whose children are of whatever kind is asked for.
class Node : public standin::ServedObject<Node> {
public:
    // Keeps its own pointer to the traffic so that children made by Leaf report to the same
    // counter.
    Node(std::string_view kind, const std::shared_ptr<standin::Traffic>& traffic)
        : ServedObject(kind, traffic), traffic_(traffic) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"Join", {"First", standin::Optional("Second"), standin::Optional("Third")}},
             [](Node&, const Arguments& a) -> Variant {
                 // A dash marks an optional argument that was not passed, so a value landing in
                 // the wrong parameter shows in the result.
                 return a.Text("First") + a.Text("Second", "-") + a.Text("Third", "-");
             }},
            {{"Leaf"},
             [](Node& n, const Arguments&) -> Variant {
                 return std::make_shared<Node>("Leaf", n.traffic_);
             }},
            {{"Blank"}, [](Node&, const Arguments&) -> Variant { return ObjectRef(); }},
        };
        return members;
    }

private:
    std::shared_ptr<standin::Traffic> traffic_;
};

class LateBinding : public testing::Test {
protected:
    // Declared before root, whose initializer uses it.
    std::shared_ptr<standin::Traffic> traffic = std::make_shared<standin::Traffic>();
    LateBound root{std::make_shared<Node>("Root", traffic), "Root"};
};

TEST_F(LateBinding, NamedArgumentsReachTheirParameters) {
    // The lower-case names must find Join and Third; skipping Second gives "a" + "-" + "c".
    EXPECT_EQ(root.Call("join", {"a", Named("third", "c")}).ToText(), "a-c");
    EXPECT_EQ(root.Call("join", {"a", Named("second", "b")}).ToText(), "ab-");
    EXPECT_THROW(root.Call("Join", {"a", Named("Fourth", "d")}), Error);
    // First has no default, so leaving it out is an error even though Second is given.
    EXPECT_THROW(root.Call("Join", {Named("Second", "b")}), Error);
    EXPECT_THROW(root.Call("Join", {7}), Error);
    EXPECT_THROW(root.Put("Leaf", 7), Error);
}

TEST_F(LateBinding, ANameIsLookedUpOnceForEachKindOfObject) {
    for (int i = 0; i < 3; ++i) {
        root.Call("Join", {"a"});
        // Each pass gets a new Leaf object, so the resolved name has to be remembered by kind and
        // not by object. Join and Leaf on Root plus Join on Leaf make 3 look-ups in three passes.
        root.Child("Leaf", "Leaf").Call("Join", {"a"});
    }
    EXPECT_EQ(traffic->look_ups, 3);
}

TEST_F(LateBinding, AnEmptyReferenceIsAValueUntilItIsUsed) {
    EXPECT_FALSE(root.OptionalChild("Leaf", "Blank"));
    // The same empty reference is an error here, because Child promises an object that can be
    // used.
    EXPECT_THROW(root.Child("Leaf", "Blank"), Error);
}

}  // namespace
}  // namespace keldrin
