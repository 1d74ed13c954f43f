// Late-bound calls over COM: against Wine's own objects, and through the frame of the stand-ins.
#include <gmock/gmock.h>

#include "platform/late_bound.h"
#include "platform/windows/com_automation.h"
#include "platform/windows/com_dispatch.h"
#include "platform/windows/com_error.h"
#include "platform/windows/com_server.h"
#include "platform/windows/ole_values.h"
#include "standins/automation/served_object.h"
#include "standins/com/served_dispatch.h"

namespace keldrin {
namespace {

using namespace std::string_literals;
using standin::Arguments;
using testing::ElementsAre;
using testing::StartsWith;

// Puts number and words into one string, so that a single comparison covers both. Exceptions other
// than Error pass through and fail the test.
template <class Action>
std::string FailureOf(const Action& action) {
    try {
        action();
    } catch (const Error& error) {
        return std::to_string(error.Number()) + "-" + error.Description();
    }
    return "no failure";
}

// A collection of whatever it was last given.
class Shelf final : public standin::ServedObject<Shelf>, public standin::Loadable {
public:
    Shelf() : ServedObject("Shelf", std::make_shared<standin::Traffic>()) {}

    static const std::vector<Member>& Members() {
        // One member, Stock: its signature with one required and two optional arguments, then what
        // a call does, then what an assignment does.
        static const std::vector<Member> members{
            {{"Stock", {"A", standin::Optional("B"), standin::Optional("C")}},
             [](Shelf& self, const Arguments& given) {
                 self.items.clear();
                 for (const char* name : {"A", "B", "C"}) {
                     // The marker keeps an argument that was not given apart from one that was
                     // given as an empty value.
                     self.items.push_back(given.Has(name) ? given.Value(name) : "left out");
                 }
                 return given.Value("A");
             },
             [](Shelf& self, const Arguments& given) {
                 // An assignment brings its new value under a name of its own, apart from the
                 // declared arguments.
                 self.items = {given.Value("A"), given.Value(standin::kNewValue)};
             }},
        };
        return members;
    }

    void Load(std::string_view path) override {
        if (!path.ends_with(".shelf")) throw Error(errors::kBadFileFormat, "That is no shelf");
        items = {path};
    }

