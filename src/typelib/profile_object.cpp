// Keldrin2016.ProfileData: a settings profile of the caller's own.
#include <array>

#include "platform/windows/ole_values.h"
#include "typelib/dual_object.h"
#include "typelib/objects.h"

namespace keldrin {
namespace {

// Must match the id of SaveAs in the type library, or late-bound calls to it bypass the argument
// handling in InvokeMember.
constexpr DISPID kSaveAs = 0x60030025;

// A property's value in the other side's form.
template <class Number>
Number Crossed(Number number) {
    // Text goes to the overloads below, since a non-template function wins over a template that
    // matches equally well.
    return number;
}

std::string Crossed(BSTR text) {
    return FromBstr(text);
}

BSTR Crossed(const std::string& text) {
    // Detached because the caller of a COM getter owns the string and frees it.
    return Bstr(text).Detach();
}

// The two accessors of a property that only holds its value.
#define KELDRIN_PLAIN_PROPERTY(Type, name)                             \
    STDMETHODIMP put_##name(Type value) override {                     \
        return AtBoundary([&] { profile_.name = Crossed(value); });    \
    }                                                                  \
    STDMETHODIMP get_##name(std::add_pointer_t<Type> value) override { \
        return Give(profile_.name, value);                             \
    }

// Each object has a profile of its own, made by the add-in on construction, and the COM methods
// translate between its values and COM's. Early-bound calls reach them directly; late-bound ones
// pass through InvokeMember first, which matters for SaveAs.
class ProfileObject final : public DualObject<_ProfileData> {
public:
    explicit ProfileObject(AddIn& add_in) : profile_(add_in.NewProfile()) {}

    STDMETHODIMP GetDefault() override { return Call(&ProfileData::GetDefault); }
    STDMETHODIMP MakeDefault() override { return Call(&ProfileData::MakeDefault); }
    STDMETHODIMP Retrieve() override { return Call(&ProfileData::Retrieve); }
    STDMETHODIMP RetrieveExportOptions() override {
        return Call(&ProfileData::RetrieveExportOptions);
    }
    STDMETHODIMP RetrieveReportOptions() override {
        return Call(&ProfileData::RetrieveReportOptions);
    }
    STDMETHODIMP RetrieveSettings() override { return Call(&ProfileData::RetrieveSettings); }
    STDMETHODIMP Save() override { return Call(&ProfileData::Save); }
    STDMETHODIMP saveExportOptions() override { return Call(&ProfileData::saveExportOptions); }
    STDMETHODIMP SaveReportOptions() override { return Call(&ProfileData::SaveReportOptions); }
    STDMETHODIMP SaveSettings() override { return Call(&ProfileData::SaveSettings); }

    STDMETHODIMP SaveAs(BSTR* new_name, VARIANT_BOOL* save_now) override {
        return AtBoundary([&] {
            // Both pointers are required here, even for a caller who wants the default. Each value
            // but VARIANT_FALSE, which is 0, means yes: 1 counts as well as -1.
            profile_.SaveAs(FromBstr(Required(new_name)), Required(save_now) != VARIANT_FALSE);
        });
    }

    STDMETHODIMP Delete(BSTR* outcome) override {
        return AtBoundary([&] {
            BSTR& text = Required(outcome);
            // Set before the work starts, so that a failing Delete leaves null and not a stray
            // pointer that the caller might free.
            text = nullptr;
            text = Crossed(profile_.Delete());
        });
    }

    STDMETHODIMP put_ProfileName(BSTR name) override {
        return AtBoundary([&] { profile_.SetProfileName(FromBstr(name)); });
    }
    STDMETHODIMP get_ProfileName(BSTR* name) override { return Give(profile_.ProfileName(), name); }

    STDMETHODIMP put_fldLookIn(BSTR folder) override {
        return AtBoundary([&] { profile_.SetLookIn(FromBstr(folder)); });
    }
    STDMETHODIMP get_fldLookIn(BSTR* folder) override { return Give(profile_.fldLookIn(), folder); }

    STDMETHODIMP put_chkSubDir(short checked) override {
        return AtBoundary([&] { profile_.SetSubDir(checked); });
    }
    STDMETHODIMP get_chkSubDir(short* checked) override {
        return Give(profile_.chkSubDir(), checked);
    }

    // VARIANT_TRUE is -1. A plain C++ true would arrive as 1, which a script comparing with True
    // finds unequal.
    STDMETHODIMP get_HasChanged(VARIANT_BOOL* changed) override {
        return Give(profile_.HasChanged() ? VARIANT_TRUE : VARIANT_FALSE, changed);
    }

