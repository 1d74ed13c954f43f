// The add-in's DLL, as a compiled caller meets it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "common/text.h"
#include "platform/late_bound.h"
#include "platform/windows/com_dispatch.h"
#include "platform/windows/com_error.h"
#include "platform/windows/com_server.h"
#include "platform/windows/ole_values.h"
#include "platform/windows/win32_registry.h"
#include "typelib/keldrin.h"

namespace keldrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Looks the ProgID up in the registry at each call, so the add-in has to be registered before a
// test runs. IID_PPV_ARGS takes the interface ID from the pointer's type, so the template argument
// decides which interface is asked for.
template <class Interface>
ComPtr<Interface> Create(const wchar_t* prog_id) {
    CLSID clsid{};
    ComPtr<Interface> object;
    Check(CLSIDFromProgID(prog_id, &clsid));
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object)));
    return object;
}

ComPtr<_ProfileData> NewProfile() {
    return Create<_ProfileData>(L"Keldrin2016.ProfileData");
}

// Takes the description that a failed call left; empty after a success.
std::string Complaint(HRESULT result) {
    // GetErrorInfo hands over the calling thread's error object and clears it, so this must run on
    // the thread of the failed call, before another COM call can replace the object. It answers
    // S_FALSE when there is none, hence the comparison with S_OK.
    ComPtr<IErrorInfo> info;
    Bstr description;
    if (FAILED(result) && GetErrorInfo(0, &info) == S_OK) info->GetDescription(description.Out());
    return description.Text();
}

// Calls by the slot's number, counted after those of IDispatch, whatever the header says.
template <class... Arguments>
HRESULT CallSlot(IUnknown* object, int slot, Arguments... arguments) {
    using Method = HRESULT (*)(IUnknown*, Arguments...);
    // The object's first pointer leads to its vtable, where IUnknown takes 3 entries and IDispatch
    // 4; slot 12 is therefore entry 19. The argument types are deduced from the call, so they must
    // match the method's parameters exactly.
    return (*reinterpret_cast<Method**>(object))[7 + slot](object, arguments...);
}

// For each slot after those of IDispatch: the accessor's kind, the name, the DISPID and whether
// it is restricted and hidden. Checks the flags of the interface too.
std::vector<std::string> SlotsOf(IDispatch& object) {
    ComPtr<ITypeInfo> info;
    Check(object.GetTypeInfo(0, 0, &info));
    HREFTYPE vtable_ref = 0;
    ComPtr<ITypeInfo> vtable;
    TYPEATTR* attributes = nullptr;
    // Index -1 asks a dual interface for its vtable half; GetTypeInfo gave the dispatch half. The
    // flags are read from the vtable half.
    Check(info->GetRefTypeOfImplType(-1, &vtable_ref));
    Check(info->GetRefTypeInfo(vtable_ref, &vtable));
    Check(vtable->GetTypeAttr(&attributes));
    constexpr WORD kDual =
        TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION;
    EXPECT_EQ(attributes->wTypeFlags & kDual, kDual);
    vtable->ReleaseTypeAttr(attributes);

    std::vector<std::string> slots;
    FUNCDESC* function = nullptr;
    // The dispatch half lists the seven inherited methods first, so the interface's own start at
    // 7. The loop ends when GetFuncDesc fails past the last one.
    for (UINT index = 7; SUCCEEDED(info->GetFuncDesc(index, &function)); ++index) {
        Bstr name;
        info->GetDocumentation(function->memid, name.Out(), nullptr, nullptr, nullptr);
        const std::map<int, std::string> kinds{{INVOKE_FUNC, ""},
                                               {INVOKE_PROPERTYGET, "get "},
                                               {INVOKE_PROPERTYPUT, "put "},
                                               {INVOKE_PROPERTYPUTREF, "putref "}};
        // oVft is an offset in bytes: index 7 belongs at 56 where pointers take 8 bytes.
        EXPECT_EQ(function->oVft, index * sizeof(void*)) << name.Text();
        // Both flags have to be set; a function with one of them counts as an ordinary one.
        const bool withheld = (function->wFuncFlags & (FUNCFLAG_FRESTRICTED | FUNCFLAG_FHIDDEN)) ==
                              (FUNCFLAG_FRESTRICTED | FUNCFLAG_FHIDDEN);
        slots.push_back(fmt::format("{}{} {:X}{}", kinds.at(function->invkind), name.Text(),
                                    function->memid, withheld ? " withheld" : ""));
        info->ReleaseFuncDesc(function);
    }
    return slots;
}