    std::vector<Variant> items;

private:
    // What Enumerate yields on the client's side.
    std::vector<Variant> Items() override { return items; }
};

// Both ends of a COM call in one process: caller_ goes through the ComDispatch wrapper to the
// served interface and on to shelf_, where a test can see what arrived. Each member is built from
// the one before it, so their order matters.
class OverCom : public testing::Test {
protected:
    std::shared_ptr<Shelf> shelf_ = std::make_shared<Shelf>();
    ComPtr<IDispatch> served_ = standin::Serve(shelf_);
    ObjectRef remote_ = ComDispatch::Wrap(served_.Get());
    LateBound caller_{remote_, "Shelf"};
};

TEST_F(OverCom, EveryKindOfValueArrivesAndComesBack) {
    // The edges of each kind: 70000 does not fit 16 bits, the text has a null character inside
    // (hence the s suffix, without which it would end there), and the last date lies before day
    // zero of OLE dates.
    for (const Variant& value : std::vector<Variant>{{},
                                                     true,
                                                     std::int16_t{-3},
                                                     70000,
                                                     2.5,
                                                     "",
                                                     "Ω\0計"s,
                                                     ObjectRef(),
                                                     MakeDate(2026, 3, 9, 16, 59, 59),
                                                     MakeDate(1899, 12, 29, 6)}) {
        EXPECT_EQ(caller_.Call("Stock", {value}), value);
        EXPECT_EQ(shelf_->items.front(), value);
    }
    caller_.Call("Stock", {Int16ByRef{7}});
    EXPECT_EQ(shelf_->items.front(), Variant(Int16ByRef{7}));

    // The served object is sent to itself. The client must hand over the interface it wraps, and
    // the shelf must get its own object back, not a wrapper around a wrapper.
    const ObjectRef returned = caller_.Call("Stock", {remote_}).ToObject();
    EXPECT_EQ(ComDispatch::InterfaceOf(returned).Get(), served_.Get());
    // Taking the items out also keeps the shelf from holding a reference to itself, which would
    // keep it alive for good.
    EXPECT_EQ(std::exchange(shelf_->items, {}).front(), Variant(shelf_));
}

TEST_F(OverCom, ArgumentsKeepTheirPlaces) {
    caller_.Call("Stock", {1, 2, Named("C", 3)});
    EXPECT_THAT(shelf_->items, ElementsAre(1, 2, 3));
    // Names match in any case and order. B, between the two that are given, must arrive as left
    // out, not shift C into its place.
    caller_.Call("stock", {Named("c", 3), Named("a", 1)});
    EXPECT_THAT(remote_->Enumerate(), ElementsAre(1, "left out", 3));

    const std::string_view name = "Stock";
    // For a Put, the last argument is the new value and those before it are the member's own.
    remote_->Invoke({remote_->LookUp({&name, 1}).front(), Access::Put, {"index", "value"}});
    EXPECT_THAT(shelf_->items, ElementsAre("index", "value"));
}

TEST_F(OverCom, FailuresKeepTheirNumberAndWords) {
    EXPECT_EQ(FailureOf([&] { caller_.Call("Stock"); }), "449-Argument not optional: A");
    EXPECT_EQ(FailureOf([&] { caller_.Call("Sell", {Named("A", 1)}); }),
              "438-Object doesn't support this property or method: Sell");
    EXPECT_EQ(FailureOf([&] {
                  // A is given, so the unknown name is the only thing that can fail.
                  caller_.Call("Stock", {Named("A", 1), Named("D", 2)});
              }),
              "448-Named argument not found: D");
    EXPECT_THAT(FailureOf([] { ComAutomation().Create("No.Such"); }), StartsWith("429-"));
}

// Calls the interface directly, to send what the client side would not: a variable by reference
// and assignments that are badly formed.
TEST_F(OverCom, AStandInTakesAScriptsArgumentsButNoSloppyWrite) {
    const std::string_view name = "Stock";
    const DISPID stock = remote_->LookUp({&name, 1}).front();
    VARIANT variable{};
    variable.vt = VT_UI1;
    variable.bVal = 9;
    // COM lists arguments from last to first: values[1] is A and values[0] is B. An error variant
    // with DISP_E_PARAMNOTFOUND is how a caller leaves out an optional argument.
    std::array<VARIANT, 2> values{};
    values[0].vt = VT_ERROR;
    values[0].scode = DISP_E_PARAMNOTFOUND;
    values[1].vt = VT_BYREF | VT_VARIANT;
    values[1].pvarVal = &variable;
    DISPID put = DISPID_PROPERTYPUT;
    // `named` decides whether the name in `put` counts: with 0, both values go by position; with
    // 1, values[0] is marked as the value to assign.
    const auto invoke = [&](WORD flags, UINT named) {
        DISPPARAMS arguments{values.data(), &put, 2, named};
        return served_->Invoke(stock, IID_NULL, 0, flags, &arguments, nullptr, nullptr, nullptr);
    };

    EXPECT_EQ(invoke(DISPATCH_METHOD, 0), S_OK);
    // In turn: an assignment without a marked value, a call with one, and a request that is both
    // call and assignment.
    EXPECT_EQ(invoke(DISPATCH_PROPERTYPUT, 0), DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(invoke(DISPATCH_METHOD, 1), DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(invoke(DISPATCH_METHOD | DISPATCH_PROPERTYPUT, 1), DISP_E_MEMBERNOTFOUND);
    // Still the result of the first call, so the refused ones changed nothing.
    EXPECT_THAT(shelf_->items, ElementsAre(9, "left out", "left out"));
}

TEST_F(OverCom, ADocumentIsOpenedByPathAndClass) {
    // The factory gives out the fixture's own shelf each time.
    const std::array classes{ComClass{"Test.Shelf", {0x5e1f}, [this] { return served_; }}};
    ComPtr<IUnknown> factory;
    DWORD registration = 0;
    GetClassFactory(classes, classes[0].clsid, IID_PPV_ARGS(&factory));
    Check(CoRegisterClassObject(classes[0].clsid, factory.Get(), CLSCTX_INPROC_SERVER,
                                REGCLS_MULTIPLEUSE, &registration));
    // The class object above is found by its class ID; this entry leads from the program's name to
    // that ID.
    WriteClassesValue("Test.Shelf\\CLSID", "", GuidText(classes[0].clsid));

    ComAutomation automation;
    EXPECT_THAT(automation.OpenDocument("C:\\Ω.shelf", "Test.Shelf")->Enumerate(),
                ElementsAre("C:\\Ω.shelf"));
    EXPECT_EQ(FailureOf([&] { automation.OpenDocument("C:\\a.txt", "Test.Shelf"); }),
              "321-Cannot open C:\\a.txt: That is no shelf");
    // The checks above are EXPECTs, so this is reached even when one of them fails.
    CoRevokeClassObject(registration);
}

// Both ends above are ours, and could agree on a mistake.
TEST(ComDispatch, DrivesAnObjectOfAnotherMake) {
    const ObjectRef object = ComAutomation().Create("Scripting.Dictionary");
    const LateBound dictionary(object, "Dictionary");
    // Mode 1 compares keys as text, which lets "SECOND" find "second" below. The dictionary
    // accepts the change only while it is empty.
    dictionary.Put("CompareMode", 1);
    dictionary.Call("Add", {"first", 1});
    dictionary.Call("Add", {Named("Item", 2), Named("Key", "second")});

    EXPECT_EQ(dictionary.Call("Item", {"SECOND"}), Variant(2));
    EXPECT_THAT(object->Enumerate(), ElementsAre("first", "second"));
    EXPECT_THAT(FailureOf([&] { dictionary.Call("Add", {"first", 1}); }), StartsWith("457-"));
    // Keys returns an array, which is reported as a type mismatch.
    EXPECT_THAT(FailureOf([&] { dictionary.Call("Keys"); }), StartsWith("13-"));
}

TEST(OleDate, CountsAsAutomationDoes) {
    // Days count from 30 December 1899, so 4 January 1900 is day 5 and six o'clock adds a quarter.
    EXPECT_EQ(ToOleDate(MakeDate(1900, 1, 4, 6)), 5.25);
    // Before day zero the fraction still counts forward from midnight: day -1 at six is -1.25, not
    // -0.75.
    EXPECT_EQ(ToOleDate(MakeDate(1899, 12, 29, 6)), -1.25);
    // The fraction is 61199.997 seconds, which must round to 17:00 and not be cut to 16:59:59.
    EXPECT_EQ(FromOleDate(45000.7083333), MakeDate(2023, 3, 15, 17));
    EXPECT_THROW(FromOleDate(1e300), Error);
}

}  // namespace
}  // namespace keldrin