    // Each name below must be a field of ProfileData as well as a property of the interface. The
    // properties written out above go through the profile's own setters and getters instead.
    KELDRIN_PLAIN_PROPERTY(LONG, cbDescPrependFieldID)
    KELDRIN_PLAIN_PROPERTY(LONG, cbContractFieldID)
    KELDRIN_PLAIN_PROPERTY(short, ckPercCompText)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbProgressType)
    KELDRIN_PLAIN_PROPERTY(LONG, cbAppendFieldID)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbAppendField)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbDescPrependField)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbCustCol2Field)
    KELDRIN_PLAIN_PROPERTY(BSTR, fldCustCol2Name)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbCustCol1Field)
    KELDRIN_PLAIN_PROPERTY(BSTR, fldCustCol1Name)
    KELDRIN_PLAIN_PROPERTY(short, optPD)
    KELDRIN_PLAIN_PROPERTY(short, optMD)
    KELDRIN_PLAIN_PROPERTY(BSTR, txtTargetDate)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbTargetField)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbMSIDField)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbEmptyField)
    KELDRIN_PLAIN_PROPERTY(BSTR, txtContractText)
    KELDRIN_PLAIN_PROPERTY(BSTR, txtContractDate)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbContractField)
    KELDRIN_PLAIN_PROPERTY(BSTR, fldSaveLoc)
    KELDRIN_PLAIN_PROPERTY(BSTR, fldTemplateLocation)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbEventType)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbLists)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbTemplate)
    KELDRIN_PLAIN_PROPERTY(BSTR, cbDefaultPaths)
    KELDRIN_PLAIN_PROPERTY(BSTR, txtLinesPerPage)
    KELDRIN_PLAIN_PROPERTY(BSTR, txtAppendHeader)
    KELDRIN_PLAIN_PROPERTY(short, optTaskMS)
    KELDRIN_PLAIN_PROPERTY(short, optMEFName)

private:
    template <class Value, class Target>
    static HRESULT Give(const Value& value, Target* target) {
        return AtBoundary([&] {
            // The target is checked before the value is converted; the other way round, a null
            // target would leak the new BSTR.
            Target& given = Required(target);
            given = Crossed(value);
        });
    }

    // Callers of this class have never been told whether a save was written, and rely on S_OK.
    template <class Result>
    HRESULT Call(Result (ProfileData::*method)()) {
        // The method's result is dropped, but an error it throws still reaches the caller as a
        // failure code.
        return AtBoundary([&] { (profile_.*method)(); });
    }

    // The type library's own dispatch cannot supply the default of a by-reference argument, nor
    // pass a script's variable as one. SaveAs changes neither argument, so it gets copies.
    HRESULT InvokeMember(DISPID member, WORD flags, DISPPARAMS& given,
                         const Reply& reply) override {
        // The other members need no such help and go to the type library unchanged.
        if (member != kSaveAs) return DualObject::InvokeMember(member, flags, given, reply);

        // Arguments lie in reverse order, so position 0, NewName, belongs in copies[1] and
        // position 1, SaveNow, in copies[0].
        std::array<OleVariant, 2> copies;  // SaveNow, NewName
        copies[0].vt = VT_BOOL;
        // Stays in force unless the loop finds a SaveNow that was really given.
        copies[0].boolVal = VARIANT_TRUE;
        for (UINT index = 0; index < given.cArgs; ++index) {
            const bool named = index < given.cNamedArgs;
            // Named arguments come first, each with its position in rgdispidNamedArgs; the rest
            // follow from last to first. For SaveAs "A", False, index 0 gives position 2 - 1 - 0 =
            // 1 and index 1 gives 0. For SaveAs "A", SaveNow:=False, index 0 reads position 1 from
            // the named ids and index 1 again gives 0.
            const UINT position = named ? given.rgdispidNamedArgs[index] : given.cArgs - 1 - index;
            // A negative named id has become a huge unsigned number, so this one test catches it
            // too. A third positional argument shows up at index 0 as position 2.
            if (position >= copies.size()) {
                return named ? DISP_E_PARAMNOTFOUND : DISP_E_BADPARAMCOUNT;
            }
            OleVariant copy;
            // Follows a reference to the script's variable, so what is kept is the value and the
            // variable stays untouched.
            Check(VariantCopyInd(&copy, &given.rgvarg[index]));
            // This error code is how automation marks an argument that was skipped, as opposed to
            // one that holds a value.
            const bool left_out = copy.vt == VT_ERROR && copy.scode == DISP_E_PARAMNOTFOUND;
            // Swapping moves the contents over without a second copy of the text. A position given
            // twice keeps the argument read last.
            if (!left_out) std::swap<VARIANT>(copies[1 - position], copy);
        }
        // NewName has no default. It is still empty if it was not given, was skipped or was itself
        // Empty.
        if (copies[1].vt == VT_EMPTY) return DISP_E_PARAMNOTOPTIONAL;
        // Both arguments are now positional, so there are no named ones to pass on. The array must
        // live until the call returns, since the block merely points to it.
        DISPPARAMS complete{.rgvarg = copies.data(), .cArgs = copies.size()};
        return DualObject::InvokeMember(member, flags, complete, reply);
    }

    ProfileData profile_;
};

}  // namespace

ComPtr<IDispatch> NewProfileObject(AddIn& add_in) {
    return MakeComObject<ProfileObject>(add_in);
}

}  // namespace keldrin