TEST(TypeLibrary, KeepsTheSlotsAndNumbersThatCallersAreCompiledAgainst) {
    // ElementsAre compares in order, so a moved slot fails as surely as a changed number. The
    // three accessors of AppInstance share one DISPID and differ in their kind.
    EXPECT_THAT(SlotsOf(*Create<IDispatch>(L"Keldrin2016.Keldrin").Get()),
                ElementsAre("get AppInstance 40030001", "put AppInstance 40030001 withheld",
                            "putref AppInstance 40030001", "Show 60030000"));
    EXPECT_THAT(SlotsOf(*Create<IDispatch>(L"Keldrin2016.KLInterface").Get()),
                ElementsAre("put MilestoneTask 68030001", "put NumPaths 68030000",
                            "IdentifyPaths 60030002"));

    std::vector<std::string> expected;
    // The twelve methods come first and count upwards, from 60030023 to 6003002E, in slots 0 to
    // 11.
    int id = 0x60030023;
    for (const std::string& method :
         Split("GetDefault MakeDefault SaveAs Delete Retrieve RetrieveExportOptions "
               "RetrieveReportOptions RetrieveSettings Save saveExportOptions SaveReportOptions "
               "SaveSettings",
               " ")) {
        expected.push_back(fmt::format("{} {:X}", method, id++));
    }
    // The properties count downwards instead: 34 names from 68030021 to 68030000, while their
    // slots go on rising.
    id = 0x68030021;
    for (const std::string& property :
         Split("cbDescPrependFieldID cbContractFieldID ProfileName HasChanged ckPercCompText "
               "cbProgressType cbAppendFieldID cbAppendField cbDescPrependField cbCustCol2Field "
               "fldCustCol2Name cbCustCol1Field fldCustCol1Name optPD optMD txtTargetDate "
               "cbTargetField cbMSIDField cbEmptyField txtContractText txtContractDate "
               "cbContractField fldSaveLoc fldTemplateLocation cbEventType cbLists cbTemplate "
               "fldLookIn chkSubDir cbDefaultPaths txtLinesPerPage txtAppendHeader optTaskMS "
               "optMEFName",
               " ")) {
        // The order of the two accessors changes along the list. Down to chkSubDir (68030005) the
        // put comes first; from cbDefaultPaths (68030004) on, the get does. HasChanged has no put
        // and takes a single slot, which makes 12 + 33 * 2 + 1 = 79 slots in all.
        const char* kinds = property == "HasChanged" ? "get"
                            : id > 0x68030004        ? "put get"
                                                     : "get put";
        for (const std::string& kind : Split(kinds, " ")) {
            expected.push_back(fmt::format("{} {} {:X}", kind, property, id));
        }
        --id;
    }
    EXPECT_EQ(SlotsOf(*NewProfile().Get()), expected);
}

TEST(TypeLibrary, TellsACompiledCallerThatSaveNowDefaultsToTrue) {
    ComPtr<ITypeInfo> info;
    FUNCDESC* save_as = nullptr;
    Check(NewProfile()->GetTypeInfo(0, 0, &info));
    // Slot 2 is SaveAs, the third method in the list above, and its parameter 1 is the second one,
    // SaveNow.
    Check(info->GetFuncDesc(7 + 2, &save_as));
    const PARAMDESC& save_now = save_as->lprgelemdescParam[1].paramdesc;
    // varDefaultValue may be read only if this flag is set, so the test stops here without it.
    ASSERT_TRUE(save_now.wParamFlags & PARAMFLAG_FHASDEFAULT);
    EXPECT_EQ(FromOle(save_now.pparamdescex->varDefaultValue), Variant(true));
    // save_now refers into this description, so the release has to follow its last use.
    info->ReleaseFuncDesc(save_as);
}

TEST(Dll, SavesAProfileAndReadsItBackThroughTheVtable) {
    const auto saved = NewProfile();
    Bstr name("Überblick");
    VARIANT_BOOL save_now = VARIANT_TRUE;
    ASSERT_EQ(saved->put_cbMSIDField(Bstr("計画").Get()), S_OK);
    // Slot 12 follows the twelve methods: the put of cbDescPrependFieldID. Slot 78 is the last
    // one, the put of optMEFName, and slot 2 is SaveAs. LONG and short are spelled out because
    // CallSlot passes on whatever types it gets.
    ASSERT_EQ(CallSlot(saved.Get(), 12, LONG{188743731}), S_OK);
    ASSERT_EQ(CallSlot(saved.Get(), 78, short{-1}), S_OK);
    ASSERT_EQ(CallSlot(saved.Get(), 2, name.Out(), &save_now), S_OK);

    // A second object shows that the values were stored, not merely kept in the first one.
    const auto loaded = NewProfile();
    Bstr loaded_name;
    Bstr field;
    LONG field_id = 0;
    short option = 0;
    Check(loaded->get_ProfileName(loaded_name.Out()));
    Check(loaded->get_cbMSIDField(field.Out()));
    Check(loaded->get_cbDescPrependFieldID(&field_id));
    Check(loaded->get_optMEFName(&option));
    EXPECT_EQ(loaded_name.Text(), "Überblick");
    EXPECT_EQ(field.Text(), "計画");
    EXPECT_EQ(field_id, 188743731);
    EXPECT_EQ(option, -1);
}

TEST(Dll, TakesNamedAndLeftOutArguments) {
    // Creates a new profile for each question, so the answer comes from what was saved and not
    // from the name that `profile` holds.
    const auto name_of_default = [] {
        return LateBound(ComDispatch::Wrap(NewProfile().Get()), "").Call("ProfileName").ToText();
    };
    const LateBound profile(ComDispatch::Wrap(NewProfile().Get()), "Profile");
    // SaveNow is left out and counts as true, so this is the one call of the three that saves. The
    // next two pass false, as a Boolean and as the number 0, and change only the object's own
    // name.
    profile.Call("SaveAs", {Named("NewName", "First")});
    profile.Call("SaveAs", {Named("SaveNow", false), Named("NewName", "Second")});
    profile.Call("SaveAs", {"Third", Named("SaveNow", 0)});
    EXPECT_EQ(name_of_default(), "First");
    // The first call lacks the required name, the second has one argument too many. Neither may
    // change the name, which is still "Third" afterwards.
    EXPECT_THROW(profile.Call("SaveAs"), Error);
    EXPECT_THROW(profile.Call("SaveAs", {"Fourth", true, 1}), Error);
    EXPECT_EQ(profile.Call("ProfileName"), Variant("Third"));
}

TEST(Dll, AnswersBadInputWithADescribedFailure) {
    const auto profile = NewProfile();
    const auto analysis = Create<_KLInterface>(L"Keldrin2016.KLInterface");
    const auto add_in = Create<_Keldrin>(L"Keldrin2016.Keldrin");
    Bstr blank(" ");
    VARIANT_BOOL save_now = VARIANT_TRUE;
    OleVariant result;
    EXPECT_EQ(Complaint(profile->get_cbLists(nullptr)), "Invalid pointer");
    EXPECT_EQ(Complaint(profile->Delete(nullptr)), "Invalid pointer");
    EXPECT_EQ(Complaint(profile->SaveAs(nullptr, &save_now)), "Invalid pointer");
    // The default of SaveNow helps callers that leave the argument out; a null pointer through the
    // vtable is still refused.
    EXPECT_EQ(Complaint(profile->SaveAs(blank.Out(), nullptr)), "Invalid pointer");
    EXPECT_EQ(Complaint(add_in->get_AppInstance(nullptr)), "Invalid pointer");
    EXPECT_EQ(Complaint(analysis->IdentifyPaths(nullptr)), "Invalid pointer");
    EXPECT_THAT(Complaint(profile->SaveAs(blank.Out(), &save_now)), HasSubstr("name"));
    // A null BSTR is a valid empty string in COM, so the complaint is about the name and not about
    // a pointer.
    EXPECT_THAT(Complaint(profile->put_ProfileName(nullptr)), HasSubstr("name"));
    EXPECT_THAT(Complaint(analysis->IdentifyPaths(&result)), HasSubstr("MilestoneTask"));

    Variant text("no task");
    OleVariant argument = ToOle(text);
    // A property put through Invoke has to name its value with DISPID_PROPERTYPUT. `no_values`
    // announces one argument but has no array for it.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS wrong_type{&argument, &put, 1, 1};
    DISPPARAMS no_values{nullptr, &put, 1, 1};
    // 68030001 is MilestoneTask. No EXCEPINFO is passed, so the description has to arrive through
    // the thread's error object, where Complaint looks.
    const auto assign_task = [&](DISPPARAMS* arguments) {
        return analysis->Invoke(0x68030001, IID_NULL, 0, DISPATCH_PROPERTYPUT, arguments, nullptr,
                                nullptr, nullptr);
    };
    EXPECT_EQ(Complaint(assign_task(&wrong_type)), "Type mismatch");
    EXPECT_NE(Complaint(assign_task(&no_values)), "");
    EXPECT_NE(Complaint(assign_task(nullptr)), "");

    ASSERT_TRUE(Win32Registry().Write(
        {Hive::CurrentUser, R"(Software\Varno\Keldrin\Profiles\Default Profile)"},
        {.name = "optMD", .data = "yes"}));
    EXPECT_THAT(Complaint(profile->Retrieve()), HasSubstr("optMD"));
    ComPtr<IUnknown> another;
    // With the unreadable value stored, creating a profile must fail too, and CoCreateInstance
    // must return the error's own number in FACILITY_CONTROL, as 800Axxxx.
    EXPECT_EQ(CoCreateInstance(__uuidof(::ProfileData), nullptr, CLSCTX_INPROC_SERVER,
                               IID_PPV_ARGS(&another)),
              MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, errors::kTypeMismatch));
}

TEST(Dll, UnloadsWithItsLastObjectAndLetsGoOfWhatItHeld) {
    const auto is_loaded_after_tidying = [] {
        // A delay of 0 unloads an unused DLL at once instead of after a waiting time.
        // GetModuleHandleW adds no reference, so asking does not keep the DLL loaded.
        CoFreeUnusedLibrariesEx(0, 0);
        return GetModuleHandleW(L"Keldrin2016.dll") != nullptr;
    };
    const auto task = Create<IDispatch>(L"Scripting.Dictionary");
    // Release returns the count that remains, so the pair reads the count without changing it.
    const auto references = [&] {
        task->AddRef();
        return task->Release();
    };
    for (int round = 0; round < 20; ++round) {
        auto analysis = Create<_KLInterface>(L"Keldrin2016.KLInterface");
        ASSERT_EQ(analysis->IdentifyPaths(nullptr), E_POINTER);  // throws inside the DLL
        ASSERT_EQ(analysis->put_MilestoneTask(task.Get()), S_OK);
        EXPECT_TRUE(is_loaded_after_tidying());
        analysis.Reset();
        // The task is still held after the analysis object has gone; the reference is dropped when
        // the DLL unloads. The check below does that unloading itself, so the count of 1 can be
        // expected only after it.
        EXPECT_EQ(references(), 2U);
        EXPECT_FALSE(is_loaded_after_tidying());
        EXPECT_EQ(references(), 1U);
    }
}

void CollectKeys(const std::string& path, std::set<std::string>& paths) {
    for (const std::string& name : Win32Registry().GetSubKeyNames({Hive::LocalMachine, path})) {
        // Insertion leaves references to a set's elements valid, so the path can be passed down by
        // reference while the recursion adds more keys.
        CollectKeys(*paths.insert(path + "\\" + name).first, paths);
    }
}

std::set<std::string> ClassesKeys() {
    std::set<std::string> paths;
    CollectKeys(R"(Software\Classes)", paths);
    return paths;
}

TEST(Dll, LeavesNothingBehindWhenUnregistered) {
    // Keeps the DLL loaded, without which GetModuleHandleW below would find nothing to call.
    const auto profile = NewProfile();
    const auto call = [](const char* entry_point) {
        return static_cast<HRESULT>(
            GetProcAddress(GetModuleHandleW(L"Keldrin2016.dll"), entry_point)());
    };
    ComPtr<ITypeInfo> info;
    ComPtr<ITypeLib> library;
    TLIBATTR* attributes = nullptr;
    UINT index = 0;
    Check(profile->GetTypeInfo(0, 0, &info));
    Check(info->GetContainingTypeLib(&library, &index));
    Check(library->GetLibAttr(&attributes));
    const std::vector<std::string> marks{"Keldrin",
                                         GuidText(attributes->guid),
                                         GuidText(__uuidof(::Keldrin)),
                                         GuidText(__uuidof(::KLInterface)),
                                         GuidText(__uuidof(::ProfileData)),
                                         GuidText(__uuidof(_Keldrin)),
                                         GuidText(__uuidof(_KLInterface)),
                                         GuidText(__uuidof(_ProfileData))};
    library->ReleaseTLibAttr(attributes);
    const std::set<std::string> registered = ClassesKeys();
    std::set<std::string> of_others = registered;
    for (const std::string& mark : marks) {
        // Removes the keys that contain the mark and requires at least one. Keys taken by an
        // earlier mark are gone by then, so each mark needs a key of its own.
        EXPECT_GT(std::erase_if(of_others, [&](const auto& key) { return Contains(key, mark); }),
                  0U)
            << mark;
    }

    EXPECT_EQ(call("DllUnregisterServer"), S_OK);
    EXPECT_TRUE(ClassesKeys() == of_others);
    // Unregistering must succeed with nothing left to remove. Registering again then has to
    // restore the same keys, which Create needs for its ProgIDs.
    EXPECT_EQ(call("DllUnregisterServer"), S_OK);
    EXPECT_EQ(call("DllRegisterServer"), S_OK);
    EXPECT_TRUE(ClassesKeys() == registered);
}

}  // namespace
}  // namespace keldrin
